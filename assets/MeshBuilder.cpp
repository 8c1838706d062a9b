/*
 * Collects vertices and triangles in plain arrays and turns them into a Mesh with normals and
 * bounds. The shape methods add vertices first and then join them by index through Triangle, which
 * picks the winding from an outward direction, so a shape need not care about the order of its
 * corners. Append merges a separately built part through a matrix. Build comes last and leaves the
 * builder unchanged, so it can be called again with another shading.
 */
#include "assets/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "assets/ColorMix.h"
#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

// The three arrays grow together, because one index addresses position, uv and colour alike.
int MeshBuilder::Vertex(Vector3 position, Vector2 uv, Color color) {
  positions.push_back(position);
  uvs.push_back(uv);
  colors.push_back(color);
  return vertexCount() - 1;
}

void MeshBuilder::Triangle(int a, int b, int c, Vector3 outward) {
  // The engine's front side is the one from which the corners run clockwise, which for the
  // left-handed frame is the side Cross(b - a, c - a) points to.
  Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
  // Swapping two corners reverses the winding. With a dot product of exactly 0, such as for a
  // triangle without area, the given order stays.
  if (Vector3::Dot(face, outward) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

// The corners must run around the edge, since the split is along a to c. Both halves find their
// own winding.
void MeshBuilder::Quad(int a, int b, int c, int d, Vector3 outward) {
  Triangle(a, b, c, outward);
  Triangle(a, c, d, outward);
}

// Each ring is `count` consecutive vertices from its start, and `centres` needs one point per
// ring: the direction from the centres to a face tells its outside. A closed ring of 4 has 4
// sides, the last joining 3 to 0; an open one has 3. Fewer than two rings add nothing.
void MeshBuilder::Loft(const std::vector<int>& ringStarts, int count, bool closed,
                       const std::vector<Vector3>& centres) {
  const int sides = closed ? count : count - 1;
  for (size_t r = 0; r + 1 < ringStarts.size(); ++r)
    for (int i = 0; i < sides; ++i) {
      int j = (i + 1) % count;
      int a = ringStarts[r] + i, b = ringStarts[r] + j;
      int c = ringStarts[r + 1] + j, d = ringStarts[r + 1] + i;
      Vector3 mid = (positions[a] + positions[b] + positions[c] + positions[d]) * 0.25f;
      Vector3 out = mid - (centres[r] + centres[r + 1]) * 0.5f;
      Quad(a, b, c, d, out);
    }
}

void MeshBuilder::Fan(int centre, int ringStart, int count, bool closed, Vector3 outward) {
  const int sides = closed ? count : count - 1;
  for (int i = 0; i < sides; ++i)
    Triangle(centre, ringStart + i, ringStart + (i + 1) % count, outward);
}

void MeshBuilder::Append(const MeshBuilder& part, const Matrix4x4& m) {
  // Taken before the new vertices go in, so index 0 of the part becomes `base`.
  const int base = vertexCount();
  for (int i = 0; i < part.vertexCount(); ++i)
    Vertex(m.MultiplyPoint(part.positions[i]), part.uvs[i], part.colors[i]);
  Vector3 x = m.MultiplyVector(Vector3::right()), y = m.MultiplyVector(Vector3::up()),
          z = m.MultiplyVector(Vector3::forward());
  // A matrix that mirrors would turn the faces inside out. Scaling by (-1, 1, 1) makes Cross(x, y)
  // point along -z, the dot product is negative, and the corners are swapped back.
  const bool mirrored = Vector3::Dot(Vector3::Cross(x, y), z) < 0;
  for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    int a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
    if (mirrored) std::swap(b, c);
    indices.insert(indices.end(), {base + a, base + b, base + c});
  }
}

void MeshBuilder::AddBackFaces() {
  // The count is fixed here because the loop appends to the same array and would otherwise process
  // its own back faces.
  const size_t triangles = indices.size();
  std::unordered_map<int, int> twin;
  // Back faces get their own vertices, one twin per original, as normals shared by both sides
  // would cancel out.
  auto twinOf = [&](int v) {
    auto [it, fresh] = twin.try_emplace(v, 0);
    if (fresh) it->second = Vertex(positions[v], uvs[v], colors[v]);
    return it->second;
  };
  for (size_t i = 0; i + 2 < triangles; i += 3) {
    int a = twinOf(indices[i]), b = twinOf(indices[i + 1]), c = twinOf(indices[i + 2]);
    indices.insert(indices.end(), {a, c, b});
  }
}

void MeshBuilder::Paint(Color color) {
  for (Color& c : colors) c = color;
}

// `profile` holds radius and height. Each ring has segments + 1 vertices: the last repeats the
// first one's place but has u = 1, so a texture does not run backwards across the seam.
void MeshBuilder::Lathe(const std::vector<Vector2>& profile, int segments,
                        const std::function<Color(float u, float y)>& color) {
  const int n = static_cast<int>(profile.size());
  std::vector<int> starts;
  for (int i = 0; i < n; ++i) {
    starts.push_back(vertexCount());
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / segments, a = u * 2 * Mathf::PI;
      Vector3 p(profile[i].x * std::cos(a), profile[i].y, profile[i].x * std::sin(a));
      Vertex(p, {u, static_cast<float>(i) / std::max(1, n - 1)}, color(u, profile[i].y));
    }
  }
  for (int i = 0; i + 1 < n; ++i) {
    // Outward in the profile's plane: the tangent turned a quarter (the profile runs down the
    // outside), which also holds for flat rings where a radial guess would not.
    Vector2 d = profile[i + 1] - profile[i];
    // A repeated profile point has no direction and would give faces without area.
    if (d.sqrMagnitude() == 0) continue;
    for (int s = 0; s < segments; ++s) {
      float a = (s + 0.5f) / segments * 2 * Mathf::PI;
      // For a profile going straight down, d = (0, -1), this is the radial direction; for one
      // going outwards, d = (1, 0), it is straight up.
      Vector3 out = Vector3(std::cos(a), 0, std::sin(a)) * -d.y + Vector3(0, d.x, 0);
      const int a0 = starts[i] + s, a1 = a0 + 1, b0 = starts[i + 1] + s, b1 = b0 + 1;
      // Where the profile touches the axis a ring is one point: one triangle, not a quad with
      // a corner of no area.
      if (profile[i].x == 0)
        Triangle(a0, b1, b0, out);
      else if (profile[i + 1].x == 0)
        Triangle(a0, a1, b1, out);
      else
        Quad(a0, a1, b1, b0, out);
    }
  }
}

