/*
 * Renders the floor into a square texture and puts it on the map's floor copy through a material
 * made once. LateUpdate asks SideFor for the size and draws again only when that differs from the
 * picture it holds. Drape prepares a mesh whose texture coordinates fit that picture.
 */
#include "scenes/MapFloorPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"

MapFloorPicture::MapFloorPicture() = default;
MapFloorPicture::~MapFloorPicture() = default;

// A view 300 pixels high at 60 degrees, 90 above a floor of 200, spans about 103.9 units; that
// needs 577 texels, and ten steps give 640.
int MapFloorPicture::SideFor(float pixelHeight, float fieldOfView, float floorSize,
                             float floorDistance) {
  const float across = 2 * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * floorDistance;
  const float texels = across > 0 ? pixelHeight * floorSize / across : 0;
  const int steps = static_cast<int>(std::ceil(texels / 64));
  return std::clamp(steps, 1, 32) * 64;
}

std::unique_ptr<Mesh> MapFloorPicture::Drape(const Mesh& floor, float size) {
  auto out = std::make_unique<Mesh>(floor.name + "Picture");
  out->vertices = floor.vertices;
  out->normals = floor.normals;
  for (const Vector3& v : floor.vertices) out->uv.push_back({v.x / size + 0.5f, v.z / size + 0.5f});
  out->SetTriangles(floor.triangles());
  out->RecalculateBounds();
  return out;
}

void MapFloorPicture::LateUpdate() {
  auto* view = gameObject().GetComponent<Camera>();
  if (!view || !painter || !floor) return;
  const int side = SideFor(view->pixelRect().height, view->fieldOfView, floorSize, floorDistance);
  if (picture_ && picture_->width() == side) return;
  picture_ = std::make_unique<Texture2D>(side, side, "MapFloor");
  if (!material_) {
    // Unlit: the light is in the picture, the fog is the map's own.
    material_ = std::make_unique<Material>("Unlit", Color::white(), "MapFloor");
    floor->material = material_.get();
  }
  // Replacing picture_ destroyed the old texture, so the material and the painter must both get
  // the new pointer before either is used again.
  material_->mainTexture = picture_.get();
  painter->orthographic = true;
  painter->orthographicSize = floorSize * 0.5f;
  painter->fog = false;
  painter->targetTexture = picture_.get();
  painter->SetEnabled(true);
  painter->RenderIntoTexture();
}
