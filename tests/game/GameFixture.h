// Scene tests of level play: a headless world with fresh game state and an in-memory store,
// frames of 1/60 s, and helpers that build the few objects a fixture scene needs and drive
// keys, taps and trigger contacts through the same paths a player's input takes.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameState/Constansts.h"
#include "Scripts/CollisionDetectionScript.h"
#include "Scripts/LevelScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"
#include "platform/ui/UiSystem.h"

struct GameFixture : ::testing::Test {
  World world;
  Input& input = world.Get<Input>();
  Prefs& prefs = world.Get<Prefs>();

  GameFixture() {
    world.log.echo = false;
    Constansts::Reset();
  }
  ~GameFixture() override { Constansts::Reset(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
  }
  // Whole frames covering `seconds` of real time.
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

  // Removes every object and starts the game state afresh, as leaving the scene would; the
  // store and the audio log are kept.
  void ClearScene() {
    RemoveRoots(true);
    Constansts::Reset();
  }
  // Removes every object that is not persistent, as loading the next scene would; the game
  // state is kept.
  void NextScene() { RemoveRoots(false); }

  // The back key, or any other: down in the next frame, up in the one after.
  void PressKey(const std::string& name) {
    input.QueueKeyDown(name);
    Frames(1);
    input.QueueKeyUp(name);
    Frames(1);
  }

  GameObject* Object(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    GameObject* o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
    o->SetActive(active);
    return o;
  }
  Text* Label(const std::string& name, GameObject* parent = nullptr) {
    return Object(name, parent)->AddComponent<Text>();
  }

  // A short silent clip named `name`, kept by the world's resources.
  AudioClip* Clip(const std::string& name) {
    return world.resources.Add(
        name, AudioClip::FromSamples(name, std::vector<float>(800, 0.0f), 8000, 1));
  }
  AudioSource* Source(GameObject* on, AudioClip* clip = nullptr) {
    auto* s = on->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = clip;
    return s;
  }
  // How often a clip of that name has been played so far.
  int PlayCount(const std::string& clip) {
    int n = 0;
    for (const auto& p : world.Get<AudioSystem>().played()) n += p.clip == clip;
    return n;
  }

  // ---- the interface: a canvas, buttons bound to handlers, and taps as a finger makes them
  GameObject* CanvasObject() {
    if (!canvas_) canvas_ = Object("Canvas")->AddComponent<Canvas>();
    return &canvas_->gameObject();
  }
  // An element with a picture that catches the pointer, centred at `position` (canvas units
  // from its parent's centre).
  GameObject* Panel(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                    bool active = true) {
    GameObject* o = Object(name, parent ? parent : CanvasObject(), active);
    o->AddComponent<RectTransform>()->sizeDelta = size;
    o->transform().localPosition = {position.x, position.y, 0};
    o->AddComponent<Image>();
    return o;
  }
  Button* MakeButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                     Component* target, const std::string& method, bool active = true) {
    Button* b = Panel(name, parent, position, size, active)->AddComponent<Button>();
    b->onClick.AddListener(target, method);
    return b;
  }
  // A finger down and up at a point of the screen (pixels, origin bottom left).
  void TapAt(Vector2 screen) {
    input.QueuePointerDown(0, screen);
    Frames(1);
    input.QueuePointerUp(0, screen);
    Frames(1);
  }
  // Presses and releases the pointer on the visible button bound to `handler`; false (with the
  // reason as a test failure) when no such button can be hit.
  bool Tap(const std::string& handler) {
    Vector2 point;
    std::string error;
    if (!FindClickTarget(world, handler, point, error)) {
      ADD_FAILURE() << error;
      return false;
    }
    TapAt(point);
    return true;
  }