void MeshBuilder::Ellipsoid(Vector3 centre, Vector3 radii, int segments, Color color) {
  MeshBuilder unit;
  std::vector<Vector2> arc;
  // At least two steps from pole to pole, so few segments still give a solid. The arc starts at
  // the top because Lathe expects the outside to run downwards.
  const int rings = std::max(2, segments / 2);
  for (int i = 0; i <= rings; ++i) {
    float a = Mathf::PI * i / rings;
    arc.push_back({std::sin(a), std::cos(a)});
  }
  unit.Lathe(arc, segments, [color](float, float) { return color; });
  Append(unit, Matrix4x4::TRS(centre, Quaternion::identity(), radii));
}

void MeshBuilder::Box(Vector3 centre, Vector3 size, Color color) {
  const Vector3 h = size * 0.5f;
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.0f, -1.0f}) {
      // The other two axes span the face. Its four vertices are its own, so neighbouring faces can
      // keep different normals and uvs.
      Vector3 n = axes[axis] * sign, a = axes[(axis + 1) % 3], b = axes[(axis + 2) % 3];
      int base = vertexCount();
      const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (auto& c : corners)
        Vertex(centre + Vector3::Scale(n + a * c[0] + b * c[1], h),
               {(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f}, color);
      Quad(base, base + 1, base + 2, base + 3, n);
    }
}

