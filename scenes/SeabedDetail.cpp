#include "scenes/SeabedDetail.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

void SeabedDetail::LateUpdate() {
  if (!viewer) return;
  const Vector3 eye = viewer->position();
  for (const Tile& t : tiles) {
    // Distance from the eye to the tile's box, zero inside it.
    const Vector3 d{std::max(0.0f, std::fabs(eye.x - t.center.x) - t.extents.x),
                    std::max(0.0f, std::fabs(eye.y - t.center.y) - t.extents.y),
                    std::max(0.0f, std::fabs(eye.z - t.center.z) - t.extents.z)};
    const bool near = d.magnitude() < detailDistance;
    t.renderer->material = near ? nearMaterial : farMaterial;
    t.filter->mesh = near ? t.fullMesh : t.coarseMesh;
  }
}

std::unique_ptr<Mesh> SeabedDetail::MapFloor(const Mesh& floor, int step) {
  auto out = std::make_unique<Mesh>("SeabedMap");
  const int n =
      static_cast<int>(std::lround(std::sqrt(static_cast<float>(floor.vertexCount())))) - 1;
  if (n < 1 || step < 1 || n % step != 0 || floor.normals.size() != floor.vertices.size())
    return out;
  const int cells = n / step;
  for (int j = 0; j <= cells; ++j)
    for (int i = 0; i <= cells; ++i) {
      const size_t v = static_cast<size_t>(j * step * (n + 1) + i * step);
      out->vertices.push_back(floor.vertices[v]);
      out->normals.push_back(floor.normals[v]);
      if (!floor.uv.empty()) out->uv.push_back(floor.uv[v]);
      if (!floor.colors.empty()) out->colors.push_back(floor.colors[v]);
    }
  // Each cell split along the same diagonal as the floor's own, its corners in the same turn: the
  // floor's first triangle runs from point 0 either to point 1 or to the next row first.
  const std::vector<int> all = floor.triangles();
  const bool sameOrder = all.size() >= 3 && all[1] == 1;
  std::vector<int> indices;
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      const int a = j * (cells + 1) + i, b = a + 1, c = a + cells + 2, d = a + cells + 1;
      if (sameOrder)
        indices.insert(indices.end(), {a, b, c, a, c, d});
      else
        indices.insert(indices.end(), {a, c, b, a, d, c});
    }
  out->SetTriangles(std::move(indices));
  out->RecalculateBounds();
  return out;
}
