// The scene "Level": one scene for every level; the game state's level number picks which of
// the eleven contents under "Levels" is switched on. Here the ocean, the whale, the cameras, the
// HUD (LevelHud.cpp), the dialogs (dialogs/) and the contents are built and wired; the contents
// themselves are data (LevelContents.cpp).
//
// Tuning chosen for touch, keys and gamepad alike: the whale turns at 70 degrees a second at
// full stick and swims at 12 units a second (the level is 190 units across); the follow camera
// trails 14 units behind and 5 above (far: 24 / 9, high: 12 / 18).
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "GameState/Constansts.h"
#include "GameState/LevelsData.h"
#include "Scripts/Camera/LevelCompleteCameraOrbitScript.h"
#include "Scripts/Camera/TopViewCameraScript.h"
#include "Scripts/CollisionDetectionScript.h"
#include "Scripts/ControlsScript.h"
#include "Scripts/LevelManagerScript.h"
#include "Scripts/LevelScript.h"
#include "Scripts/Movement.h"
#include "Scripts/TimeScript.h"
#include "Scripts/WhaleFishDetectorScript.h"
#include "Whale/CamSmoothFollowScript.h"
#include "Whale/CameraManager.h"
#include "Whale/ContinueFromCrashScript.h"
#include "Whale/PlayerSpawnerScript.h"
#include "Whale/WhaleInputController.h"
#include "assets/GameSounds.h"
#include "assets/InterfaceAssets.h"
#include "assets/LevelAssets.h"
#include "assets/Seabed.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiViewport.h"
#include "scenes/LevelBounds.h"
#include "scenes/LevelContents.h"
#include "scenes/LevelDialogs.h"
#include "scenes/LevelHud.h"
#include "scenes/MapCameraClip.h"
#include "scenes/MapFloorPicture.h"
#include "scenes/PreyFish.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "scenes/SeabedDetail.h"
#include "scenes/ShowWith.h"

using namespace SceneKit;

