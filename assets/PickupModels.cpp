// The things the whale collects or frees: the gold coin, the treasure chest, the oil barrel with
// its leaking oil, and the net around the baby whale. All are coloured by their vertices (gold,
// wood, painted steel, rope) and centred on the origin, except the oil, which rises from its
// origin so that it can sit on the barrel's lid.
#include <cmath>
#include <string>
#include <vector>

#include "assets/Fin.h"
#include "assets/MeshBuilder.h"
#include "assets/Models.h"
#include "assets/Noise.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

namespace {

const Color kGold{1.0f, 0.78f, 0.22f, 1};
const Color kGoldDeep{0.92f, 0.62f, 0.12f, 1};
const Color kGoldBright{1.0f, 0.9f, 0.45f, 1};

// A five-pointed star standing `height` out of the plane z = z0 towards `facing` (±1); without
// `walls` only its top is made (too thin to see from the side on a coin seen small).
void Star(MeshBuilder& mb, float z0, float facing, float outer, float inner, float height, Color c,
          bool walls) {
  const float top = z0 + facing * height;
  std::vector<int> ring, base;
  for (int i = 0; i < 10; ++i) {
    float a = Mathf::PI / 2 + i * Mathf::PI / 5;
    float r = i % 2 == 0 ? outer : inner;
    ring.push_back(mb.Vertex({r * std::cos(a), r * std::sin(a), top}, {}, c));
    if (walls) base.push_back(mb.Vertex({r * std::cos(a), r * std::sin(a), z0}, {}, c));
  }
  int centre = mb.Vertex({0, 0, top}, {}, c);
  for (int i = 0; i < 10; ++i) {
    int j = (i + 1) % 10;
    mb.Triangle(centre, ring[i], ring[j], {0, 0, facing});
    Vector3 mid = (mb.positions[ring[i]] + mb.positions[ring[j]]) * 0.5f;
    if (walls) mb.Quad(ring[i], ring[j], base[j], base[i], {mid.x, mid.y, 0});
  }
}

// The coin's disc turned through `profile` (radius, height: the face, the rim and the edge from
// the top down) with `segments` around, and a star on each face.
std::unique_ptr<Mesh> Coin(const std::vector<Vector2>& profile, int segments, bool starWalls,
                           const std::string& name) {
  MeshBuilder disc;
  disc.Lathe(profile, segments,
             [](float, float y) { return std::fabs(y) < 0.05f ? kGoldDeep : kGold; });
  MeshBuilder mb;
  mb.Append(disc, Basis({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}));
  const float face = profile.front().y;
  for (float facing : {1.0f, -1.0f})
    Star(mb, face * facing, facing, 0.3f, 0.13f, 0.075f - face, kGoldBright, starWalls);
  return mb.Build(name);
}

// The coin a few pixels across (in the map, or far off): a six-sided disc with the deep gold rim,
// whose faces have the colour that the gold and the star make together at that size.
std::unique_ptr<Mesh> CoinDot() {
  const Color face{kGold.r * 0.75f + kGoldBright.r * 0.25f, kGold.g * 0.75f + kGoldBright.g * 0.25f,
                   kGold.b * 0.75f + kGoldBright.b * 0.25f, 1};
  MeshBuilder disc;
  disc.Lathe({{0, 0.06f},
              {0.6f, 0.06f},
              {0.6f, 0.04f},
              {0.6f, 0.04f},
              {0.6f, -0.04f},
              {0.6f, -0.04f},
              {0.6f, -0.06f},
              {0, -0.06f}},
             6, [&](float, float y) { return std::fabs(y) < 0.05f ? kGoldDeep : face; });
  MeshBuilder mb;
  mb.Append(disc, Basis({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}));
  return mb.Build("CoinDot");
}

}  // namespace