  // ---- trigger contacts
  // A whale-sized kinematic body with a trigger volume, as the player whale has.
  GameObject* TriggerBody(const std::string& name, Vector3 at, float radius = 2) {
    GameObject* o = Object(name);
    o->transform().localPosition = at;
    auto* body = o->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* volume = o->AddComponent<SphereCollider>();
    volume->radius = radius;
    volume->isTrigger = true;
    return o;
  }
  // A static object with a small solid collider (a fish, a coin, the chest), `at` far away.
  GameObject* Thing(const std::string& name, const std::string& tag = "Untagged",
                    Vector3 at = {100, 0, 0}, GameObject* parent = nullptr) {
    GameObject* o = Object(name, parent);
    o->tag = tag;
    o->transform().SetPosition(at);
    o->AddComponent<SphereCollider>()->radius = 0.3f;
    return o;
  }
  // Moves `thing` to `place` and runs frames until a physics step has seen it there.
  void MoveTo(GameObject* thing, Vector3 place) {
    thing->transform().SetPosition(place);
    Frames(2);  // frames of 1/60 s hold a fixed step of 0.02 s in every two
  }

 private:
  void RemoveRoots(bool persistentToo) {
    std::vector<GameObject*> roots;
    for (auto& r : world.roots())
      if (persistentToo || !r->persistent()) roots.push_back(r.get());
    for (GameObject* r : roots) world.Destroy(r);
    Frames(1);
    canvas_ = nullptr;
  }

  Canvas* canvas_ = nullptr;
};

// Counts how often its object has been switched on (labels re-enabled on each count).
class EnableCounter : public Component {
 public:
  int enables = 0;
  void OnEnable() override { ++enables; }
};

// One level's objective (tagged "Level") with its HUD bars, and the player whale: a kinematic
// body with a trigger volume at the origin, its CollisionDetectionScript and audio source.
// Things are eaten or touched by moving them into the volume, so every contact is a real one.
struct LevelPlayScene : GameFixture {
  LevelScript* level = nullptr;
  CollisionDetectionScript* collisions = nullptr;
  GameObject *whale = nullptr, *completeDialog = nullptr, *fishBar = nullptr, *coinsBar = nullptr,
             *envFish = nullptr, *detector = nullptr, *mapCamera = nullptr;
  EnableCounter *fishLabelEnables = nullptr, *coinsLabelEnables = nullptr;

  // Builds the scene for `levelNum`; `configure` sets the level's flags and targets before it
  // wakes. The first frame runs, so both components have started.
  void Build(int levelNum, const std::function<void(LevelScript&)>& configure) {
    Constansts::levelNum = levelNum;
    world.RegisterPrefab("Prefabs/Blood", [](World& w) { return w.CreateObject("Blood"); });
    world.Build([&] {
      GameObject* hud = Object("GameUI");
      fishBar = Object("FishBar", hud, false);
      coinsBar = Object("CoinsBar", hud, false);
      coinsBar->transform().localPosition = {30, 100, 5};
      fishBar->transform().localPosition = {30, 160, 0};
      envFish = Object("EnvFish");
      detector = Object("WhaleFishDetector");
      mapCamera = Object("MapCamera", nullptr, false);
      completeDialog = Object("LevelCompleteDialog", nullptr, false);

      GameObject* content = Object("Level1");
      content->tag = "Level";
      level = content->AddComponent<LevelScript>();
      level->fishBar = fishBar;
      level->fishText = Label("FishText", fishBar);
      fishLabelEnables = level->fishText->gameObject().AddComponent<EnableCounter>();
      level->coinsBar = coinsBar;
      level->coinsText = Label("CoinsText", coinsBar);
      coinsLabelEnables = level->coinsText->gameObject().AddComponent<EnableCounter>();
      level->envFish = envFish;
      level->whaleFishDetector = detector;
      level->mapCamera = mapCamera;
      level->levelCompleteDialog = completeDialog;
      configure(*level);

      whale = TriggerBody("Whale", Vector3::zero());
      collisions = whale->AddComponent<CollisionDetectionScript>();
      collisions->bloodParticles = "Prefabs/Blood";
      collisions->fishEatAudio = Clip("FishEat");
      collisions->coinAudio = Clip("Coin");
      collisions->barrelAudio = Clip("Barrel");
      collisions->_audioSource = Source(whale);
      collisions->levelCompleteDialog = completeDialog;
    });
    Frames(1);
  }

  // A prey fish or coin brought into the whale's mouth.
  void Eat(const std::string& name, const std::string& tag) {
    MoveTo(Thing(name, tag), Vector3::zero());
  }
  int CountObjects(const std::string& name) const {
    int n = 0;
    world.VisitAll([&](GameObject& o) {
      n += o.name == name && !o.destroyPending();
      return true;
    });
    return n;
  }
};
