// A small world for physics tests: objects with bodies and colliders, stepped in whole fixed
// steps, and a floor made of triangles.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

struct PhysicsFixture : ::testing::Test {
  World world;
  PhysicsFixture() { world.log.echo = false; }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Frame(Time::fixedDeltaTime);
  }

  GameObject* Ball(Vector3 at, float radius = 0.5f, bool gravity = false) {
    GameObject* o = world.CreateObject("Ball");
    o->transform().localPosition = at;
    o->AddComponent<SphereCollider>()->radius = radius;
    o->AddComponent<Rigidbody>()->useGravity = gravity;
    return o;
  }

  // A pile of 30 mixed bodies dropped onto a box floor, for runs that must repeat exactly.
  static void Make(World& w) {
    GameObject* floor = w.CreateObject("Floor");
    floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
    floor->transform().localPosition = {0, -0.5f, 0};
    for (int i = 0; i < 30; ++i) {
      GameObject* o = w.CreateObject("Body");
      o->transform().localPosition = {w.random.Range(-2.0f, 2.0f), 1.0f + i * 0.7f,
                                      w.random.Range(-2.0f, 2.0f)};
      o->transform().SetEulerAngles({0, w.random.Range(0.0f, 360.0f), 0});
      if (i % 2)
        o->AddComponent<BoxCollider>()->size = {0.8f, 0.5f, 1.2f};
      else
        o->AddComponent<SphereCollider>()->radius = 0.4f;
      o->AddComponent<Rigidbody>();
    }
  }

  // A square floor of 2 * n * n triangles at height y, `half` metres from the centre each way.
  GameObject* Floor(float y = 0, float half = 10, int n = 8) {
    GameObject* o = world.CreateObject("Floor");
    std::vector<Vector3> v;
    std::vector<int> t;
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i)
        v.push_back({-half + 2 * half * i / n, y, -half + 2 * half * j / n});
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
        t.insert(t.end(), {a, c, b, b, c, d});
      }
    o->AddComponent<MeshCollider>()->SetMesh(std::move(v), std::move(t));
    return o;
  }
};
