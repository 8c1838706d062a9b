#include "platform/nav/NavMeshSource.h"

#include "platform/core/World.h"
#include "platform/nav/Navigation.h"

void NavMeshSource::MakeRectangle(float sizeX, float sizeZ, float y) {
  float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
  vertices = {{-hx, y, -hz}, {-hx, y, hz}, {hx, y, hz}, {hx, y, -hz}};
  triangles = {0, 1, 2, 0, 2, 3};
}

void NavMeshSource::OnEnable() {
  // Makes sure the navigation exists before the scene has loaded, so that it hears of the load.
  world().Get<Navigation>();
}
