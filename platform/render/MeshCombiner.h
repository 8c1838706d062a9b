// Merges many meshes into one so that a group of static scenery draws in one call: every part is
// carried into the space of a root transform through its object's local-to-world matrix, and all
// sub-meshes become one triangle list (drawn with the root renderer's material).
#pragma once

#include <memory>
#include <vector>

class Mesh;
class MeshFilter;
class Transform;

class MeshCombiner {
 public:
  // One new mesh holding every filter's mesh in `root`'s local space (world space for a null
  // root), so that the result drawn at `root` appears exactly where the parts were. Filters
  // without a mesh or with an invalid one are skipped. Normals follow the parts' rotation and
  // scale; a mirrored part keeps its faces turned outwards. The caller owns the result.
  static std::unique_ptr<Mesh> Combine(const std::vector<MeshFilter*>& filters, Transform* root);
};