std::unique_ptr<Mesh> MakeCoinMesh() {
  // A thick disc with a raised rim on both faces, turned to face ±z, with a star on each face.
  auto coin = Coin({{0, 0.045f},
                    {0.43f, 0.045f},
                    {0.43f, 0.045f},
                    {0.47f, 0.075f},
                    {0.55f, 0.075f},
                    {0.55f, 0.075f},
                    {0.6f, 0.04f},
                    {0.6f, 0.04f},
                    {0.6f, -0.04f},
                    {0.6f, -0.04f},
                    {0.55f, -0.075f},
                    {0.55f, -0.075f},
                    {0.47f, -0.075f},
                    {0.43f, -0.045f},
                    {0.43f, -0.045f},
                    {0, -0.045f}},
                   16, true, "Coin");
  // Seen small the rim is one bevel and the star a flat shape; a speck has flat faces.
  coin->lods.push_back({Coin({{0, 0.045f},
                              {0.45f, 0.045f},
                              {0.45f, 0.045f},
                              {0.55f, 0.075f},
                              {0.55f, 0.075f},
                              {0.6f, 0.04f},
                              {0.6f, 0.04f},
                              {0.6f, -0.04f},
                              {0.6f, -0.04f},
                              {0.55f, -0.075f},
                              {0.55f, -0.075f},
                              {0.45f, -0.045f},
                              {0.45f, -0.045f},
                              {0, -0.045f}},
                             12, false, "CoinSmall"),
                        40});
  coin->lods.push_back({Coin({{0, 0.06f},
                              {0.55f, 0.06f},
                              {0.55f, 0.06f},
                              {0.6f, 0.04f},
                              {0.6f, 0.04f},
                              {0.6f, -0.04f},
                              {0.6f, -0.04f},
                              {0.55f, -0.06f},
                              {0.55f, -0.06f},
                              {0, -0.06f}},
                             8, false, "CoinSpeck"),
                        16});
  coin->lods.push_back({CoinDot(), 6});
  return coin;
}

std::unique_ptr<Mesh> MakeChestMesh() {
  // A plank box with gold bands and lock, its rounded lid propped open on a heap of gold.
  MeshBuilder mb;
  const float w = 1.8f, d = 1.15f, h = 0.85f;  // body width (x), depth (z), height (y)
  const float y0 = -0.75f;                     // bottom of the body
  const Color woods[3] = {
      {0.52f, 0.31f, 0.14f, 1}, {0.46f, 0.27f, 0.12f, 1}, {0.56f, 0.34f, 0.16f, 1}};
  for (int i = 0; i < 3; ++i) {
    float ph = h / 3;
    mb.Box({0, y0 + ph * (i + 0.5f), 0}, {w, ph * 0.96f, d}, woods[i]);
  }
  // Inside of the body, dark, seen past the heap.
  mb.Box({0, y0 + h - 0.02f, 0}, {w - 0.1f, 0.02f, d - 0.1f}, {0.2f, 0.12f, 0.06f, 1});
  for (float x : {-0.62f, 0.62f}) mb.Box({x, y0 + h / 2, 0}, {0.14f, h + 0.03f, d + 0.05f}, kGold);
  mb.Box({0, y0 + 0.04f, 0}, {w + 0.04f, 0.09f, d + 0.04f}, kGoldDeep);
  mb.Box({0, y0 + h - 0.04f, 0}, {w + 0.04f, 0.08f, d + 0.04f}, kGoldDeep);
  // Lock plate and keyhole on the front (+z), the side the lid opens to.
  mb.Box({0, y0 + h - 0.2f, d / 2 + 0.03f}, {0.3f, 0.36f, 0.06f}, kGoldBright);
  mb.Box({0, y0 + h - 0.22f, d / 2 + 0.065f}, {0.06f, 0.14f, 0.02f}, {0.1f, 0.06f, 0.02f, 1});

  // Gold heap with a few coins and a red gem.
  const float top = y0 + h;
  mb.Ellipsoid({0, top - 0.02f, 0}, {w * 0.46f, 0.28f, d * 0.42f}, 20, kGold);
  Random rng(907);
  for (int i = 0; i < 7; ++i) {
    float x = rng.Range(-0.65f, 0.65f), z = rng.Range(-0.35f, 0.35f);
    float y =
        top - 0.02f + 0.27f * std::sqrt(std::max(0.0f, 1 - (x * x) / 0.69f - (z * z) / 0.23f));
    mb.Ellipsoid({x, y, z}, {0.13f, 0.025f, 0.13f}, 10, i % 2 ? kGoldBright : kGoldDeep);
  }
  mb.Ellipsoid({0.25f, top + 0.26f, 0.05f}, {0.09f, 0.09f, 0.09f}, 6, {0.85f, 0.08f, 0.15f, 1});

  // Lid: a half cylinder along x hinged on the back edge, opened by 35 degrees.
  MeshBuilder lid;
  const float r = d / 2;
  auto halfRing = [&](float radius, float x0, float x1, Color c) {
    std::vector<Vector2> profile;  // (radius, height) of a lathe about y, turned onto x below
    const int steps = 10;
    MeshBuilder part;
    std::vector<int> a, b;
    for (int i = 0; i <= steps; ++i) {
      float ang = Mathf::PI * i / steps;
      Vector3 p(0, std::sin(ang) * radius, std::cos(ang) * radius);
      a.push_back(part.Vertex({x0, p.y, p.z}, {}, c));
      b.push_back(part.Vertex({x1, p.y, p.z}, {}, c));
    }
    for (int i = 0; i < steps; ++i) {
      Vector3 mid = (part.positions[a[i]] + part.positions[a[i + 1]]) * 0.5f;
      part.Quad(a[i], a[i + 1], b[i + 1], b[i], {0, mid.y, mid.z});
      // End caps of the half cylinder.
      int ca = part.Vertex({x0, 0, 0}, {}, c), cb = part.Vertex({x1, 0, 0}, {}, c);
      part.Triangle(ca, a[i], a[i + 1], {x0 < x1 ? -1.0f : 1.0f, 0, 0});
      part.Triangle(cb, b[i], b[i + 1], {x0 < x1 ? 1.0f : -1.0f, 0, 0});
    }
    // Underside of the lid, dark wood.
    int u0 = part.Vertex({x0, 0, -radius}, {}, {0.25f, 0.15f, 0.07f, 1});
    int u1 = part.Vertex({x1, 0, -radius}, {}, {0.25f, 0.15f, 0.07f, 1});
    int u2 = part.Vertex({x1, 0, radius}, {}, {0.25f, 0.15f, 0.07f, 1});
    int u3 = part.Vertex({x0, 0, radius}, {}, {0.25f, 0.15f, 0.07f, 1});
    part.Quad(u0, u1, u2, u3, Vector3::down());
    lid.Append(part);
  };
  halfRing(r, -w / 2, w / 2, woods[0]);
  for (float x : {-0.62f, 0.62f}) halfRing(r + 0.03f, x - 0.07f, x + 0.07f, kGold);
  // The hinge is the lid's back edge (z = −r); the lid turns up about it.
  Matrix4x4 hinge =
      Matrix4x4::TRS({0, top, -r}, Quaternion::AngleAxis(-35, Vector3::right()), Vector3::one()) *
      Matrix4x4::TRS({0, 0, r}, Quaternion::identity(), Vector3::one());
  mb.Append(lid, hinge);
  return mb.Build("Chest");
}

