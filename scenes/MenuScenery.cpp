/*
 * Builds two menu backdrops: a 3D patch of sea floor and a flat picture that can fade.
 * BuildMenuScenery hands one MenuScenery through the private builders, and each records in it the
 * objects it made. Meshes and materials are kept in the run's resources by name, so a menu opened
 * again reuses them while its objects are made afresh. Positions come from fixed tables and from
 * sines of a loop index, not from random numbers. Movement is left to the animator clips and
 * scripts attached here.
 */
#include "scenes/MenuScenery.h"

#include <cmath>
#include <memory>
#include <string>

#include "Scripts/MMFishAnimScript.h"
#include "Scripts/MMWhaleAnimationScript.h"
#include "Scripts/MeshCombineScript.h"
#include "assets/LevelAssets.h"
#include "assets/MenuAssets.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneKit.h"

namespace {

using SceneKit::MeshObject;
using SceneKit::SharedMaterial;

// The dunes add at most 0.6 + 0.3 = 0.9 either way, so the sand lies between -5.9 and -4.1.
constexpr float kFloorY = -5;

// Gentle dunes, so the floor catches the light.
float FloorHeight(float x, float z) {
  return 0.6f * std::sin(x * 0.21f + 0.4f) * std::cos(z * 0.17f) +
         0.3f * std::sin(z * 0.5f + x * 0.1f);
}

// A copy of `mesh` with its vertex colours multiplied by `tint`, made once per run: the merged
// scenery draws with one plain material, so each part carries its own colour.
Mesh* Tinted(World& w, const std::string& name, const Mesh& mesh, Color tint) {
  // The lookup goes by name alone: a second call with the same name and another tint gets the
  // first mesh back, so each tint needs a name of its own.
  if (Mesh* m = w.resources.Get<Mesh>(name)) return m;
  auto copy = std::make_unique<Mesh>(mesh);
  copy->name = name;
  // A mesh without vertex colours gets white ones first, so that the multiplication yields exactly
  // the tint. The source mesh stays untouched, and alpha is kept as it was.
  if (copy->colors.empty()) copy->colors.assign(copy->vertices.size(), Color::white());
  for (Color& c : copy->colors) c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a};
  return w.resources.Add(name, std::move(copy));
}

Mesh* Floor(World& w) {
  if (Mesh* m = w.resources.Get<Mesh>("MenuFloor")) return m;
  // Grid cells of 5 units (160 / 32 and 110 / 22) are fine enough for the shortest dune, about
  // 12.6 units long (6.28 / 0.5).
  auto mesh = Primitives::Plane(160, 110, 32, 22);
  // The seabed object stands at z = 30, so adding 30 turns a vertex's own z into world z. Change
  // this offset together with the position in BuildMenuScenery.
  for (Vector3& v : mesh->vertices) v.y = FloorHeight(v.x, v.z + 30);
  for (Vector2& uv : mesh->uv) uv = uv * 14.0f;
  // The plane's normals and bounds date from when it was flat; without fresh ones the dunes would
  // be lit as level ground and the bounds would miss their height.
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  mesh->name = "MenuFloor";
  return w.resources.Add("MenuFloor", std::move(mesh));
}

void BuildLight(World& w, MenuScenery& s) {
  RenderSettings& rs = w.Get<RenderSettings>();
  rs.ambientLight = {0.4f, 0.5f, 0.58f, 1};
  rs.fog = true;
  rs.fogMode = FogMode::ExponentialSquared;
  // By the usual exponential-squared formula, a surface 50 units away keeps exp(-1), about 37% of
  // its colour, and one at the far plane of 150 keeps exp(-9), almost nothing. So the far plane
  // cuts off nothing that could still be seen; thinner fog would need a farther plane.
  rs.fogDensity = 0.02f;
  rs.fogColor = {0.08f, 0.42f, 0.56f, 1};
  rs.fogDeepColor = {0.02f, 0.14f, 0.26f, 1};
  rs.fogSurfaceHeight = 12;
  rs.fogDeepRange = 30;

  s.light = w.CreateObject("Directional Light");
  s.light->transform().SetLocalEulerAngles({55, 20, 0});
  auto* light = s.light->AddComponent<Light>();
  light->color = {0.85f, 0.95f, 1.0f, 1};
  light->intensity = 1.1f;

  GameObject* eye = w.CreateObject("Main Camera");
  eye->tag = "MainCamera";
  eye->transform().localPosition = {0, 1.5f, -14};
  // Aims from the position set just before, so the two lines must stay in this order.
  eye->transform().LookAt({0, -0.8f, 10});
  s.camera = eye->AddComponent<Camera>();
  s.camera->farClipPlane = 150;
  s.camera->backgroundColor = {0.05f, 0.32f, 0.45f, 1};
}