namespace {

constexpr float kSeabedY = -40.0f;
// The floor is drawn twice: in tiles for the player's view, and as one coarse mesh for the map,
// which sees it from high above. The map's floor and the scenery on it are drawn once into a
// picture (MapFloorPicture), which the map shows on a copy of its floor.
constexpr int kPlayerViewLayer = 1, kMapLayer = 2, kSceneryLayer = 3, kMapPictureLayer = 4;
constexpr uint32_t Layers(std::initializer_list<int> layers) {
  uint32_t mask = 0;
  for (int l : layers) mask |= 1u << l;
  return mask;
}
constexpr uint32_t kPlayerViewMask = ~Layers({kMapLayer, kMapPictureLayer});

struct Ocean {
  Seabed seabed;
  GameObject* envFish = nullptr;
  SeabedDetail* seabedDetail = nullptr;
  MeshRenderer* mapFloor = nullptr;  // the floor's copy that wears the map's picture
  float FloorAt(float x, float z) const { return kSeabedY + seabed.HeightAt(x, z); }
};

struct Look {
  Material* sand;
  Material* farSand;  // the sand far off: untextured, of the texture's average colour
  Material* rock;
  Material* coral[2];
  Material* seaweed;
  Material* water;
  Material* gold;
  Material* chest;
  Material* barrel;
  Material* oil;
  Material* net;
  Material* babyWhale;
};

Look MakeLook(World& w, const LevelAssets& a) {
  Look l{};
  l.sand = SharedMaterial(w, "Sand", "Lit", Color{0.85f, 0.78f, 0.6f, 1});
  l.sand->mainTexture = a.sand;
  const Color sand = l.sand->color, mean = a.sandAverage;
  l.farSand = SharedMaterial(w, "FarSand", "Lit",
                             Color{sand.r * mean.r, sand.g * mean.g, sand.b * mean.b, 1});
  l.rock = SharedMaterial(w, "Rock", "Lit", Color{0.45f, 0.45f, 0.48f, 1});
  l.coral[0] = SharedMaterial(w, "CoralPink", "Lit", Color{1.0f, 0.45f, 0.5f, 1});
  l.coral[1] = SharedMaterial(w, "CoralOrange", "Lit", Color{1.0f, 0.62f, 0.25f, 1});
  l.seaweed = SharedMaterial(w, "Seaweed", "Lit", Color{0.25f, 0.6f, 0.3f, 1});
  l.water = SharedMaterial(w, "WaterSurface", "Water", Color{0.55f, 0.85f, 0.95f, 1});
  l.gold = SharedMaterial(w, "Gold", "Lit", Color{1.0f, 0.82f, 0.2f, 1});
  l.chest = SharedMaterial(w, "Chest", "Lit", Color::white());
  l.barrel = SharedMaterial(w, "Barrel", "Lit", Color::white());
  l.oil = SharedMaterial(w, "Oil", "Lit", Color{0.05f, 0.05f, 0.06f, 0.85f});
  l.net = SharedMaterial(w, "Net", "Lit", Color{0.85f, 0.8f, 0.65f, 1});
  l.babyWhale = SharedMaterial(w, "WhaleFamily", "Lit", Color::white());
  l.babyWhale->mainTexture = a.whaleSkins[0];
  return l;
}

// A static collider shaped like the mesh, for the seabed and rocks.
void AddMeshCollider(GameObject* o, const Mesh& mesh) {
  auto* c = o->AddComponent<MeshCollider>();
  c->vertices = mesh.vertices;
  c->triangles = mesh.triangles();
}

Ocean BuildOcean(World& w, const LevelAssets& a, const Look& look) {
  Ocean ocean;
  ocean.seabed = MakeSeabed(w, 7, 200);

  RenderSettings& fog = w.Get<RenderSettings>();
  fog.ambientLight = {0.38f, 0.48f, 0.56f, 1};
  fog.fog = true;
  fog.fogMode = FogMode::ExponentialSquared;
  fog.fogDensity = 0.011f;
  fog.fogColor = {0.08f, 0.42f, 0.56f, 1};
  fog.fogDeepColor = {0.01f, 0.1f, 0.2f, 1};
  fog.fogSurfaceHeight = 0;
  fog.fogDeepRange = 55;

  GameObject* sun = w.CreateObject("Directional Light");
  sun->transform().SetLocalEulerAngles({60, 30, 0});
  auto* light = sun->AddComponent<Light>();
  light->color = {0.85f, 0.95f, 1.0f, 1};
  light->intensity = 1.1f;

  GameObject* floor = w.CreateObject("Seabed");
  floor->transform().localPosition = {0, kSeabedY, 0};
  AddMeshCollider(floor, *ocean.seabed.mesh);
  ocean.seabedDetail = floor->AddComponent<SeabedDetail>();
  ocean.seabedDetail->nearMaterial = look.sand;
  ocean.seabedDetail->farMaterial = look.farSand;
  for (size_t i = 0; i < ocean.seabed.tiles.size(); ++i) {
    Mesh* tile = ocean.seabed.tiles[i];
    GameObject* o = MeshObject(w, "SeabedTile", &floor->transform(), tile, look.sand);
    o->GetComponent<MeshRenderer>()->layer = kPlayerViewLayer;
    ocean.seabedDetail->tiles.push_back(
        {o->GetComponent<MeshFilter>(), o->GetComponent<MeshRenderer>(), tile,
         ocean.seabed.coarseTiles[i], tile->bounds.center + Vector3{0, kSeabedY, 0},
         tile->bounds.extents});
  }
  // From the map's height a grid point every 8 units draws the same floor.
  Mesh* mapFloor = w.resources.Get<Mesh>("Seabed/map");
  if (!mapFloor)
    mapFloor = w.resources.Add("Seabed/map", SeabedDetail::MapFloor(*ocean.seabed.mesh, 4));
  MeshObject(w, "SeabedMap", &floor->transform(), mapFloor, look.sand)
      ->GetComponent<MeshRenderer>()
      ->layer = kMapLayer;
  // The picture carries the floor's colours, so a coarser grid holds it: a point every 17 units
  // still follows the hills and the fog as the map's floor does.
  Mesh* draped = w.resources.Get<Mesh>("Seabed/mapPicture");
  if (!draped)
    draped = w.resources.Add(
        "Seabed/mapPicture",
        MapFloorPicture::Drape(*SeabedDetail::MapFloor(*ocean.seabed.mesh, 8), 200));
  GameObject* pictured = w.CreateObject("SeabedMapPicture", &floor->transform());
  pictured->AddComponent<MeshFilter>()->mesh = draped;
  ocean.mapFloor = pictured->AddComponent<MeshRenderer>();
  ocean.mapFloor->layer = kMapPictureLayer;
  MeshObject(w, "WaterSurface", nullptr, a.waterSurface, look.water, {0, 0.5f, 0});

  // Walls on the four sides; the seabed closes the bottom and LevelBounds the surface.
  const float h = kLevelHalfSize + 1;
  const Vector3 walls[4] = {{h, 0, 0}, {-h, 0, 0}, {0, 0, h}, {0, 0, -h}};
  for (int i = 0; i < 4; ++i) {
    GameObject* wall = w.CreateObject("Wall" + std::to_string(i));
    wall->transform().localPosition = walls[i] + Vector3{0, -25, 0};
    auto* box = wall->AddComponent<BoxCollider>();
    box->size = i < 2 ? Vector3{2, 60, 2 * h + 4} : Vector3{2 * h + 4, 60, 2};
  }

  // Rocks, coral and seaweed scattered over the floor, in the same places every time.
  Random scatter(77);
  GameObject* scenery = w.CreateObject("Scenery");
  for (int i = 0; i < 20; ++i) {
    float x = scatter.Range(-88.0f, 88.0f), z = scatter.Range(-88.0f, 88.0f);
    if (std::fabs(x) < 14 && z < -40) continue;  // keep the whale's start clear
    float s = scatter.Range(0.8f, 1.6f);
    GameObject* rock = MeshObject(w, "Rock", &scenery->transform(), a.rocks[i % 3], look.rock,
                                  {x, ocean.FloorAt(x, z) - 0.5f, z},
                                  Quaternion::Euler(0, scatter.Range(0.0f, 360.0f), 0), {s, s, s});
    rock->GetComponent<MeshRenderer>()->layer = kSceneryLayer;
    AddMeshCollider(rock, *a.rocks[i % 3]);
  }
  for (int i = 0; i < 40; ++i) {
    float x = scatter.Range(-90.0f, 90.0f), z = scatter.Range(-90.0f, 90.0f);
    float s = scatter.Range(0.8f, 1.5f);
    bool weed = i % 2 == 0;
    MeshObject(w, weed ? "Seaweed" : "Coral", &scenery->transform(),
               weed ? a.seaweed : a.coral[i % 4 == 1 ? 0 : 1],
               weed ? look.seaweed : look.coral[i % 4 == 1 ? 0 : 1], {x, ocean.FloorAt(x, z), z},
               Quaternion::Euler(0, scatter.Range(0.0f, 360.0f), 0), {s, s, s})
        ->GetComponent<MeshRenderer>()
        ->layer = kSceneryLayer;
  }

  // The prey swim on a surface at their depth.
  GameObject* navigation = w.CreateObject("PreySurface");
  navigation->transform().localPosition = {0, kPreyDepth, 0};
  navigation->AddComponent<NavMeshSource>()->MakeRectangle(2 * kLevelHalfSize, 2 * kLevelHalfSize,
                                                           0);

  // Reef fish that are not prey: hidden in the fish-eating levels.
  ocean.envFish = w.CreateObject("EnvFish");
  for (int i = 0; i < 14; ++i) {
    Vector3 at{scatter.Range(-70.0f, 70.0f), kPreyDepth, scatter.Range(-70.0f, 70.0f)};
    // Drawn one by one, turn before radius, so that every compiler lays the reef out the same.
    float turn = scatter.Range(0.0f, 6.28f), radius = scatter.Range(10.0f, 25.0f);
    Transform* route = Route(w, &ocean.envFish->transform(), at, radius, 4, turn);
    SwimmingFish(w, a, &ocean.envFish->transform(), "ReefFish", "Untagged", i % 3, at, route,
                 scatter.Range(2.0f, 3.0f), static_cast<float>(i));
  }

  GameObject* ambience = w.CreateObject("Underwater_Audio");
  auto* source = ambience->AddComponent<AudioSource>();
  source->clip = SoundClip(w, Sound::Underwater);
  source->loop = true;
  source->volume = 0.6f;
  return ocean;
}

struct Player {
  GameObject* whale;
  WhaleInputController* input;
  CollisionDetectionScript* mouth;
  GameObject* fishDetector;
  ContinueFromCrashScript* rescue;  // goes on after a watched video
};

Player BuildWhale(World& w, const LevelAssets& a) {
  Player p{};
  p.whale = w.CreateObject("Whale");
  p.whale->tag = "Car";
  p.whale->transform().localPosition = kWhaleStart;
  auto* body = p.whale->AddComponent<Rigidbody>();
  body->mass = 1000;
  body->useGravity = false;
  body->freezeRotationX = body->freezeRotationY = body->freezeRotationZ = true;
  auto* hull = p.whale->AddComponent<CapsuleCollider>();
  hull->direction = 2;
  hull->radius = 1.4f;
  hull->height = 7.0f;
  // Only the mouth eats and nudges passing fish; the flank and tail take no part in contacts.
  hull->ignoreTriggers = true;
  auto* mouth = p.whale->AddComponent<SphereCollider>();
  mouth->isTrigger = true;
  mouth->center = {0, 0, 3.6f};
  mouth->radius = 1.7f;

  std::vector<Material*> skins;
  for (int i = 0; i < 3; ++i) {
    Material* m = SharedMaterial(w, "WhaleSkin" + std::to_string(i), "Lit", Color::white());
    m->mainTexture = a.whaleSkins[i];
    skins.push_back(m);
  }
  auto* renderer = p.whale->AddComponent<SkinnedMeshRenderer>();
  renderer->sharedMesh = a.whale;
  renderer->material = skins[0];
  auto* animator = p.whale->AddComponent<Animator>();
  animator->AddClip("Idle", SkinnedMeshRenderer::FloatClip(0.02f, 0.4f, 0.15f));
  animator->AddClip("Swim", SkinnedMeshRenderer::WaveClip(0.06f, 1.4f), Animator::WhileBool("Swim"),
                    0.3f);

  // The baby whale of the rescue level wears the chosen whale's skin: the same family.
  Material* family = SharedMaterial(w, "WhaleFamily", "Lit", Color::white());
  family->mainTexture = a.whaleSkins[0];

  p.input = p.whale->AddComponent<WhaleInputController>();
  p.input->rotationSpeed = 70;
  p.input->moveSpeed = 12;
  p.input->whaleMaterial = family;
  p.input->textures = {a.whaleSkins[0], a.whaleSkins[1], a.whaleSkins[2]};
  p.input->materials = skins;
  p.input->meshRend = renderer;

  p.mouth = p.whale->AddComponent<CollisionDetectionScript>();
  p.mouth->bloodParticles = "Prefabs/Blood";
  p.mouth->fishEatAudio = SoundClip(w, Sound::Eat);
  p.mouth->coinAudio = SoundClip(w, Sound::Coin);
  p.mouth->barrelAudio = SoundClip(w, Sound::Barrel);
  p.mouth->_audioSource = p.whale->AddComponent<AudioSource>();
  p.mouth->_audioSource->playOnAwake = false;
  p.whale->AddComponent<LevelBounds>();

  for (const char* child : {"COM", "CenterOfMass"}) w.CreateObject(child, &p.whale->transform());
  // The showcase's first view: ahead and to the right, looking back at the whale.
  Transform& view = w.CreateObject("LevelCompleteCameraPos", &p.whale->transform())->transform();
  view.localPosition = {6, 3, 10};
  view.SetLocalEulerAngles({15, 211, 0});
  p.rescue = p.whale->AddComponent<ContinueFromCrashScript>();
  p.fishDetector = w.CreateObject("WhaleFishDetector", &p.whale->transform());
  p.fishDetector->AddComponent<WhaleFishDetectorScript>();
  return p;
}

struct Cameras {
  GameObject* main;
  GameObject* map;
  GameObject* showcase;  // circles the whale once the level is won
  Camera* mapFloor;      // draws the map's picture of the floor
};

Cameras BuildCameras(World& w, GameObject* whale) {
  GameObject* main = w.CreateObject("Main Camera");
  main->tag = "MainCamera";
  main->transform().localPosition = kWhaleStart + Vector3{0, 5, -14};
  auto* camera = main->AddComponent<Camera>();
  camera->farClipPlane = 400;
  camera->cullingMask = kPlayerViewMask;
  camera->backgroundColor = {0.04f, 0.3f, 0.42f, 1};
  struct Setup {
    float distance, height, ratio;
  };
  const Setup setups[3] = {{14, 5, 0.5f}, {24, 9, 0.4f}, {12, 18, 0.15f}};
  for (int i = 0; i < 3; ++i) {
    auto* follow = main->AddComponent<CamSmoothFollowScript>();
    follow->target = &whale->transform();
    follow->distance = setups[i].distance;
    follow->height = setups[i].height;
    follow->viewHeightRatio = setups[i].ratio;
    follow->SetEnabled(i == 0);
  }
  main->AddComponent<CameraManager>();

  GameObject* map = w.CreateObject("MapCamera");
  auto* mapCamera = map->AddComponent<Camera>();
  mapCamera->depth = 1;
  mapCamera->farClipPlane = 200;
  // Drawn every frame, straight onto the screen: a picture kept for a few frames made every
  // third frame cost twice the others, and a frame in ten missed 60 Hz on a phone's screen. What
  // does not move is drawn once, into the floor's picture.
  mapCamera->cullingMask = ~Layers({kPlayerViewLayer, kMapLayer, kSceneryLayer});
  map->AddComponent<TopViewCameraScript>()->distance = 70;
  auto* clip = map->AddComponent<MapCameraClip>();
  clip->target = &whale->transform();
  clip->height = 70;
  map->SetActive(false);

  // Straight down over the whole floor, from above its highest rock; it draws only when the map
  // asks for the floor's picture.
  GameObject* painter = w.CreateObject("MapFloorCamera");
  painter->transform().localPosition = {0, 20, 0};
  painter->transform().SetLocalEulerAngles({90, 0, 0});
  auto* floorCamera = painter->AddComponent<Camera>();
  floorCamera->nearClipPlane = 1;
  floorCamera->farClipPlane = 120;
  floorCamera->backgroundColor = Color::black();
  floorCamera->cullingMask = Layers({kMapLayer, kSceneryLayer});
  floorCamera->SetEnabled(false);

  GameObject* showcase = w.CreateObject("LevelCompleteCamera");
  auto* view = showcase->AddComponent<Camera>();
  view->cullingMask = camera->cullingMask;
  view->farClipPlane = camera->farClipPlane;
  view->backgroundColor = camera->backgroundColor;
  auto* orbit = showcase->AddComponent<LevelCompleteCameraOrbitScript>();
  // Once round in about 3.4 s, 14 units out: done before an even level's rate dialog at 4 s.
  orbit->distance = 14;
  orbit->xspeed = 8;
  auto* call = showcase->AddComponent<AudioSource>();
  call->clip = SoundClip(w, Sound::WhaleSong);
  call->playOnAwake = false;
  showcase->SetActive(false);
  return {main, map, showcase, floorCamera};
}

struct LevelWiring {
  const LevelAssets* assets;
  const Look* look;
  const Ocean* ocean;
  const LevelHud* hud;
  Player player;
  GameObject* mapCamera;
  GameObject* levelCompleteDialog;
};

void BuildLevelContent(World& w, const LevelWiring& wire, const LevelContent& c, Transform* root) {
  const LevelAssets& a = *wire.assets;
  const Look& look = *wire.look;
  GameObject* level = w.CreateObject("Level" + std::to_string(c.level), root);
  level->tag = "Level";
  level->SetActive(false);
  Transform* t = &level->transform();

  auto* script = level->AddComponent<LevelScript>();
  script->isFishEatLevel = c.fishLevel;
  script->numOfFish = c.fishTarget;
  script->isCoinsCollectLevel = c.coinLevel;
  script->numOfCoins = c.coinTarget < 0 ? c.coinsPlaced : c.coinTarget;
  script->fishBar = wire.hud->fishBar;
  script->fishText = wire.hud->fishText;
  script->coinsBar = wire.hud->coinsBar;
  script->coinsText = wire.hud->coinsText;
  script->envFish = wire.ocean->envFish;
  script->whaleFishDetector = wire.player.fishDetector;
  script->mapCamera = wire.mapCamera;
  script->healthScript = c.health ? wire.hud->health : nullptr;
  script->levelCompleteDialog = wire.levelCompleteDialog;

  GameObject* spawn = w.CreateObject("PlayerSpawner", t);
  spawn->transform().localPosition = kWhaleStart;
  spawn->AddComponent<PlayerSpawnerScript>();

  // Prey and coins spread over the middle of the level, ahead of the whale's start.
  Random place(c.seed);
  PlacePreyFish(w, t, c.fishPlaced, place);
  for (int i = 0; i < c.coinsPlaced; ++i) {
    Vector3 at{place.Range(-45.0f, 45.0f), place.Range(kPreyDepth - 6, kPreyDepth + 5),
               place.Range(-42.0f, 50.0f)};
    GameObject* coin = MeshObject(w, "Coin", t, nullptr, nullptr, at);
    coin->tag = "Coin";
    auto* trigger = coin->AddComponent<SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 1.1f;
    // Only the picture spins: the trigger stays still, so physics has nothing to re-pose.
    Transform* face = &MeshObject(w, "Face", &coin->transform(), a.coin, look.gold)->transform();
    float phase = place.Range(0.0f, 360.0f);
    coin->AddComponent<Animator>()->AddClip("Spin", [face, phase](GameObject&, float time, float) {
      face->SetLocalEulerAngles({0, phase + time * 120.0f, 0});
    });
  }

  Vector3 s = c.specialPosition;
  switch (c.special) {
    case LevelSpecial::None:
      break;
    case LevelSpecial::Chest: {
      // Tucked in behind a boulder, seen from the start only as a glint of gold.
      float floor = wire.ocean->FloorAt(s.x, s.z);
      GameObject* chest = MeshObject(w, "Chest", t, a.chest, look.chest, {s.x, floor + 1.0f, s.z},
                                     Quaternion::Euler(0, 200, 0));
      auto* box = chest->AddComponent<BoxCollider>();
      box->isTrigger = true;
      box->size = {2.6f, 2.4f, 2.2f};
      MeshObject(w, "Rock", t, a.rocks[0], look.rock, {s.x - 3, floor - 0.5f, s.z - 5}, {},
                 {0.8f, 0.7f, 0.8f});
      break;
    }
    case LevelSpecial::Barrel: {
      float floor = wire.ocean->FloorAt(s.x, s.z);
      GameObject* barrel = w.CreateObject("Barrel", t);
      barrel->transform().localPosition = {s.x, floor + 1.0f, s.z};
      auto* body = barrel->AddComponent<Rigidbody>();
      body->mass = 100;
      auto* shape = barrel->AddComponent<CapsuleCollider>();
      shape->radius = 0.65f;
      shape->height = 1.9f;
      MeshObject(w, "BarrelBody", &barrel->transform(), a.barrel, look.barrel);
      MeshObject(w, "OilSlick", &barrel->transform(), a.oilSlick, look.oil, {0, 0.9f, 0});
      break;
    }
    case LevelSpecial::Net: {
      GameObject* net = MeshObject(w, "Net", t, a.net, look.net, {s.x, s.y, s.z});
      auto* box = net->AddComponent<BoxCollider>();
      box->isTrigger = true;
      box->size = {5.5f, 5.0f, 5.5f};
      GameObject* baby =
          MeshObject(w, "BabyWhale", t, a.babyWhale, look.babyWhale, {s.x, s.y, s.z});
      baby->AddComponent<Animator>()->AddClip("Float", [](GameObject& o, float time, float) {
        o.transform().localRotation =
            Quaternion::Euler(std::sin(time * 1.3f) * 4.0f, 0, std::sin(time * 0.9f) * 6.0f);
      });
      break;
    }
  }
}

}  // namespace

