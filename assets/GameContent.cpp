/*
 * Makes the game's generated assets on the first call and returns the same set on later ones.
 * Painting is handed to futures first, the calling thread builds the meshes meanwhile, and the
 * pictures are then collected and wrapped as textures and sprites. Painters only return their
 * textures; the calling thread alone adds to the resources. Batches come back as plain lists, so
 * position ties each picture to its field.
 */
#include "assets/GameContent.h"

#include <future>
#include <string>
#include <utility>
#include <vector>

#include "assets/Models.h"
#include "assets/Pictures.h"
#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"

namespace {

using TexturePtr = std::unique_ptr<Texture2D>;
using Textures = std::vector<TexturePtr>;

// On a worker thread when one can be had; otherwise the work runs when its result is taken.
template <class F>
auto Paint(F&& f) {
  // With the async policy alone, a thread that cannot be started would throw std::system_error.
  // The caller must hold on to the future, as dropping one from an async task waits for that task.
  return std::async(std::launch::async | std::launch::deferred, std::forward<F>(f));
}

}  // namespace

const GameAssets& LoadGameAssets(World& world) {
  Resources& res = world.resources;
  if (const GameAssets* made = res.Get<GameAssets>("Content/GameAssets")) return *made;

  // Pictures take most of the time; paint them alongside the models.
  std::future<TexturePtr> whaleSkins[3];
  // Captured by value, because the loop moves on while the task may still be running.
  for (int i = 0; i < 3; ++i) whaleSkins[i] = Paint([i] { return MakeWhaleSkin(i); });
  auto creatures = Paint([] {
    Textures t;
    for (int i = 0; i < 3; ++i) t.push_back(MakeFishSkin(i));
    // Follows the three fish skins, so it is read back below as element 3.
    t.push_back(MakeSandTexture());
    return t;
  });
  auto captions = Paint([] {
    std::vector<std::string> texts;
    // Levels 1 to 10 take elements 0 to 9, which leaves element 10 for the "TIME UP!" caption
    // added after them.
    for (int i = 1; i <= 10; ++i) texts.push_back("LEVEL " + std::to_string(i));
    Textures t = MakeCaptions(texts, CaptionStyle::Level, 128, "Caption ");
    for (TexturePtr& p : MakeCaptions({"TIME UP!"}, CaptionStyle::TimeUp, 160, "Caption "))
      t.push_back(std::move(p));
    return t;
  });
  auto hud = Paint([] {
    Textures t;
    const char* names[] = {"FishIcon", "CoinIcon",    "ClockIcon",  "HeartIcon",
                           "Bar",      "PauseButton", "MoveButton", "JoystickBackground",
                           "Joystick", "Panel",       "Button",     "OkButton"};
    // The picture's number, its name here and its entry in hudSprites below must agree: i = 2 is
    // named "ClockIcon" and fills clockIcon. A new picture needs all three, and both loop limits
    // raised.
    for (int i = 0; i < 12; ++i) t.push_back(MakeHudPicture(static_cast<HudPicture>(i), names[i]));
    return t;
  });

  auto assets = std::make_unique<GameAssets>();
  GameAssets& a = *assets;
  auto mesh = [&](std::unique_ptr<Mesh> m) {
    std::string name = "Content/" + m->name;
    return res.Add<Mesh>(name, std::move(m));
  };
  a.whale = mesh(MakeWhaleMesh(8, 1, "Whale"));
  a.babyWhale = mesh(MakeWhaleMesh(3, 1.2f, "BabyWhale"));
  for (int i = 0; i < 3; ++i) a.fish[i] = mesh(MakeFishMesh(i));
  a.coin = mesh(MakeCoinMesh());
  a.chest = mesh(MakeChestMesh());
  a.barrel = mesh(MakeBarrelMesh());
  a.oilSlick = mesh(MakeOilSlickMesh());
  a.net = mesh(MakeNetMesh());
  for (int i = 0; i < 3; ++i) a.rocks[i] = mesh(MakeRockMesh(i));
  for (int i = 0; i < 2; ++i) a.coral[i] = mesh(MakeCoralMesh(i));
  a.seaweed = mesh(MakeSeaweedMesh());
  a.waterSurface = mesh(MakeWaterSurfaceMesh(400));

  auto texture = [&](TexturePtr t) {
    std::string name = "Content/" + t->name;
    return res.Add<Texture2D>(name, std::move(t));
  };
  auto sprite = [&](Texture2D* t) {
    auto s = std::make_unique<Sprite>();
    s->name = t->name;
    s->texture = t;
    return res.Add<Sprite>("Content/" + t->name, std::move(s));
  };
  // Taking the result waits for the painter, or runs a deferred one here, and rethrows what it
  // threw; each future gives its result once.
  for (int i = 0; i < 3; ++i) a.whaleSkins[i] = texture(whaleSkins[i].get());
  Textures fishAndSand = creatures.get();
  for (int i = 0; i < 3; ++i) a.fishSkins[i] = texture(std::move(fishAndSand[i]));
  a.sand = texture(std::move(fishAndSand[3]));
  Textures words = captions.get();
  for (int i = 0; i < 10; ++i) a.levelCaptions[i] = sprite(texture(std::move(words[i])));
  a.timeUp = sprite(texture(std::move(words[10])));
  Textures pictures = hud.get();
  Sprite** hudSprites[] = {&a.fishIcon,       &a.coinIcon,    &a.clockIcon,  &a.heartIcon,
                           &a.barBackground,  &a.pauseButton, &a.moveButton, &a.joystickBackground,
                           &a.joystickHandle, &a.panel,       &a.button,     &a.okButton};
  for (int i = 0; i < 12; ++i) *hudSprites[i] = sprite(texture(std::move(pictures[i])));
  a.white = sprite(texture(Texture2D::Solid(Color::white(), 8, 8, "White")));
  // Stored only when every field is filled, because the lookup at the top takes its presence as
  // proof of a full set.
  return *res.Add<GameAssets>("Content/GameAssets", std::move(assets));
}
