#include "scenes/SeabedDetail.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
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
