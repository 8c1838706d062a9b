#include "platform/render/internal/MeshSimplifier.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// Which of the six axis directions a normal leans to most.
int Facing(Vector3 n) {
  const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
  if (ax >= ay && ax >= az) return n.x >= 0 ? 0 : 1;
  if (ay >= az) return n.y >= 0 ? 2 : 3;
  return n.z >= 0 ? 4 : 5;
}

}  // namespace

int MeshSimplifier::TriangleCount(const Mesh& mesh) {
  size_t n = 0;
  for (const auto& s : mesh.subMeshes) n += s.size() / 3;
  return static_cast<int>(n);
}

Mesh MeshSimplifier::Simplify(const Mesh& mesh, int cells) {
  Mesh out;
  out.name = mesh.name;
  if (mesh.vertices.empty() || !mesh.IsValid()) return out;
  cells = std::max(1, cells);
  Vector3 lo = mesh.vertices[0], hi = mesh.vertices[0];
  for (const Vector3& p : mesh.vertices) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  const Vector3 size = hi - lo;
  const float cell = std::max({size.x, size.y, size.z, 1e-6f}) / static_cast<float>(cells);
  const bool hasN = !mesh.normals.empty(), hasUv = !mesh.uv.empty(), hasC = !mesh.colors.empty();

  // Cluster of each vertex, and the sums that become the cluster's vertex.
  std::unordered_map<uint64_t, int> clusters;
  std::vector<int> clusterOf(mesh.vertices.size());
  std::vector<int> count;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vector3 p = mesh.vertices[i] - lo;
    const auto gx = static_cast<uint64_t>(std::min(cells, static_cast<int>(p.x / cell)));
    const auto gy = static_cast<uint64_t>(std::min(cells, static_cast<int>(p.y / cell)));
    const auto gz = static_cast<uint64_t>(std::min(cells, static_cast<int>(p.z / cell)));
    const auto facing = static_cast<uint64_t>(hasN ? Facing(mesh.normals[i]) : 0);
    const uint64_t key = ((gx * 4099 + gy) * 4099 + gz) * 8 + facing;
    auto [it, added] = clusters.try_emplace(key, out.vertexCount());
    if (added) {
      out.vertices.push_back(Vector3::zero());
      if (hasN) out.normals.push_back(Vector3::zero());
      if (hasUv) out.uv.push_back(Vector2());
      if (hasC) out.colors.push_back(Color(0, 0, 0, 0));
      count.push_back(0);
    }
    const int c = it->second;
    clusterOf[i] = c;
    ++count[c];
    out.vertices[c] += mesh.vertices[i];
    if (hasN) out.normals[c] += mesh.normals[i];
    if (hasUv) out.uv[c] = out.uv[c] + mesh.uv[i];
    if (hasC) {
      const Color& s = mesh.colors[i];
      Color& d = out.colors[c];
      d = Color(d.r + s.r, d.g + s.g, d.b + s.b, d.a + s.a);
    }
  }
  for (int c = 0; c < out.vertexCount(); ++c) {
    const float k = 1.0f / static_cast<float>(count[c]);
    out.vertices[c] = out.vertices[c] * k;
    if (hasN) {
      const Vector3 n = out.normals[c].normalized();
      out.normals[c] = n == Vector3::zero() ? Vector3::up() : n;
    }
    if (hasUv) out.uv[c] = out.uv[c] * k;
    if (hasC) {
      const Color& d = out.colors[c];
      out.colors[c] = Color(d.r * k, d.g * k, d.b * k, d.a * k);
    }
  }
  for (const auto& sub : mesh.subMeshes) {
    std::vector<int> kept;
    for (size_t t = 0; t + 2 < sub.size(); t += 3) {
      const int a = clusterOf[sub[t]], b = clusterOf[sub[t + 1]], c = clusterOf[sub[t + 2]];
      if (a == b || b == c || a == c) continue;
      kept.insert(kept.end(), {a, b, c});
    }
    out.subMeshes.push_back(std::move(kept));
  }
  out.RecalculateBounds();
  return out;
}