void BuildLevelScene(World& w) {
  PaintInterfaceAssetsAhead(w);  // the HUD's pictures are painted while the models are made
  const LevelAssets& a = LoadLevelAssets(w);
  const InterfaceAssets& ui = LoadInterfaceAssets(w);
  // The look is made once per run (the sand's mean colour takes a moment) and kept.
  const Look* look = w.resources.Get<Look>("LevelLook");
  if (!look) look = w.resources.Add("LevelLook", std::make_unique<Look>(MakeLook(w, a)));

  Ocean ocean = BuildOcean(w, a, *look);
  Player player = BuildWhale(w, a);
  // Fish near the whale, where the player sees them, avoid one another in full; the rest at a
  // flat cost each.
  w.Get<Navigation>().SetFocus(player.whale);
  Cameras cameras = BuildCameras(w, player.whale);
  GameObject* mapCamera = cameras.map;
  if (GameObject* main = w.FindWithTag("MainCamera"))
    ocean.seabedDetail->viewer = &main->transform();
  LevelHud hud = BuildLevelHud(w, ui, player.input, mapCamera);
  LevelDialogs dialogs = BuildLevelDialogs(w, ui, hud);
  cameras.map->AddComponent<UiViewport>()->area = hud.mapArea;
  auto* floorPicture = cameras.map->AddComponent<MapFloorPicture>();
  floorPicture->painter = cameras.mapFloor;
  floorPicture->floor = ocean.mapFloor;
  GameObject* sheet = BuildLevelSheet(w, ui, &hud.canvas->transform());
  player.mouth->levelCompleteDialog = dialogs.levelComplete.root;
  dialogs.controls.script->listeners = {player.whale, hud.gameUI};
  player.rescue->timeScript = hud.time;
  player.rescue->gameUI = hud.gameUI;
  player.rescue->levelFailDialog = dialogs.levelFail.root;
  player.rescue->watchVideoDialog = dialogs.watchVideo.root;

  // Won: the showcase camera takes over from the follow camera and the map, and the pause
  // button goes at once, so that nothing pauses the win before the HUD goes.
  cameras.showcase->GetComponent<LevelCompleteCameraOrbitScript>()->levelCompleteDialog =
      dialogs.levelComplete.root;
  auto* showcase = dialogs.levelComplete.root->AddComponent<ShowWith>();
  showcase->show = {cameras.showcase};
  showcase->hide = {cameras.main, cameras.map, &hud.pauseButton->gameObject()};

  GameObject* levels = w.CreateObject("Levels");
  auto* manager = levels->AddComponent<LevelManagerScript>();
  levels->AddComponent<LevelsData>();
  hud.time->levelManager = manager;
  LevelWiring wire{&a, look, &ocean, &hud, player, mapCamera, dialogs.levelComplete.root};
  for (const LevelContent& c : LevelContents()) BuildLevelContent(w, wire, c, &levels->transform());

  manager->sheet = sheet;
  manager->levelText = hud.levelText;
  for (const Sprite* caption : LoadLevelCaptions(w).levelCaptions)
    manager->levelTextImages.push_back(caption);
  manager->objText = hud.objective;
  manager->objDialog = dialogs.objective.root;
  manager->pauseDialog = dialogs.pause.root;
  manager->gameUI = hud.gameUI;
  manager->timeUpImage = hud.timeUp;
  manager->levelFailDialog = dialogs.levelFail.root;
  manager->healtBar = hud.healthBar;

  // "p" saves a numbered picture of the level in the data folder. The developer mover carries
  // the key; it sits on an empty object, so its own W/S/A/D moves nothing the player sees.
  w.CreateObject("Screenshots")->AddComponent<Movement>();
}
