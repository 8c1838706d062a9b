// Draws its object's MeshFilter mesh with materials: sub-mesh i uses materials[i] when that entry
// exists and is set, otherwise `material`. A renderer without a material draws nothing. Objects
// sharing a mesh and material are drawn together in one call.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class Material;

class MeshRenderer : public Component {
 public:
  Material* material = nullptr;      // not owned
  std::vector<Material*> materials;  // optional, per sub-mesh; not owned
  int layer = 0;                     // 0 to 31: drawn by the cameras whose cullingMask has it

  Material* MaterialFor(int subMesh) const {
    if (subMesh >= 0 && subMesh < static_cast<int>(materials.size()) && materials[subMesh])
      return materials[subMesh];
    return material;
  }
};