// Rocks and coral on the floor behind the whale and at the sides, in the same places every time.
void BuildRocksAndCoral(World& w, const LevelAssets& a, MenuScenery& s, bool merged) {
  // White, because the colours are already in the vertices; one material for all the parts is what
  // lets them be drawn as a single mesh.
  Material* plain = SharedMaterial(w, "MenuScenery", "Lit", Color::white());
  Mesh* rocks[3];
  for (int i = 0; i < 3; ++i)
    rocks[i] = Tinted(w, "MenuRock" + std::to_string(i), *a.rocks[i], {0.62f, 0.62f, 0.64f, 1});
  Mesh* coral[2] = {Tinted(w, "MenuCoral0", *a.coral[0], {1.0f, 0.45f, 0.5f, 1}),
                    Tinted(w, "MenuCoral1", *a.coral[1], {1.0f, 0.62f, 0.25f, 1})};
  Mesh* weed = Tinted(w, "MenuSeaweed", *a.seaweed, {0.25f, 0.6f, 0.3f, 1});

  // The group sits at the world origin, unrotated and unscaled, as a merge needs.
  s.scenery = w.CreateObject("Scenery");
  // The filter gets no mesh here, so the group itself has nothing to draw until a merge fills it.
  // Without the merge the children go on drawing themselves, and s.merge stays null.
  s.scenery->AddComponent<MeshFilter>();
  s.scenery->AddComponent<MeshRenderer>()->material = plain;
  if (merged) s.merge = s.scenery->AddComponent<MeshCombineScript>();
  Transform* group = &s.scenery->transform();
  auto place = [&](const char* name, Mesh* mesh, float x, float z, float yaw, float scale) {
    const float y = kFloorY + FloorHeight(x, z + 30) - 0.2f;
    MeshObject(w, name, group, mesh, plain, {x, y, z}, Quaternion::Euler({0, yaw, 0}),
               Vector3::one() * scale);
  };
  // A back row, 4 units apart from x = -34 to 34, with sines to break up the regularity. For i =
  // 1, x is -30 + 1.5 * sin(2.3), about -28.9, z is about 22.9, and the scale is 1.05. The depth
  // stays between 16 and 23.
  for (int i = 0; i < 18; ++i) {
    const float x = -34.0f + 4.0f * i + 1.5f * std::sin(i * 2.3f);
    const float z = 16.0f + 7.0f * std::fabs(std::sin(i * 1.7f));
    place("Rock", rocks[i % 3], x, z, 37.0f * i, 0.8f + 0.25f * (i % 4));
  }
  // A nearer row, at depths 9 to 15, so it stands in front of the rocks. Indices 2, 7 and 12
  // become seaweed; of the others, multiples of three take the second coral and the rest the
  // first.
  for (int i = 0; i < 16; ++i) {
    const float x = -28.0f + 3.7f * i + 1.2f * std::cos(i * 1.9f);
    const float z = 9.0f + 6.0f * std::fabs(std::cos(i * 1.3f));
    if (i % 5 == 2)
      place("Seaweed", weed, x, z, 20.0f * i, 1.2f);
    else
      place("Coral", coral[i % 3 == 0 ? 1 : 0], x, z, 53.0f * i, 1.1f + 0.2f * (i % 3));
  }
  // Large rocks framing the view at the sides, near the camera.
  place("Rock", rocks[2], -17, 3, 10, 1.4f);
  place("Rock", rocks[1], 16, 4, 200, 1.3f);
  place("Coral", coral[1], -13, 1, 70, 1.3f);
  place("Coral", coral[0], 13, 1.5f, 150, 1.4f);
}

void BuildWhale(World& w, const LevelAssets& a, MenuScenery& s) {
  s.whale = w.CreateObject("Whale");
  s.whale->transform().localPosition = {2.5f, 0, 4};
  // A yaw of 245 degrees points the forward axis at about (-0.91, 0, -0.42): to the left of the
  // view and partly towards the camera.
  s.whale->transform().SetLocalEulerAngles({0, 245, 0});
  Material* skin = SharedMaterial(w, "WhaleSkin0", "Lit", Color::white());
  skin->mainTexture = a.whaleSkins[0];
  auto* body = s.whale->AddComponent<SkinnedMeshRenderer>();
  body->sharedMesh = a.whale;
  body->material = skin;
  // A slow swim in place, then, once "Float" is set, a gentle floating sway.
  auto* animator = s.whale->AddComponent<Animator>();
  // "Swim" has no condition and is the base; "Float" comes in over it with a 1.5 second blend
  // while its bool is set.
  animator->AddClip("Swim", SkinnedMeshRenderer::WaveClip(0.05f, 1.1f));
  animator->AddClip("Float", SkinnedMeshRenderer::FloatClip(0.025f, 0.35f, 0.2f),
                    Animator::WhileBool("Float"), 1.5f);
  s.whale->AddComponent<MMWhaleAnimationScript>();
}