// Needs at least two points and a radius for each; the first direction and `f` depend on that.
void MeshBuilder::Tube(const std::vector<Vector3>& path, const std::vector<float>& radii, int sides,
                       Color start, Color end) {
  const int n = static_cast<int>(path.size());
  std::vector<int> starts;
  // Each ring lies across the path's direction there; the side vector is carried along so that
  // the rings do not twist.
  Vector3 dir0 = (path[1] - path[0]).normalized();
  Vector3 side = std::fabs(dir0.y) < 0.9f ? Vector3::Cross(Vector3::up(), dir0).normalized()
                                          : Vector3::Cross(Vector3::right(), dir0).normalized();
  for (int i = 0; i < n; ++i) {
    // Inner points take the direction between their neighbours, which halves the bend; the clamped
    // indices leave the ends with their single segment.
    Vector3 dir = (path[std::min(i + 1, n - 1)] - path[std::max(i - 1, 0)]).normalized();
    // Removes the part along the new direction, so `side` stays perpendicular while turning as
    // little as possible.
    side = (side - dir * Vector3::Dot(side, dir)).normalized();
    Vector3 up = Vector3::Cross(dir, side);
    float f = static_cast<float>(i) / (n - 1);
    Color c = MixColor(start, end, f);
    starts.push_back(vertexCount());
    for (int s = 0; s <= sides; ++s) {
      float a = static_cast<float>(s) / sides * 2 * Mathf::PI;
      Vertex(path[i] + (side * std::cos(a) + up * std::sin(a)) * radii[i],
             {static_cast<float>(s) / sides, f}, c);
    }
  }
  Loft(starts, sides + 1, false, path);
  int tip = Vertex(path.back(), {0.5f, 1}, end);
  Fan(tip, starts.back(), sides + 1, false, path[n - 1] - path[n - 2]);
  int root = Vertex(path.front(), {0.5f, 0}, start);
  Fan(root, starts.front(), sides + 1, false, path[0] - path[1]);
}

std::unique_ptr<Mesh> MeshBuilder::Build(const std::string& name, Shading shading) const {
  auto mesh = std::make_unique<Mesh>(name);
  if (shading == Shading::Faceted) {
    // Each triangle gets three vertices of its own, so no normal is averaged over neighbours and
    // the faces look flat.
    std::vector<int> own;
    own.reserve(indices.size());
    for (int i : indices) {
      own.push_back(mesh->vertexCount());
      mesh->vertices.push_back(positions[i]);
      mesh->uv.push_back(uvs[i]);
      mesh->colors.push_back(colors[i]);
    }
    mesh->SetTriangles(std::move(own));
    mesh->RecalculateNormals();
  } else {
    mesh->vertices = positions;
    mesh->uv = uvs;
    mesh->colors = colors;
    mesh->SetTriangles(indices);
    mesh->RecalculateNormals();
    // Vertices at one place that face the same way share their normal (seams of tubes).
    std::unordered_map<uint64_t, std::vector<int>> atPlace;
    auto key = [](Vector3 p) {
      // Rounds to 1/4096 of a unit and keeps 21 bits per axis, so the three fit one 64-bit key.
      // The bits repeat after 512 units, so a mesh should span less than that along an axis.
      auto q = [](float v) { return static_cast<uint64_t>(std::lround(v * 4096.0f) & 0x1FFFFF); };
      return q(p.x) | q(p.y) << 21 | q(p.z) << 42;
    };
    for (int i = 0; i < mesh->vertexCount(); ++i) atPlace[key(positions[i])].push_back(i);
    // A copy, so the sums below read the original normals and the result does not depend on the
    // order of the vertices.
    std::vector<Vector3> smoothed = mesh->normals;
    for (const auto& [k, group] : atPlace) {
      if (group.size() < 2) continue;
      for (int i : group) {
        Vector3 sum;
        for (int j : group)
          if (Vector3::Dot(mesh->normals[i], mesh->normals[j]) > 0.3f) sum += mesh->normals[j];
        // The limit of 0.3 joins normals less than about 72 degrees apart. Tube seams become
        // smooth, while the right angles of a box and the opposite sides from AddBackFaces stay
        // separate.
        smoothed[i] = sum.normalized();
      }
    }
    mesh->normals = std::move(smoothed);
  }
  mesh->RecalculateBounds();
  return mesh;
}
