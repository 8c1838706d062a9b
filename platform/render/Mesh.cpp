/*
 * Edits, derives and checks a mesh's arrays on the CPU. SetTriangles, RecalculateNormals and Clear
 * finish with Apply, which raises the version that GPU caches compare; RecalculateBounds does not
 * raise it. Neither the normals nor the box follow later vertex edits until they are recalculated.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

void Bounds::Encapsulate(Vector3 p) {
  Vector3 lo = min(), hi = max();
  lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
  hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  *this = FromMinMax(lo, hi);
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& s : subMeshes) all.insert(all.end(), s.begin(), s.end());
  return all;
}

void Mesh::SetTriangles(std::vector<int> indices) {
  subMeshes.clear();
  subMeshes.push_back(std::move(indices));
  Apply();
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3::zero());
  const int n = vertexCount();
  for (const auto& s : subMeshes)
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      int a = s[i], b = s[i + 1], c = s[i + 2];
      // Bad indices are skipped, so this can run on a mesh that IsValid would reject.
      if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
      // Unnormalised: the cross product's length is twice the area, which weights the sum.
      Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
      normals[a] += face;
      normals[b] += face;
      normals[c] += face;
    }
  for (Vector3& v : normals) {
    Vector3 u = v.normalized();
    // The sum is zero for a vertex no triangle uses, or where opposite faces cancel out; up stands
    // in, so each normal has a direction.
    v = u == Vector3::zero() ? Vector3::up() : u;
  }
  Apply();
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  Vector3 lo = vertices[0], hi = vertices[0];
  for (const Vector3& v : vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  bounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::Clear() {
  vertices.clear();
  normals.clear();
  uv.clear();
  colors.clear();
  subMeshes.clear();
  bounds = {};
  Apply();
}

bool Mesh::IsValid() const {
  const size_t n = vertices.size();
  // An empty array is allowed because Upload and the combiner fill in defaults for it.
  auto fits = [n](size_t size) { return size == 0 || size == n; };
  if (!fits(normals.size()) || !fits(uv.size()) || !fits(colors.size())) return false;
  for (const auto& s : subMeshes) {
    if (s.size() % 3 != 0) return false;
    for (int i : s)
      if (i < 0 || static_cast<size_t>(i) >= n) return false;
  }
  return true;
}