void BuildFish(World& w, const LevelAssets& a, MenuScenery& s) {
  // Waypoints beyond both edges of the view, at the heights the fish swim at; the fish keep
  // their own depths, so the waypoints' depth does not matter.
  GameObject* right = w.CreateObject("PathRight");
  GameObject* left = w.CreateObject("PathLeft");
  // The right-hand points lie at heights -3, -1, 1 and 3 and the left-hand ones at -2, 0, 2 and 4,
  // while x alternates between 42 and 44 on either side.
  for (int i = 0; i < 4; ++i) {
    const float y = -3.0f + 2.0f * i;
    w.CreateObject("Point" + std::to_string(i), &right->transform())->transform().localPosition = {
        42.0f + 2.0f * (i % 2), y, 10};
    w.CreateObject("Point" + std::to_string(i), &left->transform())->transform().localPosition = {
        -42.0f - 2.0f * (i % 2), y + 1, 10};
  }
  // Set before the fish are made, since each swim script below is given both paths.
  s.pathRight = &right->transform();
  s.pathLeft = &left->transform();

  struct Placement {
    int kind;
    Vector3 at;
    float heading;  // 90 (facing +x) or 270
  };
  const Placement placements[] = {{0, {-8, 1.5f, 4}, 90},    {1, {10, -1.5f, 6}, 270},
                                  {2, {-2, 3, 12}, 270},     {0, {14, 2.5f, 14}, 270},
                                  {1, {-14, -2.5f, 10}, 90}, {2, {6, 0.5f, 3}, 90}};
  int n = 0;
  for (const Placement& p : placements) {
    // The same resource names as FishSkin in PreyFish.cpp, so a change to one of these materials
    // also shows on fish built there.
    Material* skin = SharedMaterial(w, "Fish" + std::to_string(p.kind), "Lit", Color::white());
    skin->mainTexture = a.fishSkins[p.kind];
    GameObject* fish = w.CreateObject("Fish");
    fish->transform().localPosition = p.at;
    fish->transform().SetLocalEulerAngles({0, p.heading, 0});
    GameObject* body = MeshObject(w, "Body", &fish->transform(), a.fish[p.kind], skin, {}, {},
                                  Vector3::one() * 1.8f);
    // A step of 1.3 radians per fish keeps neighbours from swaying in unison.
    const float phase = 1.3f * static_cast<float>(n++);
    // Swings the body 10 degrees to either side about every 0.7 seconds. Only the child turns, so
    // the clip never overwrites the heading of the fish itself. The clip holds a plain pointer to
    // the body, which must live as long as the animator.
    fish->AddComponent<Animator>()->AddClip("Swim", [body, phase](GameObject&, float t, float) {
      body->transform().localRotation = Quaternion::Euler(0, std::sin(t * 9.0f + phase) * 10.0f, 0);
    });
    auto* swim = fish->AddComponent<MMFishAnimScript>();
    swim->pathRight = s.pathRight;
    swim->pathLeft = s.pathLeft;
    s.fish.push_back(fish);
  }
}

}  // namespace

MenuScenery BuildMenuScenery(World& world, bool merged) {
  const LevelAssets& assets = LoadLevelAssets(world);
  MenuScenery s;
  BuildLight(world, s);
  Material* sand = SharedMaterial(world, "MenuSand", "Lit", Color{0.85f, 0.78f, 0.6f, 1});
  sand->mainTexture = assets.sand;
  s.seabed = MeshObject(world, "Seabed", nullptr, Floor(world), sand, {0, kFloorY, 30});
  BuildRocksAndCoral(world, assets, s, merged);
  BuildWhale(world, assets, s);
  BuildFish(world, assets, s);
  return s;
}

SceneBackdrop BuildSceneBackdrop(World& world, Transform* parent) {
  SceneBackdrop b;
  b.sceneBg = SceneKit::UiFill(world, "SceneBg", parent);
  b.sceneBg->GetComponent<RectTransform>()->FillScreen();
  // The first sibling is drawn first, so interface elements added before this call also end up in
  // front of the picture.
  b.sceneBg->transform().SetSiblingIndex(0);
  b.image = SceneKit::AddImage(b.sceneBg, LoadMenuAssets(world).backdrop);
  b.image->raycastTarget = false;
  b.animator = b.sceneBg->AddComponent<Animator>();
  // The clip outlives this function, so it takes a copy of the pointer and not a reference to the
  // local b.
  Image* image = b.image;
  // Alpha follows the blend weight: 1 at weight 0, 0.625 at one half and 0.25 at full weight.
  b.animator->AddClip(
      "FadeOut", [image](GameObject&, float, float weight) { image->color.a = 1 - 0.75f * weight; },
      Animator::WhileBool("FadeOut"), 0.8f);
  return b;
}
