// The running game: the scene tree, the frame loop, time, random numbers, the log, scenes,
// object templates and the engine's subsystems. One World per run (tests make their own).
//
// The frame, in this order (Frame):
//   1. time advances; input is read and pointer events are routed (Subsystem::PreUpdate);
//   2. Start of components that became enabled since the last frame;
//   3. zero or more fixed steps of 0.02 s on scaled time: FixedUpdate, then the physics step
//      and its trigger callbacks (Subsystem::FixedStep);
//   4. Update;
//   5. navigation agents and animators (Subsystem::PostUpdate);
//   6. timed sequences resume, delayed calls and delayed destroys fall due;
//   7. tweens advance (Subsystem::Animate);
//   8. LateUpdate;
//   9. drawing and sound (Subsystem::Render);
//  10. end of frame: destroyed objects are removed, then a requested scene load happens; once a
//      second, much freed memory goes back to the system (FreedMemory.h).
//
// Life cycle of a component: Awake once, when its object is first active in the hierarchy;
// OnEnable after Awake and every time object and component become active and enabled again;
// OnDisable mirrors it; Start once, before its first FixedUpdate/Update; OnDestroy when its
// object is removed (only if Awake ran). Objects built inside a build scope (a scene, an
// object template, World::Build in tests) get their Awake/OnEnable when the scope closes, so
// that the builder can wire fields and references first.
//
// Iteration is safe against change: objects created during a phase take part from the next
// phase that starts after they became enabled, deactivated ones are skipped at once, and
// removal always waits for the end of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Event.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/core/Subsystem.h"
#include "platform/core/Time.h"

class World {
 public:
  explicit World(uint64_t seed = 1);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  Time time;
  // The size of the screen drawn on; the window keeps it up to date.
  Screen screen;
  Random random;
  Log log;
  // The app around the game: data folder, URLs, quitting.
  Application application;
  // Assets shared by every scene of the run; destroyed after the objects and subsystems.
  Resources resources;

