// Gives its object a mesh to draw (with a MeshRenderer) or to combine (MeshCombiner).
#pragma once

#include "platform/core/Component.h"

class Mesh;

class MeshFilter : public Component {
 public:
  // Not owned: meshes live in world.resources. nullptr draws nothing.
  Mesh* mesh = nullptr;
};
