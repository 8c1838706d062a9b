// Merges many meshes into one so that a group of static scenery draws in one call: every part is
// carried into one space through a matrix (usually its object's local-to-world matrix), and all
// sub-meshes become one triangle list (drawn with the combining renderer's material; parts keep
// their vertex colours, so rocks and coral of different colours can share it).
#pragma once

#include <memory>
#include <vector>

#include "platform/math/Matrix4x4.h"

class GameObject;
class Mesh;
class MeshFilter;
class Transform;

// One part of a merge: a mesh and the matrix that places it.
struct CombineInstance {
  const Mesh* mesh = nullptr;  // not owned; must outlive the Combine call only
  Matrix4x4 transform;
};

class MeshCombiner {
 public:
  // One new mesh holding every part, its vertices carried through the part's matrix. Parts
  // without a mesh or with an invalid one are skipped. Normals follow the matrices' rotation
  // and scale; a mirrored part keeps its faces turned outwards. The caller owns the result.
  static std::unique_ptr<Mesh> Combine(const std::vector<CombineInstance>& parts);
  // Every filter's mesh in `root`'s local space (world space for a null root), so that the
  // result drawn at `root` appears exactly where the parts were.
  static std::unique_ptr<Mesh> Combine(const std::vector<MeshFilter*>& filters, Transform* root);
  // The mesh filters on `root` and on the objects below it that are switched on (they and every
  // object between them and `root`), in hierarchy order, `root`'s own first: what a group
  // merge takes in, inactive parts left out.
  static std::vector<MeshFilter*> ActiveFilters(GameObject& root);
};
