// Turns colliders into Bullet shapes. Internal to the physics module (it includes Bullet).
#pragma once

#include <btBulletCollisionCommon.h>

#include <cstddef>
#include <memory>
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

// A built shape and the data it points into.
struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;  // the collider's shape, scale applied
  // Triangle meshes only.
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> meshData;
  std::unique_ptr<btBvhTriangleMeshShape> bvh;
};

// The collider's shape at `params`, or nullptr (with a log line for bad meshes) when it has
// nothing to collide with. The shape's user pointer is left for the caller.
std::unique_ptr<BuiltShape> BuildShape(const Collider& collider, const ShapeParams& params,
                                       Log& log);

// The collider's centre in its object's frame, world scale applied.
Vector3 ScaledCenter(const Collider& collider, Vector3 worldScale);