std::unique_ptr<Mesh> MakeBarrelMesh() {
  // A steel drum 1.2 across and 1.8 tall standing on y: red paint, a yellow hazard band, two
  // rolling hoops, rims, and oil stains running down from the lid.
  MeshBuilder mb;
  // Rims and hoops as listed; the plain wall between them gets rows every 0.1 so that the
  // band and the oil streaks keep their shape.
  std::vector<Vector2> profile = {{0, 0.86f},    {0.5f, 0.86f}, {0.5f, 0.86f}, {0.56f, 0.9f},
                                  {0.6f, 0.88f}, {0.6f, 0.84f}, {0.6f, 0.84f}};
  auto wall = [&](float from, float to) {
    int steps = static_cast<int>(std::ceil((from - to) / 0.1f));
    for (int i = 1; i < steps; ++i) profile.push_back({0.6f, from + (to - from) * i / steps});
  };
  wall(0.84f, 0.34f);
  for (Vector2 p :
       {Vector2(0.6f, 0.34f), {0.625f, 0.31f}, {0.6f, 0.28f}, {0.6f, 0.17f}, {0.6f, 0.155f}})
    profile.push_back(p);
  for (Vector2 p :
       {Vector2(0.6f, -0.155f), {0.6f, -0.17f}, {0.6f, -0.28f}, {0.625f, -0.31f}, {0.6f, -0.34f}})
    profile.push_back(p);
  wall(-0.34f, -0.84f);
  for (Vector2 p : {Vector2(0.6f, -0.84f),
                    {0.6f, -0.84f},
                    {0.6f, -0.88f},
                    {0.56f, -0.9f},
                    {0.5f, -0.86f},
                    {0.5f, -0.86f},
                    {0, -0.86f}})
    profile.push_back(p);
  mb.Lathe(profile, 32, [](float u, float y) {
    if (std::fabs(y) > 0.83f || std::fabs(std::fabs(y) - 0.31f) < 0.04f)
      return Color{0.45f, 0.08f, 0.05f, 1};
    if (std::fabs(y) < 0.16f) return Color{0.98f, 0.78f, 0.1f, 1};
    // Black oil runs down from the lid in a few streaks.
    float streak = Noise::Value(u * 12, 0.5f, 61, 12);
    if (streak > 0.6f && y > 0.84f - (streak - 0.6f) * 3.5f) return Color{0.08f, 0.06f, 0.05f, 1};
    return Color{0.72f, 0.12f, 0.08f, 1};
  });
  // The bung on the lid.
  MeshBuilder bung;
  bung.Lathe({{0, 0.05f}, {0.09f, 0.05f}, {0.09f, 0.05f}, {0.09f, 0}}, 12, [](float, float) {
    return Color{0.3f, 0.3f, 0.32f, 1};
  });
  mb.Append(bung, Matrix4x4::TRS({0.3f, 0.86f, 0}, Quaternion::identity(), Vector3::one()));
  return mb.Build("Barrel");
}

