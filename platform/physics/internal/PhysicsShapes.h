// Turns colliders into Bullet shapes. Internal to the physics module (it includes Bullet).
#pragma once

#include <btBulletCollisionCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

class Log;

// Everything a collider's Bullet shape depends on; a change means the shape is rebuilt.
struct ShapeParams {
  Collider::Kind kind = Collider::Kind::Box;
  Vector3 size;  // box edges, or (radius, height, direction) for spheres and capsules
  Vector3 scale;
  int meshRevision = 0;
  size_t meshVertices = 0, meshTriangles = 0;
  bool operator==(const ShapeParams&) const = default;
};

ShapeParams ReadShapeParams(const Collider& collider, Vector3 worldScale);

// The triangles and tree of a mesh collider; shared by the colliders that have the same mesh.
struct MeshShapeData {
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> meshData;
  std::unique_ptr<btBvhTriangleMeshShape> bvh;
};

// Mesh trees by their triangles, so that rocks sharing a mesh, and a seabed made again for the
// next level, build their tree once (it is the costly part of a level's first step).
struct MeshShapeCache {
  std::unordered_map<uint64_t, std::shared_ptr<MeshShapeData>> byHash;
  // Forgets the trees that no collider uses any more.
  void Prune();
};

// A built shape and the data it points into.
struct BuiltShape {
  std::shared_ptr<MeshShapeData> mesh;      // triangle meshes only
  std::unique_ptr<btCollisionShape> shape;  // the collider's shape, scale applied
};

// The collider's shape at `params`, or nullptr (with a log line for bad meshes) when it has
// nothing to collide with. The shape's user pointer is left for the caller. Mesh trees are
// taken from and kept in `cache`.
std::unique_ptr<BuiltShape> BuildShape(const Collider& collider, const ShapeParams& params,
                                       MeshShapeCache& cache, Log& log);

// The collider's centre in its object's frame, world scale applied.
Vector3 ScaledCenter(const Collider& collider, Vector3 worldScale);
