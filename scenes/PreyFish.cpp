/*
 * Builds patrolling fish, from the shared skin up to a whole batch of prey. For each prey fish,
 * PlacePreyFish draws a spot, lays a Route around it and hands both to SwimmingFish, which wires
 * up the collider, agent, patrol script and sway. The caller's Random is advanced by five draws
 * per fish, so the order of the draws is part of the level's layout.
 */
#include "scenes/PreyFish.h"

#include <cmath>
#include <string>

#include "Whale/FishMovementScript.h"
#include "assets/LevelAssets.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "scenes/LevelContents.h"
#include "scenes/SceneKit.h"

using namespace SceneKit;

// The kind indexes the skins directly, so it must be 0 to 2.
Material* FishSkin(World& w, const LevelAssets& a, int kind) {
  Material* skin = SharedMaterial(w, "Fish" + std::to_string(kind), "Lit", Color::white());
  skin->mainTexture = a.fishSkins[kind];
  return skin;
}

Transform* Route(World& w, Transform* parent, Vector3 centre, float radius, int points,
                 float turn) {
  GameObject* route = w.CreateObject("Route", parent);
  for (int i = 0; i < points; ++i) {
    // Angles start at +z and turn towards +x. With three points, turn 0 and radius 6, the offsets
    // in x and z are (0, 6), (5.2, -3) and (-5.2, -3). With no points the loop is skipped and the
    // route is empty.
    float angle = turn + 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
    GameObject* p = w.CreateObject("Point" + std::to_string(i), &route->transform());
    p->transform().localPosition = centre + Vector3{std::sin(angle), 0, std::cos(angle)} * radius;
  }
  return &route->transform();
}

GameObject* SwimmingFish(World& w, const LevelAssets& a, Transform* parent, const std::string& name,
                         const std::string& tag, int kind, Vector3 at, Transform* route,
                         float speed, float phase) {
  GameObject* fish = w.CreateObject(name, parent);
  fish->tag = tag;
  fish->transform().localPosition = at;
  GameObject* body = MeshObject(w, "Body", &fish->transform(), a.fish[kind], FishSkin(w, a, kind));
  // The trigger sits on the root, not on the swaying body, and reaches further (0.9) than the
  // agent's own radius (0.6).
  auto* trigger = fish->AddComponent<SphereCollider>();
  trigger->isTrigger = true;
  trigger->radius = 0.9f;
  auto* agent = fish->AddComponent<NavMeshAgent>();
  agent->speed = speed;
  agent->angularSpeed = 240;
  agent->acceleration = 10;
  agent->radius = 0.6f;
  fish->AddComponent<FishMovementScript>()->path = route;
  fish->AddComponent<Animator>()->AddClip("Swim", [body, phase](GameObject&, float t, float) {
    body->transform().localRotation = Quaternion::Euler(0, std::sin(t * 9.0f + phase) * 10.0f, 0);
  });
  return fish;
}

void PlacePreyFish(World& w, Transform* level, int count, Random& place, int first) {
  const LevelAssets& a = LoadLevelAssets(w);
  for (int i = first; i < first + count; ++i) {
    // Braces evaluate from left to right, so x is always drawn before z. The spot is both the
    // centre of the loop and where the fish starts.
    Vector3 at{place.Range(-45.0f, 45.0f), kPreyDepth, place.Range(-42.0f, 50.0f)};
    // Drawn one by one, turn before radius, so that every compiler places the prey the same.
    float turn = place.Range(0.0f, 6.28f), radius = place.Range(4.0f, 8.0f);
    Transform* route = Route(w, level, at, radius, 3, turn);
    // Speed is the only draw among these arguments, whose order of evaluation C++ leaves open; a
    // second one here could make layouts differ. With first = 10 and count = 3, the kinds are 1,
    // 2, 0 and the phases 10, 11, 12.
    SwimmingFish(w, a, level, "Fish", "Fish", i % 3, at, route, place.Range(2.0f, 3.0f),
                 static_cast<float>(i));
  }
}