std::unique_ptr<Mesh> MakeOilSlickMesh() {
  // Black blobs welling up from the origin in a wavering plume that widens as it rises.
  MeshBuilder mb;
  Random rng(613);
  const int blobs = 14;
  for (int i = 0; i < blobs; ++i) {
    float f = static_cast<float>(i) / (blobs - 1);
    // The jitter is drawn one by one, z before x, so that every compiler builds the same plume.
    float jz = rng.Range(-0.08f, 0.08f), jx = rng.Range(-0.08f, 0.08f);
    Vector3 c(0.3f * std::sin(f * 6.5f) * f + jx, 0.12f + f * 2.5f,
              0.25f * std::cos(f * 4.5f) * f + jz);
    float r = (0.14f + 0.4f * f) * rng.Range(0.8f, 1.2f);
    Color shade{0.05f + 0.04f * (i % 3 == 0), 0.04f, 0.05f + 0.05f * (i % 3 == 1), 1};
    mb.Ellipsoid(c, {r, r * rng.Range(0.6f, 0.9f), r * rng.Range(0.8f, 1.1f)}, 12, shade);
  }
  // A dark puddle spreading over the lid.
  mb.Ellipsoid({0, 0.02f, 0}, {0.42f, 0.06f, 0.42f}, 16, {0.04f, 0.035f, 0.03f, 1});
  return mb.Build("OilSlick");
}

std::unique_ptr<Mesh> MakeNetMesh() {
  // A rope net draped over a cage 3 wide, 2.6 tall and 5 long: meridians gathered at a knot on
  // top and at the bottom, rings around it, floats on its lowest ring and a rope rising from the
  // knot by which it is hauled up.
  MeshBuilder mb;
  const Vector3 radii(1.5f, 1.3f, 2.5f);
  const Color rope{0.78f, 0.66f, 0.42f, 1}, ropeDark{0.62f, 0.5f, 0.3f, 1};
  // The draped surface: a squashed sphere that sags a little between the meridians.
  const int meridians = 12, rings = 7;
  auto surface = [&](float lat, float lon) {
    float sag = 1 - 0.05f * std::fabs(std::sin(lon * meridians / 2)) * std::sin(lat);
    float y = std::cos(lat) * radii.y * (std::cos(lat) < 0 ? 0.85f : 1.0f);
    return Vector3(std::sin(lat) * std::cos(lon) * radii.x * sag, y,
                   std::sin(lat) * std::sin(lon) * radii.z * sag);
  };
  const float ropeRadius = 0.045f;
  for (int m = 0; m < meridians; ++m) {
    float lon = 2 * Mathf::PI * m / meridians;
    std::vector<Vector3> path;
    std::vector<float> r;
    for (int i = 0; i <= 16; ++i) {
      path.push_back(surface(Mathf::PI * i / 16, lon));
      r.push_back(ropeRadius);
    }
    mb.Tube(path, r, 3, rope, ropeDark);
  }
  for (int k = 1; k <= rings; ++k) {
    float lat = Mathf::PI * k / (rings + 1);
    std::vector<Vector3> path;
    std::vector<float> r;
    for (int i = 0; i <= 36; ++i) {
      path.push_back(surface(lat, 2 * Mathf::PI * i / 36));
      r.push_back(ropeRadius);
    }
    mb.Tube(path, r, 3, rope, rope);
  }
  // Floats on the lowest ring.
  const float lowest = Mathf::PI * rings / (rings + 1);
  for (int m = 0; m < meridians; ++m)
    mb.Ellipsoid(surface(lowest, 2 * Mathf::PI * (m + 0.5f) / meridians), {0.14f, 0.11f, 0.14f}, 8,
                 m % 2 ? Color{1.0f, 0.45f, 0.1f, 1} : Color{0.95f, 0.95f, 0.9f, 1});
  // The knot on top and the hauling rope.
  mb.Ellipsoid({0, radii.y, 0}, {0.16f, 0.12f, 0.16f}, 8, ropeDark);
  mb.Tube({{0, radii.y, 0}, {0.05f, radii.y + 0.6f, 0.03f}, {0, radii.y + 1.2f, 0}},
          {0.06f, 0.06f, 0.06f}, 4, rope, rope);
  return mb.Build("Net");
}
