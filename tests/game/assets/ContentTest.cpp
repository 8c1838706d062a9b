#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/AssetCache.h"
#include "assets/InterfaceAssets.h"
#include "assets/LevelAssets.h"
#include "assets/MenuAssets.h"
#include "assets/Seabed.h"
#include "platform/app/GameContent.h"
#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"

namespace {

// Generating everything takes a moment, so the tests of one run share one world.
class ContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    world_ = new World(7);
    level_ = &LoadLevelAssets(*world_);
    ui_ = &LoadInterfaceAssets(*world_);
    captions_ = &LoadLevelCaptions(*world_);
  }
  static void TearDownTestSuite() {
    delete world_;
    world_ = nullptr;
  }
  static World* world_;
  static const LevelAssets* level_;
  static const InterfaceAssets* ui_;
  static const LevelCaptions* captions_;
};
World* ContentTest::world_ = nullptr;
const LevelAssets* ContentTest::level_ = nullptr;
const InterfaceAssets* ContentTest::ui_ = nullptr;
const LevelCaptions* ContentTest::captions_ = nullptr;

float Alpha(const Texture2D& t, int x, int y) {
  return t.GetPixel(x, y).a;
}

TEST_F(ContentTest, EveryMeshIsSoundAndWithinItsSize) {
  const LevelAssets& a = *level_;
  enum Measure { Length, Height, Widest, Across };  // z, y, max(x, y, z), max(x, z)
  struct Row {
    const char* what;
    const Mesh* mesh;
    Measure measure;
    float lo, hi;
  };
  const Row rows[] = {
      {"whale", a.whale, Length, 7.5f, 8.5f},      {"baby whale", a.babyWhale, Length, 2.7f, 3.3f},
      {"fish 0", a.fish[0], Length, 1, 1.5f},      {"fish 1", a.fish[1], Length, 1, 1.5f},
      {"fish 2", a.fish[2], Length, 1, 1.5f},      {"coin", a.coin, Widest, 1.1f, 1.3f},
      {"chest", a.chest, Widest, 1.7f, 2.3f},      {"barrel", a.barrel, Height, 1.7f, 1.9f},
      {"oil", a.oilSlick, Height, 1.5f, 4},        {"net", a.net, Widest, 4.5f, 5.5f},
      {"rock 0", a.rocks[0], Across, 2.5f, 3.5f},  {"rock 1", a.rocks[1], Across, 4.5f, 5.5f},
      {"rock 2", a.rocks[2], Across, 7.5f, 8.5f},  {"coral 0", a.coral[0], Height, 1, 3},
      {"coral 1", a.coral[1], Height, 1, 3},       {"seaweed", a.seaweed, Height, 3.5f, 4.5f},
      {"water", a.waterSurface, Across, 399, 401},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_NE(r.mesh, nullptr);
    const Mesh& m = *r.mesh;
    EXPECT_TRUE(m.IsValid());
    ASSERT_GT(m.vertexCount(), 0);
    const size_t triangles = m.triangles().size() / 3;
    EXPECT_GT(triangles, 0u);
    EXPECT_LE(triangles, 6000u);
    ASSERT_EQ(m.normals.size(), m.vertices.size());
    for (int i = 0; i < m.vertexCount(); ++i) {
      const Vector3 p = m.vertices[i], n = m.normals[i];
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
      ASSERT_NEAR(n.magnitude(), 1, 1e-3f) << i;
    }
    const Vector3 s = m.bounds.size();
    const float size = r.measure == Length   ? s.z
                       : r.measure == Height ? s.y
                       : r.measure == Across ? std::max(s.x, s.z)
                                             : std::max({s.x, s.y, s.z});
    EXPECT_GE(size, r.lo);
    EXPECT_LE(size, r.hi);
  }
  // Shapes that the scene relies on: a coin faces ±z, the barrel is 1.2 across, the water
  // surface is flat and faces down.
  EXPECT_LT(a.coin->bounds.size().z, 0.3f);
  EXPECT_NEAR(a.barrel->bounds.size().x, 1.2f, 0.1f);
  EXPECT_FLOAT_EQ(a.waterSurface->bounds.size().y, 0);
  for (const Vector3& n : a.waterSurface->normals) EXPECT_LT(n.y, -0.99f);
}