  // ---- objects
  // A new active object at the origin, a root or the last child of `parent`.
  GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
  // Removes the object and its children at the end of this frame, or after `seconds` of scaled
  // time. Destroying twice is harmless.
  void Destroy(GameObject* object, float seconds = 0);
  // Keeps a root object (and its children) across scene loads.
  void DontDestroyOnLoad(GameObject* object);
  // First object active in the hierarchy with that name / tag, in hierarchy order.
  GameObject* Find(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    VisitActive([&](GameObject& o) {
      if (!found) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    VisitActive([&](GameObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // The object with that id, if it still exists.
  GameObject* FindById(uint64_t id) const;
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Visits every object in hierarchy order, inactive ones included, until `fn` returns false.
  void VisitAll(const std::function<bool(GameObject&)>& fn) const;
  // Visits objects active in the hierarchy, in hierarchy order, until `fn` returns false.
  void VisitActive(const std::function<bool(GameObject&)>& fn) const;

  // ---- building
  // Defers Awake/OnEnable of everything created or activated inside `build` until it returns.
  void Build(const std::function<void()>& build);
  bool building() const { return building_ > 0; }

  // ---- object templates ("Prefabs/…")
  using PrefabBuilder = std::function<GameObject*(World&)>;
  void RegisterPrefab(const std::string& path, PrefabBuilder builder);
  bool HasPrefab(const std::string& path) const { return prefabs_.count(path) != 0; }
  // Builds a new instance; nullptr (and a log line) for an unknown path.
  GameObject* Instantiate(const std::string& path);
  GameObject* Instantiate(const std::string& path, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);

  // ---- scenes
  using SceneBuilder = std::function<void(World&)>;
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
  // Loads at the end of the current frame (at once when called between frames is not wanted:
  // use LoadSceneNow). An unknown name is logged and ignored.
  void LoadScene(const std::string& name);
  // Loads immediately; for the app's start and automation, never from inside a frame.
  void LoadSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  // Raised with the scene's name once each load has built the scene. A listener tied to a scene
  // object goes with that object's scene; one tied to a persistent object stays.
  Event<World, const std::string&> sceneLoaded;

  // ---- subsystems
  // The subsystem of type T, created (T(World&)) on first use.
  template <class T>
  T& Get() {
    if (T* t = TryGet<T>()) return *t;
    return Install(std::make_unique<T>(*this));
  }
  template <class T>
  T* TryGet() const {
    auto it = subsystemIndex_.find(std::type_index(typeid(T)));
    return it == subsystemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }
  // Installs a prepared subsystem (for example stored settings opened on a given file),
  // replacing an existing one of the same type in its place in the order.
  template <class T>
  T& Install(std::unique_ptr<T> subsystem) {
    T& ref = *subsystem;
    InstallErased(std::type_index(typeid(T)), std::move(subsystem));
    return ref;
  }

  // ---- the frame
  // Runs one frame of `realSeconds` of real time.
  void Frame(double realSeconds);
  bool inFrame() const { return inFrame_; }
  // Tells every enabled component that the app went to the background (true) or came back.
  void BroadcastApplicationPause(bool paused);
  bool inFixedStep() const { return inFixedStep_; }
  // Timed sequences still running, for tests and benchmarks.
  size_t coroutineCount() const;

 private:
  // Components and objects report their changes and reach sequences and delayed calls through
  // the members below; Transform also reorders the roots for SetSiblingIndex.
  friend class Component;
  friend class GameObject;
  friend class Transform;

  CoroutineId StartCoroutine(Component& owner, Coroutine routine);
  void StopCoroutine(CoroutineId id);
  void StopCoroutines(Component& owner);
  void Invoke(Component& owner, const std::string& method, float seconds);
  void CancelInvoke(Component& owner, const std::string& method);
  bool IsInvoking(const Component& owner, const std::string& method) const;
  // A component was attached, enabled or disabled.
  void ComponentChanged(Component& component);
  // The object may have become active or inactive in the hierarchy (its flag or its parent).
  void ActiveChanged(GameObject& object);
  // Moves the owning pointer of `object` from its current place to `newParent` (or the roots).
  void Reparent(GameObject& object, GameObject* newParent);

  struct CoroutineEntry {
    Coroutine::Handle handle;
    Component* owner;
    CoroutineId id;
    bool stopped;
    bool running;  // inside resume(): a stop only marks it, the frame goes after it returns
  };
  struct PendingInvoke {
    Component* owner;
    std::string method;
    double due;
    int frame;
    bool dead;
  };
  struct PendingDestroy {
    uint64_t id;
    double due;
  };

  void InstallErased(std::type_index type, std::unique_ptr<Subsystem> subsystem);
  // Brings `only` (or, when null, every component of `object`'s subtree) in line with its
  // active and enabled state now, or when the build scope closes while one is open.
  void Reconcile(GameObject& object, Component* only);
  void ReconcileComponent(Component& c);
  void ReconcileTree(GameObject& root);
  GameObject* FindActive(const std::function<bool(const GameObject&)>& match) const;
  // Builds the template at `path` inside a build scope and lets `place` position it; nullptr
  // with a log line for an unknown path.
  GameObject* BuildTemplate(const std::string& path, const std::function<void(GameObject&)>& place);
  // Whether a scene of that name is registered; logs when it is not.
  bool CheckScene(const std::string& name);
  void CloseBuild();
  void RunStarts();
  void RunSequences();
  void EndOfFrame();
  void DestroyNow(GameObject& object);
  void DoLoadScene(std::string name);
  void AddLive(Component& c);
  void RemoveLive(Component& c);
  void CompactLive();
  void ResumeEntry(size_t index);
  void FinishEntry(CoroutineEntry& e);
  template <class F>
  void ForEachLive(F&& f);

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::unordered_map<uint64_t, GameObject*> byId_;
  uint64_t nextId_ = 1;

  std::vector<Component*> live_;
  size_t liveHoles_ = 0;
  std::vector<Component*> pendingStart_;

  std::vector<CoroutineEntry> coroutines_;
  CoroutineId nextCoroutineId_ = 1;
  size_t finishedCoroutines_ = 0;  // entries waiting to be removed
  std::vector<PendingInvoke> invokes_;
  std::vector<PendingDestroy> delayedDestroys_;
  std::vector<uint64_t> destroyQueue_;

  int building_ = 0;
  std::vector<uint64_t> dirty_;

  std::unordered_map<std::string, PrefabBuilder> prefabs_;
  std::unordered_map<std::string, SceneBuilder> scenes_;
  std::string sceneName_;
  std::string pendingScene_;
  bool loadPending_ = false;

  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::unordered_map<std::type_index, Subsystem*> subsystemIndex_;

  double fixedAccumulator_ = 0;
  double nextMemoryCheck_ = 0;  // unscaled time of the next look at the heaps' freed memory
  FreedMemory least_;           // since the last return
  bool inFrame_ = false;
  bool inFixedStep_ = false;
  bool tearingDown_ = false;
};
