#include "platform/render/internal/MeshSimplifier.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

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

  // Every vertex goes to its grid cell, which gives the position, and within the cell to the
  // cluster of the way it faces, which gives the normal, uv and colour: the clusters of a cell
  // share one point, so no crack opens between faces that met (the facets of a rock), and the
  // two faces of a thin sheet keep their own normals.
  std::unordered_map<uint64_t, int> cellIndex, clusters;
  std::vector<Vector3> cellSum;
  std::vector<int> cellCount, clusterCell, count;
  std::vector<int> clusterOf(mesh.vertices.size()), cellOf(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vector3 p = mesh.vertices[i] - lo;
    const auto gx = static_cast<uint64_t>(std::min(cells, static_cast<int>(p.x / cell)));
    const auto gy = static_cast<uint64_t>(std::min(cells, static_cast<int>(p.y / cell)));
    const auto gz = static_cast<uint64_t>(std::min(cells, static_cast<int>(p.z / cell)));
    const uint64_t cellKey = (gx * 4099 + gy) * 4099 + gz;
    auto [ct, newCell] = cellIndex.try_emplace(cellKey, static_cast<int>(cellSum.size()));
    if (newCell) {
      cellSum.push_back(Vector3::zero());
      cellCount.push_back(0);
    }
    cellOf[i] = ct->second;
    cellSum[ct->second] += mesh.vertices[i];
    ++cellCount[ct->second];

    const auto facing = static_cast<uint64_t>(hasN ? Facing(mesh.normals[i]) : 0);
    auto [it, added] = clusters.try_emplace(cellKey * 8 + facing, out.vertexCount());
    if (added) {
      out.vertices.push_back(Vector3::zero());
      if (hasN) out.normals.push_back(Vector3::zero());
      if (hasUv) out.uv.push_back(Vector2());
      if (hasC) out.colors.push_back(Color(0, 0, 0, 0));
      count.push_back(0);
      clusterCell.push_back(ct->second);
    }
    const int c = it->second;
    clusterOf[i] = c;
    ++count[c];
    if (hasN) out.normals[c] += mesh.normals[i];
    if (hasUv) out.uv[c] = out.uv[c] + mesh.uv[i];
    if (hasC) {
      const Color& s = mesh.colors[i];
      Color& d = out.colors[c];
      d = Color(d.r + s.r, d.g + s.g, d.b + s.b, d.a + s.a);
    }
  }
  for (int c = 0; c < out.vertexCount(); ++c) {
    const int g = clusterCell[c];
    out.vertices[c] = cellSum[g] * (1.0f / static_cast<float>(cellCount[g]));
    const float k = 1.0f / static_cast<float>(count[c]);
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
  // A triangle whose corners fell into fewer than three cells has no area left. Many of a fine
  // mesh fall onto the same three clusters: one of them is enough. The same three turned the
  // other way round is the other side of a thin sheet, and stays.
  std::unordered_set<uint64_t> seen;
  for (const auto& sub : mesh.subMeshes) {
    std::vector<int> kept;
    seen.clear();
    for (size_t t = 0; t + 2 < sub.size(); t += 3) {
      const int u = sub[t], v = sub[t + 1], w = sub[t + 2];
      if (cellOf[u] == cellOf[v] || cellOf[v] == cellOf[w] || cellOf[u] == cellOf[w]) continue;
      int a = clusterOf[u], b = clusterOf[v], c = clusterOf[w];
      // Rotated to start at the lowest cluster, which keeps the winding.
      while (a > b || a > c) std::tie(a, b, c) = std::make_tuple(b, c, a);
      const uint64_t key = (static_cast<uint64_t>(a) << 42) | (static_cast<uint64_t>(b) << 21) |
                           static_cast<uint64_t>(c);
      if (!seen.insert(key).second) continue;
      kept.insert(kept.end(), {a, b, c});
    }
    out.subMeshes.push_back(std::move(kept));
  }
  out.RecalculateBounds();
  return out;
}