TEST_F(ContentTest, WhaleHasItsMouthAtTheFrontAndFlukesBehind) {
  for (const Mesh* whale : {level_->whale, level_->babyWhale}) {
    SCOPED_TRACE(whale->name);
    const float length = whale->bounds.size().z;
    const float front = whale->bounds.max().z, back = whale->bounds.min().z;
    EXPECT_NEAR(front, length / 2, length * 0.03f);
    // Near the front the body is round and deep (the head); at the very back it is a wide,
    // flat fluke.
    float headHeight = 0, flukeWidth = 0, flukeHeight = 0;
    float headLo = 1e9f, headHi = -1e9f, flukeLo = 1e9f, flukeHi = -1e9f;
    std::set<int> rings;
    for (const Vector3& v : whale->vertices) {
      if (v.z > front - length * 0.15f) {
        headLo = std::min(headLo, v.y);
        headHi = std::max(headHi, v.y);
      }
      if (v.z < back + length * 0.06f) {
        flukeWidth = std::max(flukeWidth, std::fabs(v.x) * 2);
        flukeLo = std::min(flukeLo, v.y);
        flukeHi = std::max(flukeHi, v.y);
      }
      rings.insert(static_cast<int>(std::lround(v.z / length * 200)));
    }
    headHeight = headHi - headLo;
    flukeHeight = flukeHi - flukeLo;
    EXPECT_GT(headHeight, length * 0.15f);
    EXPECT_GT(flukeWidth, length * 0.2f);
    EXPECT_LT(flukeHeight, headHeight * 0.3f);
    // The swim bend needs many vertices spread along the body.
    EXPECT_GE(rings.size(), 40u);
  }
}

TEST_F(ContentTest, CaptionsAreDistinctLetteringOnTransparentGround) {
  std::vector<const Sprite*> captions(captions_->levelCaptions, captions_->levelCaptions + 10);
  captions.push_back(captions_->timeUp);
  const Texture2D& first = *captions[0]->texture;
  for (size_t i = 0; i < captions.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(captions[i]->texture, nullptr);
    const Texture2D& t = *captions[i]->texture;
    if (i < 10) {
      // The level captions share one size so one image can show any of them.
      EXPECT_EQ(t.width(), first.width());
      EXPECT_EQ(t.height(), first.height());
    }
    for (size_t j = 0; j < i; ++j) EXPECT_NE(t.pixels(), captions[j]->texture->pixels()) << j;
    int opaque = 0, clear = 0;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) {
        float alpha = Alpha(t, x, y);
        opaque += alpha == 1;
        clear += alpha == 0;
        bool border = x == 0 || y == 0 || x == t.width() - 1 || y == t.height() - 1;
        if (border) {
          ASSERT_EQ(alpha, 0) << x << "," << y;
        }
      }
    const int total = t.width() * t.height();
    EXPECT_GT(opaque, total / 8);
    EXPECT_GT(clear, total / 4);
  }
  // Letters keep their counters: the "0" of "LEVEL 10" has a see-through hole inside it.
  const Texture2D& ten = *captions_->levelCaptions[9]->texture;
  bool hole = false;
  for (int x = ten.width() * 3 / 4; x < ten.width() && !hole; ++x)
    hole = Alpha(ten, x, ten.height() / 2) == 0 && Alpha(ten, x - 16, ten.height() / 2) == 1 &&
           Alpha(ten, x + 16, ten.height() / 2) == 1;
  EXPECT_TRUE(hole);
}

