/*
 * Reads the fields a collider's Bullet shape depends on into a ShapeParams value, and builds the
 * shape from it when the caller finds that the value has changed. Boxes, spheres and capsules are
 * made from those numbers alone; a mesh is looked up in MeshShapeCache first, so that equal
 * geometry shares one triangle tree. Position plays no part in the shape: ScaledCenter gives the
 * offset that the caller adds when it poses the shape.
 */
#include "platform/physics/internal/PhysicsShapes.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

namespace {
// The limit applies to half extents and radii after scaling: a box whose size.y is 0 comes out
// 0.0002 m thick.
constexpr float kMinExtent = 1e-4f;  // Bullet misbehaves with zero-sized shapes

Vector3 Abs(Vector3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
float AxisOf(Vector3 v, int axis) {
  return axis == 0 ? v.x : (axis == 2 ? v.z : v.y);
}

// FNV-1a over the raw bytes of a mesh.
uint64_t HashOf(const std::vector<btScalar>& vertices, const std::vector<int>& indices) {
  // Equal hashes do not prove equal meshes, so BuildShape also compares the vectors before it
  // shares a tree.
  uint64_t h = 1469598103934665603ull;
  auto bytes = [&h](const void* data, size_t n) {
    auto* q = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ q[i]) * 1099511628211ull;
  };
  bytes(vertices.data(), vertices.size() * sizeof(btScalar));
  bytes(indices.data(), indices.size() * sizeof(int));
  return h;
}
}  // namespace

ShapeParams ReadShapeParams(const Collider& collider, Vector3 worldScale) {
  ShapeParams p;
  p.kind = collider.kind();
  p.scale = worldScale;
  switch (collider.kind()) {
    case Collider::Kind::Box:
      p.size = static_cast<const BoxCollider&>(collider).size;
      break;
    case Collider::Kind::Sphere:
      p.size = {static_cast<const SphereCollider&>(collider).radius, 0, 0};
      break;
    case Collider::Kind::Capsule: {
      auto& c = static_cast<const CapsuleCollider&>(collider);
      p.size = {c.radius, c.height, static_cast<float>(c.direction)};
      break;
    }
    case Collider::Kind::Mesh: {
      auto& m = static_cast<const MeshCollider&>(collider);
      // A mesh is told apart by revision and counts, not by content: moving a vertex in place goes
      // unseen until MarkChanged, while adding one shows in the count.
      p.meshRevision = m.revision();
      p.meshVertices = m.vertices.size();
      p.meshTriangles = m.triangles.size();
      break;
    }
  }
  return p;
}

Vector3 ScaledCenter(const Collider& collider, Vector3 worldScale) {
  if (collider.kind() == Collider::Kind::Mesh) return Vector3::zero();
  // The sign of the scale is kept, so a mirrored object mirrors the offset: a centre x of 1 at
  // scale -2 gives -2.
  return Vector3::Scale(collider.center, worldScale);
}

void MeshShapeCache::Prune() {
  // A count of 1 means that the cache holds the last reference; a tree that a BuiltShape still
  // uses has at least 2 and stays.
  std::erase_if(byHash, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::unique_ptr<BuiltShape> BuildShape(const Collider& collider, const ShapeParams& p,
                                       MeshShapeCache& cache, Log& log) {
  auto built = std::make_unique<BuiltShape>();
  // Boxes, spheres and capsules are symmetric, so the sign of the scale does not matter to them;
  // the mesh case takes the signed scale from `p`.
  Vector3 s = Abs(p.scale);
  switch (p.kind) {
    case Collider::Kind::Box: {
      Vector3 half = Vector3::Scale(Abs(p.size), s) * 0.5f;
      built->shape = std::make_unique<btBoxShape>(btVector3(std::max(half.x, kMinExtent),
                                                            std::max(half.y, kMinExtent),
                                                            std::max(half.z, kMinExtent)));
      break;
    }
    case Collider::Kind::Sphere: {
      // The sphere stays round, so the largest axis decides: radius 0.5 at scale (1, 2, 3) gives
      // 1.5.
      float r = std::fabs(p.size.x) * std::max({s.x, s.y, s.z});
      built->shape = std::make_unique<btSphereShape>(std::max(r, kMinExtent));
      break;
    }
    case Collider::Kind::Capsule: {
      int axis = std::clamp(static_cast<int>(p.size.z), 0, 2);
      float across =
          axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
      float r = std::max(std::fabs(p.size.x) * across, kMinExtent);
      float length = std::max(std::fabs(p.size.y) * AxisOf(s, axis), 2 * r);
      // Bullet wants the length between the cap centres: radius 0.5 and height 2 along y give 1.
      // With x scaled by 2 the radius becomes 1, the length stays 2 and the cylinder is 0, which
      // leaves a ball.
      float cylinder = length - 2 * r;
      if (axis == 0)
        built->shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      else if (axis == 2)
        built->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      else
        built->shape = std::make_unique<btCapsuleShape>(r, cylinder);
      break;
    }
    case Collider::Kind::Mesh: {
      auto& m = static_cast<const MeshCollider&>(collider);
      const int nv = static_cast<int>(m.vertices.size());
      auto data = std::make_shared<MeshShapeData>();
      data->vertices.reserve(m.vertices.size() * 3);
      for (Vector3 v : m.vertices) data->vertices.insert(data->vertices.end(), {v.x, v.y, v.z});
      size_t skipped = 0;
      // One or two indices left over at the end are ignored: 7 indices make two triangles.
      for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        int a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= nv || b >= nv || c >= nv) {
          ++skipped;
          continue;
        }
        data->indices.insert(data->indices.end(), {a, b, c});
      }
      if (skipped > 0)
        log.Error("mesh collider on '" + collider.gameObject().name + "': skipped " +
                  std::to_string(skipped) + " triangles with indices out of range");
      if (data->indices.empty()) return nullptr;
      // For an unknown hash this creates an empty entry, and `cached` refers to it, so the
      // assignment below is what fills the cache.
      auto& cached = cache.byHash[HashOf(data->vertices, data->indices)];
      if (cached && cached->vertices == data->vertices && cached->indices == data->indices) {
        data = cached;
      } else {
        // The array keeps pointers into the vectors of `data`, so those must not grow or be
        // reallocated from here on.
        data->meshData = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(data->indices.size() / 3), data->indices.data(),
            static_cast<int>(3 * sizeof(int)), nv, data->vertices.data(),
            static_cast<int>(3 * sizeof(btScalar)));
        data->bvh = std::make_unique<btBvhTriangleMeshShape>(data->meshData.get(), true);
        if (!cached) cached = data;  // a different mesh with the same hash is simply not kept
      }
      // The scaled wrapper refers to the tree by raw pointer only, so the built shape has to hold
      // the shared data for as long as it lives.
      built->mesh = data;
      // The scale sits in a wrapper so that a scale change does not rebuild the tree.
      built->shape = std::make_unique<btScaledBvhTriangleMeshShape>(
          data->bvh.get(), btVector3(p.scale.x, p.scale.y, p.scale.z));
      break;
    }
  }
  return built;
}
