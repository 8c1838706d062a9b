// Merges a group of static scenery (the menu's rocks and coral) into one mesh before its first
// frame: the meshes of its own MeshFilter and of every switched-on object below it are carried
// into world space and merged, the parts are switched off, and its own object draws the merged
// mesh with its own renderer's material (parts keep their vertex colours). Parts that are
// switched off at that moment are left out and stay as they are.
//
// The merged vertices are in world space, so the object must sit at the world origin with no
// rotation and unit scale for the merge to appear where the parts were.
#pragma once

#include <memory>

#include "platform/core/Component.h"

class Mesh;

class MeshCombineScript : public Component {
 public:
  MeshCombineScript();
  ~MeshCombineScript() override;

  void Start() override;

 private:
  std::unique_ptr<Mesh> combined_;  // drawn by the own MeshFilter for as long as it lives
};