TEST_F(ContentTest, IconsAndButtonsSitOnTransparentCorners) {
  const InterfaceAssets& a = *ui_;
  const Sprite* pictures[] = {a.fishIcon,       a.coinIcon,    a.clockIcon,  a.heartIcon,
                              a.barBackground,  a.pauseButton, a.moveButton, a.joystickBackground,
                              a.joystickHandle, a.panel,       a.button,     a.okButton,
                              a.star,           a.starSocket,  a.soundOn,    a.soundOff,
                              a.musicOn,        a.musicOff,    a.blueButton, a.redButton};
  const MenuAssets& m = LoadMenuAssets(*world_);
  const MenuCards& cards = LoadMenuCards(*world_);
  const Sprite* menuPictures[] = {m.play,          m.settings,   m.rate,     m.moreGames,
                                  m.privacyPolicy, m.socialPage, m.back,     m.next,
                                  m.video,         m.lock,       m.levelTile};
  std::vector<const Sprite*> all(std::begin(pictures), std::end(pictures));
  all.insert(all.end(), std::begin(menuPictures), std::end(menuPictures));
  for (const Sprite* s : all) {
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->texture, nullptr);
    const Texture2D& t = *s->texture;
    SCOPED_TRACE(t.name);
    const int w = t.width() - 1, h = t.height() - 1;
    for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) EXPECT_EQ(Alpha(t, x, y), 0);
    EXPECT_GT(Alpha(t, w / 2, h / 2), 0.3f);
  }
  EXPECT_NE(a.okButton->texture->pixels(), a.button->texture->pixels());
  const Texture2D& white = *a.white->texture;
  for (int y = 0; y < white.height(); ++y)
    for (int x = 0; x < white.width(); ++x) EXPECT_EQ(white.GetPixel(x, y), Color::white());
  // Three clearly different whale skins: their average colours lie apart.
  auto mean = [](const Texture2D& t) {
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) {
        Color c = t.GetPixel(x, y);
        r += c.r, g += c.g, b += c.b;
      }
    double n = t.width() * t.height();
    return Vector3(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n));
  };
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < i; ++j)
      EXPECT_GT(Vector3::Distance(mean(*level_->whaleSkins[i]), mean(*level_->whaleSkins[j])), 0.1f)
          << i << j;
  // The whale cards wear those skins, so they differ as much.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < i; ++j)
      EXPECT_GT(Vector3::Distance(mean(*cards.whaleCards[i]->texture),
                                  mean(*cards.whaleCards[j]->texture)),
                0.03f)
          << i << j;
}

TEST_F(ContentTest, TheSoundAndMusicTogglesShowTheirStateAtAGlance) {
  const InterfaceAssets& d = *ui_;
  // On and off differ over a good part of the picture, not in a few pixels.
  auto differing = [](const Texture2D& a, const Texture2D& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        n += Vector3::Distance({a.GetPixel(x, y).r, a.GetPixel(x, y).g, a.GetPixel(x, y).b},
                               {b.GetPixel(x, y).r, b.GetPixel(x, y).g, b.GetPixel(x, y).b}) > 0.2f;
    return n;
  };
  EXPECT_GT(differing(*d.soundOn->texture, *d.soundOff->texture), 128 * 128 / 4);
  EXPECT_GT(differing(*d.musicOn->texture, *d.musicOff->texture), 128 * 128 / 4);
}

TEST_F(ContentTest, MadeOncePerWorldAndTheSameInEveryRun) {
  const LevelAssets& again = LoadLevelAssets(*world_);
  EXPECT_EQ(&again, level_);
  EXPECT_EQ(again.whale, level_->whale);
  EXPECT_EQ(&LoadInterfaceAssets(*world_), ui_);
  EXPECT_EQ(LoadLevelCaptions(*world_).levelCaptions[4], captions_->levelCaptions[4]);

  // The other world starts painting its textures and interface before anything else, as the
  // game does before its window opens; every picture still lands where it belongs.
  World other(99);
  CreateGameContent()->StartMaking(other);
  const LevelAssets& fresh = LoadLevelAssets(other);
  const InterfaceAssets& freshUi = LoadInterfaceAssets(other);
  const LevelCaptions& freshCaptions = LoadLevelCaptions(other);
  EXPECT_NE(fresh.whale, level_->whale);
  EXPECT_EQ(fresh.whale->vertices, level_->whale->vertices);
  EXPECT_EQ(fresh.rocks[2]->vertices, level_->rocks[2]->vertices);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(fresh.whaleSkins[i]->pixels(), level_->whaleSkins[i]->pixels()) << i;
    EXPECT_EQ(fresh.fishSkins[i]->pixels(), level_->fishSkins[i]->pixels()) << i;
  }
  EXPECT_EQ(fresh.sand->pixels(), level_->sand->pixels());
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(freshCaptions.levelCaptions[i]->texture->pixels(),
              captions_->levelCaptions[i]->texture->pixels())
        << i;
  EXPECT_EQ(freshCaptions.timeUp->texture->pixels(), captions_->timeUp->texture->pixels());
  for (auto picture :
       {&InterfaceAssets::fishIcon, &InterfaceAssets::panel, &InterfaceAssets::redButton})
    EXPECT_EQ((freshUi.*picture)->texture->pixels(), (ui_->*picture)->texture->pixels());
  // Generating content must not draw from the game's random numbers.
  World untouched(99);
  EXPECT_EQ(other.random.Range(0, 1000000), untouched.random.Range(0, 1000000));
}

