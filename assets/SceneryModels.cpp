// The sea floor's scenery: boulders, branching and fan coral, kelp, and the water surface seen
// from below. Boulders, coral and kelp stand on their origin (y = 0 is the floor; boulders sink
// their lowest fifth below it so they sit well on a slope). Coloured by their vertices.
#include <algorithm>
#include <cmath>
#include <map>

#include "assets/ColorMix.h"
#include "assets/MeshBuilder.h"
#include "assets/Models.h"
#include "assets/Noise.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

namespace {

// Unit icosphere directions and triangles, each triangle split `levels` times.
void Icosphere(int levels, std::vector<Vector3>& v, std::vector<int>& tris) {
  const float t = (1 + std::sqrt(5.0f)) / 2;
  v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
       {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  for (Vector3& p : v) p = p.normalized();
  tris = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
          4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
          6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
  for (int l = 0; l < levels; ++l) {
    std::map<std::pair<int, int>, int> mid;
    auto midpoint = [&](int a, int b) {
      auto key = std::minmax(a, b);
      auto it = mid.find(key);
      if (it != mid.end()) return it->second;
      v.push_back((v[a] + v[b]).normalized());
      return mid[key] = static_cast<int>(v.size()) - 1;
    };
    std::vector<int> next;
    for (size_t i = 0; i < tris.size(); i += 3) {
      int a = tris[i], b = tris[i + 1], c = tris[i + 2];
      int ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
      next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
    tris = std::move(next);
  }
}

// A branch of coral and its side branches, each a tapering tube.
void Branch(MeshBuilder& mb, Random& rng, Vector3 from, Vector3 dir, float length, float radius,
            int depth, Color base, Color tip, bool flat) {
  std::vector<Vector3> path;
  std::vector<float> radii;
  const int steps = 2;
  Vector3 p = from, d = dir.normalized();
  for (int i = 0; i <= steps; ++i) {
    path.push_back(p);
    radii.push_back(radius * (1 - 0.35f * i / steps));
    // Branches bend gently upwards as they grow.
    d = (d + Vector3(0, 0.15f, 0)).normalized();
    p += d * (length / steps);
  }
  float f = 1 - static_cast<float>(depth) / 4;
  Color from01 = MixColor(base, tip, f * 0.6f), to01 = depth == 0 ? tip : MixColor(base, tip, f);
  mb.Tube(path, radii, flat ? 3 : 4, from01, to01);
  if (depth == 0) {
    // A rounded tip.
    if (!flat) mb.Ellipsoid(path.back(), Vector3::one() * radii.back() * 1.15f, 4, tip);
    return;
  }
  const int children = flat ? 2 : 2 + (depth == 1 ? 1 : 0);
  for (int c = 0; c < children; ++c) {
    // Flat (fan) coral spreads in the xy plane; branching coral in any direction.
    Vector3 side(c % 2 == 0 ? -1.0f : 1.0f, 0, 0);
    if (!flat) {
      // Drawn one by one, z before x, so that every compiler grows the same coral.
      float z = rng.Range(-1.0f, 1.0f), x = rng.Range(-1.0f, 1.0f);
      side = Vector3(x, 0, z).normalized();
    }
    float spread = flat ? rng.Range(0.3f, 0.75f) : rng.Range(0.45f, 0.8f);
    Vector3 nd = (d + side * spread).normalized();
    if (flat) nd.z = 0;
    Vector3 start = path[steps - (c == 0 ? 0 : 1)];
    Branch(mb, rng, start, nd, length * rng.Range(0.68f, 0.82f), radii.back() * 0.95f, depth - 1,
           base, tip, flat);
  }
}

}  // namespace

std::unique_ptr<Mesh> MakeRockMesh(int index) {
  index = std::clamp(index, 0, 2);
  const float sizes[3] = {3, 5, 8};
  Random rng(311 + index * 17);
  std::vector<Vector3> dirs;
  std::vector<int> tris;
  Icosphere(2, dirs, tris);
  // Chip the sphere with a few random planes and roughen it, then squash it into a boulder.
  std::vector<std::pair<Vector3, float>> cuts;
  // Small round stones, a flat slab and a tall craggy block.
  const float cutLo[3] = {0.8f, 0.7f, 0.62f}, cutHi[3] = {0.95f, 0.9f, 0.86f};
  const Vector3 shapes[3] = {{1, 0.7f, 0.85f}, {1, 0.5f, 0.8f}, {1, 0.8f, 0.7f}};
  for (int i = 0; i < 7 + 3 * index; ++i)
    cuts.push_back({rng.insideUnitSphere().normalized(), rng.Range(cutLo[index], cutHi[index])});
  const Vector3 shape = shapes[index];
  MeshBuilder mb;
  std::vector<Vector3> pos;
  for (Vector3 d : dirs) {
    float r = 1;
    for (auto& [n, dist] : cuts) {
      float along = Vector3::Dot(d, n);
      if (along * r > dist) r = dist / along;
    }
    r *= 0.92f + 0.16f * Noise::Value(d.x * 3 + 7, d.z * 3 + d.y * 2 + 7, 331 + index);
    pos.push_back(Vector3::Scale(d * r, shape));
  }
  float lo = 1e9f, hi = -1e9f, wide = 0;
  for (const Vector3& p : pos) {
    lo = std::min(lo, p.y);
    hi = std::max(hi, p.y);
    wide = std::max({wide, std::fabs(p.x), std::fabs(p.z)});
  }
  const float scale = sizes[index] / (2 * wide);
  const float height = hi - lo;
  for (size_t i = 0; i < pos.size(); ++i) {
    Vector3 p = pos[i];
    // A flatter underside, and y = 0 a fifth of the way up.
    p.y = std::max(p.y, lo + height * 0.12f);
    p.y -= lo + height * 0.2f;
    float grey = 0.38f + 0.14f * Noise::Random01(static_cast<int>(i), index, 337);
    Color c{grey * 1.05f, grey, grey * 0.92f, 1};
    // Moss and weed on top.
    float moss = Mathf::Clamp01((dirs[i].y - 0.35f) * 2.5f) *
                 (0.6f + 0.4f * Noise::Random01(static_cast<int>(i), 1, 339));
    c = {c.r + (0.28f - c.r) * moss, c.g + (0.42f - c.g) * moss, c.b + (0.2f - c.b) * moss, 1};
    mb.Vertex(p * scale, {}, c);
  }
  for (size_t i = 0; i < tris.size(); i += 3) {
    Vector3 centre =
        (mb.positions[tris[i]] + mb.positions[tris[i + 1]] + mb.positions[tris[i + 2]]) / 3;
    mb.Triangle(tris[i], tris[i + 1], tris[i + 2], centre - Vector3(0, height * scale * 0.2f, 0));
  }
  return mb.Build("Rock" + std::to_string(index), MeshBuilder::Shading::Faceted);
}

std::unique_ptr<Mesh> MakeCoralMesh(int index) {
  MeshBuilder mb;
  if (index <= 0) {
    // Branching coral: stout stems from one foot, each splitting three times.
    Random rng(421);
    const Color base{0.95f, 0.38f, 0.35f, 1}, tip{1.0f, 0.8f, 0.62f, 1};
    for (int s = 0; s < 3; ++s) {
      float a = s * 2 * Mathf::PI / 3 + rng.Range(-0.3f, 0.3f);
      Vector3 dir(std::cos(a) * 0.5f, 1, std::sin(a) * 0.5f);
      Branch(mb, rng, {0, -0.1f, 0}, dir, 0.7f, 0.17f, 3, base, tip, false);
    }
    return mb.Build("Coral0");
  }
  // Fan coral: a flat lace of fine branches spreading up and out from a short trunk.
  Random rng(433);
  const Color base{0.55f, 0.12f, 0.45f, 1}, tip{0.95f, 0.45f, 0.8f, 1};
  for (float lean : {-0.5f, 0.0f, 0.5f})
    Branch(mb, rng, {0, -0.1f, 0}, {lean, 1, 0}, 0.55f, 0.07f, 4, base, tip, true);
  return mb.Build("Coral1");
}

std::unique_ptr<Mesh> MakeSeaweedMesh() {
  // A kelp strand 4 units tall: a wavering stem with long leaves on alternate sides, each with a
  // small float at its foot.
  MeshBuilder mb;
  const Color stem{0.3f, 0.36f, 0.12f, 1}, leafBase{0.34f, 0.46f, 0.14f, 1},
      leafTip{0.58f, 0.7f, 0.28f, 1};
  auto stemAt = [](float y) {
    return Vector3(0.12f * std::sin(y * 1.7f), y, 0.08f * std::sin(y * 1.1f + 1));
  };
  std::vector<Vector3> path;
  std::vector<float> radii;
  for (int i = 0; i <= 12; ++i) {
    float y = 3.9f * i / 12;
    path.push_back(stemAt(y));
    radii.push_back(0.05f - 0.025f * i / 12);
  }
  mb.Tube(path, radii, 5, stem, leafBase);
  MeshBuilder leaves;
  for (int i = 0; i < 9; ++i) {
    float y = 0.45f + i * 0.4f;
    Vector3 root = stemAt(y);
    float a = i * 2.4f;  // turn round the stem leaf by leaf
    Vector3 out(std::cos(a), 0, std::sin(a));
    Vector3 across = Vector3::Cross(Vector3::up(), out).normalized();
    const float length = 1.3f - 0.06f * i, width = 0.24f;
    // A leaf: a strip rising outwards and up, widest in its middle, with a gentle twist.
    std::vector<int> left, right;
    for (int k = 0; k <= 6; ++k) {
      float f = k / 6.0f;
      Vector3 c = root + out * (length * f * 0.6f) + Vector3(0, length * f * 0.85f, 0);
      float w = width * std::sin(Mathf::PI * std::min(0.98f, 0.12f + f));
      Vector3 side = (across * std::cos(f * 1.2f) + Vector3::up() * 0.2f * std::sin(f * 1.2f)) * w;
      Color col = MixColor(leafBase, leafTip, f);
      left.push_back(leaves.Vertex(c - side, {0, f}, col));
      right.push_back(leaves.Vertex(c + side, {1, f}, col));
    }
    for (int k = 0; k < 6; ++k)
      leaves.Quad(left[k], right[k], right[k + 1], left[k + 1],
                  out * -0.3f + Vector3::Cross(across, out) * -1.0f);
    mb.Ellipsoid(root + out * 0.06f, {0.06f, 0.08f, 0.06f}, 6, {0.45f, 0.5f, 0.16f, 1});
  }
  leaves.AddBackFaces();
  mb.Append(leaves);
  return mb.Build("Seaweed");
}

std::unique_ptr<Mesh> MakeWaterSurfaceMesh(float size) {
  // A flat grid at y = 0 whose front faces down, for the surface seen from below; uv spans it
  // once (the material tiles it).
  MeshBuilder mb;
  const int cells = 16;
  std::vector<int> starts;
  for (int j = 0; j <= cells; ++j) {
    starts.push_back(mb.vertexCount());
    for (int i = 0; i <= cells; ++i) {
      float u = static_cast<float>(i) / cells, v = static_cast<float>(j) / cells;
      mb.Vertex({(u - 0.5f) * size, 0, (v - 0.5f) * size}, {u, v});
    }
  }
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i)
      mb.Quad(starts[j] + i, starts[j] + i + 1, starts[j + 1] + i + 1, starts[j + 1] + i,
              Vector3::down());
  return mb.Build("WaterSurface");
}
