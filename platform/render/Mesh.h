// Geometry for drawing: vertex positions, normals, texture coordinates and colours, and triangle
// index lists, one per sub-mesh (each sub-mesh is drawn with its own material).
//
// Triangles are wound clockwise as seen from their front side (the engine is left-handed), so
// RecalculateNormals points normals towards the side from which a triangle looks clockwise.
// Meshes live in world.resources (or another owner that outlives the objects drawing them).
// After editing the arrays of a mesh that has already been drawn, call Apply() so that the
// renderer uploads it again.
//
// Seen small, a mesh is drawn from a coarser copy: those made by hand in `lods` when it has them,
// otherwise those the renderer makes itself by merging vertices (see Renderer.h). Hand-made ones
// keep what merging loses on small round or textured things: the outline of a coin, the stripes
// of a fish.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Liveness.h"

// An axis-aligned box given by its centre and half size.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2; }
  // The smallest box holding this one and `p`.
  void Encapsulate(Vector3 p);
  static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

class Mesh;

// A coarser copy of a mesh, drawn where the mesh spans fewer than `pixels` pixels across.
struct MeshLod {
  std::shared_ptr<const Mesh> mesh;
  float pixels = 0;
};

class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;  // empty or one per vertex
  std::vector<Vector2> uv;       // empty or one per vertex
  std::vector<Color> colors;     // empty (white) or one per vertex
  // Triangle index lists: three indices into `vertices` per triangle, one list per sub-mesh.
  std::vector<std::vector<int>> subMeshes;
  // Object-space box around the vertices; kept up to date by RecalculateBounds.
  Bounds bounds;
  // Coarser copies made by hand, finest first (largest `pixels` first); read when the mesh is
  // first uploaded. Shared, so that copies of this mesh have them too.
  std::vector<MeshLod> lods;

  Mesh() = default;
  explicit Mesh(std::string meshName) : name(std::move(meshName)) {}

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  int subMeshCount() const { return static_cast<int>(subMeshes.size()); }
  // Every sub-mesh's triangles in one list, in sub-mesh order.
  std::vector<int> triangles() const;
  // Replaces the whole index data with one sub-mesh.
  void SetTriangles(std::vector<int> indices);
  // Area-weighted smooth normals from the triangles; vertices used by no triangle get (0, 1, 0).
  void RecalculateNormals();
  void RecalculateBounds();
  // Drops every vertex and triangle.
  void Clear();
  // True when every per-vertex array is empty or matches the vertex count and every index is in
  // range (the renderer skips meshes that are not).
  bool IsValid() const;

  // Marks the arrays changed so that the renderer uploads them again.
  void Apply() { ++version_; }
  uint32_t version() const { return version_; }
  // Expires when this mesh is destroyed or assigned over (see Liveness.h).
  std::weak_ptr<const int> liveness() const { return liveness_.token(); }
  // Never the same for two meshs of the run, nor for one assigned over (see Liveness.h).
  uint64_t serial() const { return liveness_.serial(); }

 private:
  uint32_t version_ = 1;
  Liveness liveness_;
};