// Every picture the game paints can let its pixels go beside its GPU copy: painted again (after
// a scene change or a lost context) it is the same picture.
TEST_F(ContentTest, EveryPicturePaintedAgainIsTheSame) {
  World world(5);
  LoadLevelAssets(world);
  LoadInterfaceAssets(world);
  LoadLevelCaptions(world);
  LoadMenuAssets(world);
  LoadMenuBanners(world);
  LoadMenuCards(world);
  int pictures = 0;
  world.resources.ForEach<Texture2D>([&](const std::string& name, const Texture2D& t) {
    if (name == "Content/White") return;  // a plain white square, too small to matter
    ++pictures;
    ASSERT_TRUE(t.hasPainter()) << name;
    const std::vector<uint8_t> first = t.pixels();
    t.ReleasePixels();
    ASSERT_FALSE(t.pixelsHeld()) << name;
    EXPECT_EQ(t.pixels(), first) << name;
  });
  EXPECT_GT(pictures, 50);
}

TEST_F(ContentTest, SeabedHeightMatchesItsMesh) {
  const Seabed bed = MakeSeabed(*world_, 5);
  ASSERT_NE(bed.mesh, nullptr);
  const Mesh& m = *bed.mesh;
  EXPECT_TRUE(m.IsValid());
  EXPECT_LE(m.triangles().size() / 3, 20000u);
  EXPECT_NEAR(m.bounds.size().x, 200, 1e-3f);
  EXPECT_NEAR(m.bounds.size().z, 200, 1e-3f);
  EXPECT_NEAR(m.bounds.center.x, 0, 1e-3f);
  EXPECT_EQ(MakeSeabed(*world_, 5).mesh, bed.mesh);

  // Grid points: exactly the vertices' heights.
  const int n = static_cast<int>(std::lround(std::sqrt(static_cast<float>(m.vertexCount())))) - 1;
  ASSERT_EQ((n + 1) * (n + 1), m.vertexCount());
  for (int j = 0; j <= n; j += 7)
    for (int i = 0; i <= n; i += 5) {
      const Vector3 v = m.vertices[j * (n + 1) + i];
      ASSERT_NEAR(bed.HeightAt(v.x, v.z), v.y, 1e-3f) << i << "," << j;
    }
  // Between grid points: on the drawn triangles, so within their corners' heights, and outside
  // the square: the height at its nearest edge.
  const float cell = bed.size / n;
  for (float x = -97.3f; x < 97; x += 13.7f)
    for (float z = -96.1f; z < 97; z += 11.9f) {
      int i = static_cast<int>((x + 100) / cell), j = static_cast<int>((z + 100) / cell);
      float lo = 1e9f, hi = -1e9f;
      for (int dj = 0; dj < 2; ++dj)
        for (int di = 0; di < 2; ++di) {
          float y = m.vertices[(j + dj) * (n + 1) + i + di].y;
          lo = std::min(lo, y);
          hi = std::max(hi, y);
        }
      float h = bed.HeightAt(x, z);
      EXPECT_GE(h, lo - 1e-4f);
      EXPECT_LE(h, hi + 1e-4f);
    }
  EXPECT_FLOAT_EQ(bed.HeightAt(150, 20), bed.HeightAt(100, 20));
  EXPECT_FLOAT_EQ(bed.HeightAt(-3, -400), bed.HeightAt(-3, -100));

  // Relief in the middle, banks at the edges, and another seed gives another floor.
  float lo = 1e9f, hi = -1e9f;
  for (float x = -60; x <= 60; x += 4)
    for (float z = -60; z <= 60; z += 4) {
      lo = std::min(lo, bed.HeightAt(x, z));
      hi = std::max(hi, bed.HeightAt(x, z));
    }
  EXPECT_GT(hi - lo, 1.5f);
  EXPECT_GT(bed.HeightAt(99, 0), hi + 5);
  const Seabed other = MakeSeabed(*world_, 6);
  EXPECT_NE(other.mesh, bed.mesh);
  EXPECT_NE(other.HeightAt(10, 10), bed.HeightAt(10, 10));
}

