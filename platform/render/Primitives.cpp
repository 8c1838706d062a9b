/*
 * Builds each shape as vertices with a normal and a texture coordinate, then lists triangles by
 * index and leaves it to Finish to orient them and compute the bounds. Where the normal or texture
 * coordinate changes abruptly, at a box edge or the seam of a round shape, vertices are repeated
 * at the same place. Finish takes the winding from the normals, so these have to be complete and
 * point outwards before it is called.
 */
#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

namespace {

// Convex shapes are built without minding corner order; this turns every triangle to face away
// from the centre (clockwise seen from outside).
void FaceOutwards(Mesh& m) {
  // The summed corner normals give the outward direction, so a flat plane works as well. A
  // negative dot product means that the cross product points inwards, and swapping two corners
  // turns it; a triangle without area gives 0 and is left alone.
  for (auto& sub : m.subMeshes)
    for (size_t i = 0; i + 2 < sub.size(); i += 3) {
      Vector3 a = m.vertices[sub[i]], b = m.vertices[sub[i + 1]], c = m.vertices[sub[i + 2]];
      Vector3 face = Vector3::Cross(b - a, c - a);
      Vector3 out = m.normals[sub[i]] + m.normals[sub[i + 1]] + m.normals[sub[i + 2]];
      if (Vector3::Dot(face, out) < 0) std::swap(sub[i + 1], sub[i + 2]);
    }
}

// The triangles go in first, as FaceOutwards reads them from the mesh.
void Finish(Mesh& m, std::vector<int> indices) {
  m.SetTriangles(std::move(indices));
  FaceOutwards(m);
  m.RecalculateBounds();
}

}  // namespace

std::unique_ptr<Mesh> Primitives::Box(Vector3 size) {
  auto m = std::make_unique<Mesh>("Box");
  const Vector3 h = size * 0.5f;
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  std::vector<int> idx;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.0f, -1.0f}) {
      Vector3 n = axes[axis] * sign;
      Vector3 a = axes[(axis + 1) % 3], b = axes[(axis + 2) % 3];
      int base = m->vertexCount();
      const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
      for (auto& c : corners) {
        // A corner of the cube from -1 to 1, then scaled by half the size: for size (2, 4, 6) the
        // corner (1, -1, 1) lands at (1, -2, 3).
        Vector3 p = n + a * c[0] + b * c[1];
        m->vertices.push_back(Vector3::Scale(p, h));
        m->normals.push_back(n);
        m->uv.push_back({(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
      }
      idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  Finish(*m, std::move(idx));
  return m;
}

std::unique_ptr<Mesh> Primitives::Sphere(float radius, int segments) {
  auto m = std::make_unique<Mesh>("Sphere");
  segments = std::max(3, segments);
  const int rings = std::max(2, segments / 2);
  for (int r = 0; r <= rings; ++r) {
    float theta = Mathf::PI * r / rings;  // from the top pole down
    // One vertex more than steps: the last lies on the first but has u = 1, or the picture would
    // run backwards across the last step.
    for (int s = 0; s <= segments; ++s) {
      float phi = 2 * Mathf::PI * s / segments;
      Vector3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      m->vertices.push_back(n * radius);
      m->normals.push_back(n);
      m->uv.push_back({static_cast<float>(s) / segments, 1 - static_cast<float>(r) / rings});
    }
  }
  std::vector<int> idx;
  const int row = segments + 1;
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      int a = r * row + s, b = a + 1, c = a + row, d = c + 1;
      // At the top pole a and b coincide, at the bottom pole c and d, so those rows give one
      // triangle per step. With 16 segments and 8 rings that makes 2 * 16 * 7 = 224 triangles.
      if (r > 0) idx.insert(idx.end(), {a, b, d});
      if (r < rings - 1) idx.insert(idx.end(), {a, d, c});
    }
  Finish(*m, std::move(idx));
  return m;
}

std::unique_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
  auto m = std::make_unique<Mesh>("Cylinder");
  segments = std::max(3, segments);
  const float h = height * 0.5f;
  std::vector<int> idx;
  // Side: its own ring of vertices with outward normals.
  for (int s = 0; s <= segments; ++s) {
    float phi = 2 * Mathf::PI * s / segments;
    Vector3 n(std::cos(phi), 0, std::sin(phi));
    for (float y : {-h, h}) {
      m->vertices.push_back(n * radius + Vector3(0, y, 0));
      m->normals.push_back(n);
      m->uv.push_back({static_cast<float>(s) / segments, y > 0 ? 1.0f : 0.0f});
    }
  }
  for (int s = 0; s < segments; ++s) {
    // Vertices alternate bottom and top, so a and b are this step's pair, c and d the next one's.
    int a = s * 2, b = a + 1, c = a + 2, d = a + 3;
    idx.insert(idx.end(), {a, b, d, a, d, c});
  }
  // Caps: a centre vertex and a ring each.
  for (float sign : {1.0f, -1.0f}) {
    // The caps repeat the rim's positions, because their normals point along y and not outwards.
    int centre = m->vertexCount();
    m->vertices.push_back({0, h * sign, 0});
    m->normals.push_back({0, sign, 0});
    m->uv.push_back({0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
      float phi = 2 * Mathf::PI * s / segments;
      m->vertices.push_back({std::cos(phi) * radius, h * sign, std::sin(phi) * radius});
      m->normals.push_back({0, sign, 0});
      m->uv.push_back({0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
    }
    for (int s = 0; s < segments; ++s)
      idx.insert(idx.end(), {centre, centre + 1 + s, centre + 2 + s});
  }
  Finish(*m, std::move(idx));
  return m;
}

std::unique_ptr<Mesh> Primitives::Plane(float width, float depth, int cellsX, int cellsZ) {
  auto m = std::make_unique<Mesh>("Plane");
  cellsX = std::max(1, cellsX);
  cellsZ = std::max(1, cellsZ);
  for (int z = 0; z <= cellsZ; ++z)
    for (int x = 0; x <= cellsX; ++x) {
      float u = static_cast<float>(x) / cellsX, v = static_cast<float>(z) / cellsZ;
      m->vertices.push_back({(u - 0.5f) * width, 0, (v - 0.5f) * depth});
      m->normals.push_back(Vector3::up());
      m->uv.push_back({u, v});
    }
  std::vector<int> idx;
  const int row = cellsX + 1;
  idx.reserve(static_cast<size_t>(cellsX) * cellsZ * 6);
  for (int z = 0; z < cellsZ; ++z)
    for (int x = 0; x < cellsX; ++x) {
      // With 2 cells in x a row has 3 vertices, so cell (1, 0) takes 1, 4, 5 and 2.
      int a = z * row + x, b = a + row, c = b + 1, d = a + 1;  // (x0,z0) (x0,z1) (x1,z1) (x1,z0)
      idx.insert(idx.end(), {a, b, c, a, c, d});
    }
  Finish(*m, std::move(idx));
  return m;
}
