/*
 * Merges several meshes into one by carrying each vertex through its part's matrix and renumbering
 * the indices into a single list. The filter overload computes each part's matrix relative to a
 * root and passes the parts to the first overload, which does the merging. ActiveFilters gathers
 * the filters of an object tree and can supply that overload's input.
 */
#include "platform/render/MeshCombiner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/internal/Affine.h"

std::unique_ptr<Mesh> MeshCombiner::Combine(const std::vector<CombineInstance>& parts) {
  auto out = std::make_unique<Mesh>("Combined");
  std::vector<int> indices;

  std::vector<const CombineInstance*> kept;
  // One part with normals, uv or colours forces that array for the whole result, since it must be
  // empty or match the vertex count; parts lacking it get up, zero or white.
  bool anyNormals = false, anyUv = false, anyColors = false;
  for (const CombineInstance& part : parts) {
    if (!part.mesh || !part.mesh->IsValid()) continue;
    kept.push_back(&part);
    anyNormals |= !part.mesh->normals.empty();
    anyUv |= !part.mesh->uv.empty();
    anyColors |= !part.mesh->colors.empty();
  }

  for (const CombineInstance* part : kept) {
    const Mesh& m = *part->mesh;
    const Matrix4x4& mat = part->transform;
    // Normals need their own matrix to stay perpendicular to their faces under uneven scaling.
    const auto nm = Affine::NormalMatrix(mat);
    // Read before this part's vertices are added: after a part of 8 vertices, index 2 of the next
    // becomes 10.
    const int base = out->vertexCount();
    for (size_t i = 0; i < m.vertices.size(); ++i) {
      out->vertices.push_back(mat.MultiplyPoint(m.vertices[i]));
      if (anyNormals) {
        Vector3 n = m.normals.empty() ? Vector3::up() : m.normals[i];
        out->normals.push_back(Vector3(nm[0] * n.x + nm[3] * n.y + nm[6] * n.z,
                                       nm[1] * n.x + nm[4] * n.y + nm[7] * n.z,
                                       nm[2] * n.x + nm[5] * n.y + nm[8] * n.z)
                                   .normalized());
      }
      if (anyUv) out->uv.push_back(m.uv.empty() ? Vector2() : m.uv[i]);
      if (anyColors) out->colors.push_back(m.colors.empty() ? Color::white() : m.colors[i]);
    }
    // A mirroring matrix turns clockwise triangles anticlockwise: swap two corners back.
    const bool mirrored = Affine::Determinant3(mat) < 0;
    for (const auto& sub : m.subMeshes)
      for (size_t t = 0; t + 2 < sub.size(); t += 3) {
        indices.push_back(base + sub[t]);
        // A mirrored triangle 0, 1, 2 is written as 0, 2, 1.
        indices.push_back(base + sub[t + (mirrored ? 2 : 1)]);
        indices.push_back(base + sub[t + (mirrored ? 1 : 2)]);
      }
  }
  out->SetTriangles(std::move(indices));
  out->RecalculateBounds();
  return out;
}

std::unique_ptr<Mesh> MeshCombiner::Combine(const std::vector<MeshFilter*>& filters,
                                            Transform* root) {
  // Matrices apply right to left: a filter's local space to world, then world to the root's space.
  const Matrix4x4 toRoot = root ? Affine::Inverse(root->localToWorldMatrix()) : Matrix4x4{};
  std::vector<CombineInstance> parts;
  for (MeshFilter* f : filters)
    if (f) parts.push_back({f->mesh, toRoot * f->transform().localToWorldMatrix()});
  return Combine(parts);
}

namespace {
// An inactive child is skipped with its whole subtree. The starting object's own active flag is
// not tested.
void CollectActive(GameObject& object, std::vector<MeshFilter*>& out) {
  for (MeshFilter* f : object.GetComponents<MeshFilter>()) out.push_back(f);
  for (const auto& child : object.children())
    if (child->activeSelf()) CollectActive(*child, out);
}
}  // namespace

std::vector<MeshFilter*> MeshCombiner::ActiveFilters(GameObject& root) {
  std::vector<MeshFilter*> out;
  CollectActive(root, out);
  return out;
}