// The drawn tiles are the floor itself: every triangle of the floor once, with the same corners,
// normals and colours (a tile drawn with other normals would show its edges).
TEST_F(ContentTest, SeabedTilesAreTheFloorCut) {
  const Seabed bed = MakeSeabed(*world_, 5);
  ASSERT_GT(bed.tiles.size(), 1u);
  using Corner = std::tuple<float, float, float, float, float, float, float>;
  auto corner = [](const Mesh& m, int v) {
    return Corner{m.vertices[v].x, m.vertices[v].y, m.vertices[v].z, m.normals[v].x,
                  m.normals[v].y,  m.normals[v].z,  m.colors[v].r};
  };
  auto key = [&](const Mesh& m, const std::vector<int>& t, size_t k) {
    std::array<Corner, 3> c{corner(m, t[k]), corner(m, t[k + 1]), corner(m, t[k + 2])};
    std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());  // keep the winding
    return c;
  };
  std::multiset<std::array<Corner, 3>> floor, tiles;
  const std::vector<int> all = bed.mesh->triangles();
  for (size_t k = 0; k < all.size(); k += 3) floor.insert(key(*bed.mesh, all, k));
  for (const Mesh* tile : bed.tiles) {
    ASSERT_TRUE(tile->IsValid());
    const std::vector<int> t = tile->triangles();
    for (size_t k = 0; k < t.size(); k += 3) tiles.insert(key(*tile, t, k));
  }
  EXPECT_TRUE(floor == tiles);
  EXPECT_EQ(MakeSeabed(*world_, 5).tiles, bed.tiles);
  EXPECT_EQ(MakeSeabed(*world_, 5).coarseTiles, bed.coarseTiles);
}

// A coarse tile covers its square exactly once, faces up like the floor, keeps every grid point
// of its border (so a full tile beside it meets it without a crack) and has far fewer triangles.
TEST_F(ContentTest, CoarseSeabedTilesCoverTheirSquareAndKeepTheirBorder) {
  const Seabed bed = MakeSeabed(*world_, 5);
  ASSERT_EQ(bed.coarseTiles.size(), bed.tiles.size());
  auto area = [](Vector3 a, Vector3 b, Vector3 c) {
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);  // signed, seen from above
  };
  // Border edges: those used by one triangle only, as unordered pairs of grid points.
  auto border = [](const Mesh& m) {
    std::map<std::pair<std::pair<float, float>, std::pair<float, float>>, int> uses;
    const std::vector<int> t = m.triangles();
    for (size_t k = 0; k < t.size(); ++k) {
      Vector3 a = m.vertices[t[k]], b = m.vertices[t[k % 3 == 2 ? k - 2 : k + 1]];
      auto p = std::make_pair(a.x, a.z), q = std::make_pair(b.x, b.z);
      ++uses[std::minmax(p, q)];
    }
    std::set<std::pair<std::pair<float, float>, std::pair<float, float>>> once;
    for (const auto& [edge, n] : uses)
      if (n == 1) once.insert(edge);
    return once;
  };
  for (size_t i = 0; i < bed.tiles.size(); i += 9) {
    const Mesh &full = *bed.tiles[i], &coarse = *bed.coarseTiles[i];
    ASSERT_TRUE(coarse.IsValid());
    const std::vector<int> ft = full.triangles(), ct = coarse.triangles();
    EXPECT_LT(ct.size() * 2, ft.size() + 20 * 3);  // about half or fewer
    const float sign =
        area(full.vertices[ft[0]], full.vertices[ft[1]], full.vertices[ft[2]]) > 0 ? 1.0f : -1.0f;
    float covered = 0;
    for (size_t k = 0; k < ct.size(); k += 3) {
      const float a =
          area(coarse.vertices[ct[k]], coarse.vertices[ct[k + 1]], coarse.vertices[ct[k + 2]]);
      EXPECT_GT(a * sign, 0) << "tile " << i << " triangle " << k / 3;
      covered += std::fabs(a) / 2;
    }
    const Vector3 size = full.bounds.size();
    EXPECT_NEAR(covered, size.x * size.z, 1e-2f) << "tile " << i;
    EXPECT_TRUE(border(coarse) == border(full)) << "tile " << i;
  }
}

}  // namespace
