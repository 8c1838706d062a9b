// The object template "Prefabs/Blood": the burst of red drops where the whale bites a fish. It
// spreads and fades over 0.8 s and is gone after 0.9 s.
#include <vector>

#include "assets/LevelAssets.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

using namespace SceneKit;

GameObject* BuildBloodTemplate(World& world) {
  Mesh* dropMesh = LoadLevelAssets(world).coin;
  Material* blood = SharedMaterial(world, "Blood", "Unlit", Color{0.7f, 0.05f, 0.05f, 0.8f});
  GameObject* burst = world.CreateObject("Blood");
  std::vector<Transform*> drops;
  for (int i = 0; i < 6; ++i) {
    Vector3 dir = world.random.insideUnitSphere();
    GameObject* d = MeshObject(world, "Drop", &burst->transform(), dropMesh, blood, dir * 0.3f, {},
                               {0.25f, 0.25f, 0.25f});
    drops.push_back(&d->transform());
  }
  burst->AddComponent<Animator>()->AddClip("Spread", [drops](GameObject&, float t, float) {
    float grow = 1.0f + t * 4.0f;
    float fade = t < 0.8f ? 1.0f - t / 0.8f : 0.0f;
    for (Transform* d : drops) d->localScale = Vector3{0.3f, 0.3f, 0.3f} * (grow * fade);
  });
  world.Destroy(burst, 0.9f);
  return burst;
}
