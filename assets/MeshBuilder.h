// Builds the game's models in code: vertices with texture coordinates and colours, triangles
// turned towards a given side, tubes lofted through rings of vertices, parts copied in through
// a transform, and the finished Mesh with normals and bounds.
//
// Smooth shading averages the normals of vertices that sit at the same place and face the same
// way, so the seam of a lofted tube (its first and last vertex of each ring share a position but
// not a texture coordinate) does not show, while the two sides of a thin sheet stay apart.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

class Mesh;

class MeshBuilder {
 public:
  enum class Shading { Smooth, Faceted };

  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<int> indices;

  int vertexCount() const { return static_cast<int>(positions.size()); }
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }

  // A new vertex; returns its index.
  int Vertex(Vector3 position, Vector2 uv = {}, Color color = Color::white());
  // Triangle a b c, its corners reordered so that its front faces `outward`.
  void Triangle(int a, int b, int c, Vector3 outward);
  // Quad with corners a b c d in order around its edge, as two triangles facing `outward`.
  void Quad(int a, int b, int c, int d, Vector3 outward);
  // Joins consecutive rings into a tube: ring r is `count` vertices starting at ringStarts[r];
  // with `closed` the last vertex of a ring is joined to its first. Faces turn away from
  // centres[r] (one centre per ring).
  void Loft(const std::vector<int>& ringStarts, int count, bool closed,
            const std::vector<Vector3>& centres);
  // Closes a ring with a fan around vertex `centre`, facing `outward`.
  void Fan(int centre, int ringStart, int count, bool closed, Vector3 outward);
  // Copies `part` in, moved by `transform` (a mirroring transform keeps faces outwards).
  void Append(const MeshBuilder& part, const Matrix4x4& transform = Matrix4x4::identity());
  // Gives every triangle a twin facing the other way on its own vertices (thin sheets that are
  // seen from both sides: fins, leaves, the net's ropes need none).
  void AddBackFaces();
  // Every vertex takes this colour.
  void Paint(Color color);

  // Shapes with vertex colours.
  // A surface of revolution about the y axis through the profile points (radius, height), which
  // run from the top down the outside; `color(u, y)` colours the vertex at angle u (0 to 1
  // around) and height y. Repeating a point makes a crisp edge there; a point on the axis
  // (radius 0) closes the surface with a fan.
  void Lathe(const std::vector<Vector2>& profile, int segments,
             const std::function<Color(float u, float y)>& color);
  // A sphere with radii along x, y and z.
  void Ellipsoid(Vector3 centre, Vector3 radii, int segments, Color color);
  // A box with crisp edges.
  void Box(Vector3 centre, Vector3 size, Color color);
  // A tube along `path` (at least two points) with a radius per point, its ends closed; the
  // colour runs from `start` to `end` along it.
  void Tube(const std::vector<Vector3>& path, const std::vector<float>& radii, int sides,
            Color start, Color end);

  // The finished mesh with normals and bounds; Faceted gives each triangle its own vertices
  // so that every facet shows (rocks).
  std::unique_ptr<Mesh> Build(const std::string& name, Shading shading = Shading::Smooth) const;
};
