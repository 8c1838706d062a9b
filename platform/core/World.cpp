/*
 * Owns the tree of scene objects and the subsystems, and drives both through each frame, along
 * with timed sequences, delayed calls, templates and scene loads. Changes to objects and
 * components funnel into Reconcile, which fires Awake, OnEnable and OnDisable at once, or after
 * the outermost Build has ended. Live components sit in live_, which the frame passes walk.
 * Destruction and scene loads asked for during a frame are queued and carried out in EndOfFrame,
 * so pointers stay good while the passes run. Queues that outlast a callback hold ids rather than
 * pointers where the object may vanish first.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/FreedMemory.h"

namespace {
// Slack for comparing accumulated frame times with a wait's end: sums of 1/60 s are not exact.
constexpr double kTimeSlack = 1e-6;
// How often the heaps are looked at, and by how much the memory lying free in them, or the
// resident memory, must have grown since the last return for another to be worth its
// millisecond.
constexpr double kMemoryCheckSeconds = 1;
constexpr size_t kGrowth = 1 << 20;
}  // namespace

World::World(uint64_t seed) : random(seed) {}

// DestroyNow takes the object out of roots_, which is what ends the loop. Working on back() until
// the list is empty also catches roots that a callback creates meanwhile.
World::~World() {
  tearingDown_ = true;
  while (!roots_.empty()) DestroyNow(*roots_.back());
  // Frames are destroyed directly, not through FinishEntry, which would write to an owner that is
  // already freed.
  for (CoroutineEntry& e : coroutines_)
    if (e.handle) e.handle.destroy();
  coroutines_.clear();
  // Subsystems last, newest first: older ones (input, physics) may be used by newer ones.
  while (!subsystems_.empty()) subsystems_.pop_back();
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(const std::string& name, Transform* parent) {
  // Ids come from a counter that only rises, so the id of a destroyed object finds nothing later
  // instead of finding a newer object.
  auto owned = std::make_unique<GameObject>(*this, name, nextId_++);
  GameObject* raw = owned.get();
  byId_[raw->id()] = raw;
  if (parent) {
    GameObject& p = parent->gameObject();
    raw->parent_ = &p;
    raw->activeInHierarchy_ = p.activeInHierarchy();
    p.children_.push_back(std::move(owned));
  } else {
    roots_.push_back(std::move(owned));
  }
  // Inside a Build no callbacks run yet; the id is noted so that CloseBuild brings the new object
  // to life.
  if (building_ > 0) dirty_.push_back(raw->id());
  return raw;
}

// Without a delay the object is only queued and can still be found until EndOfFrame;
// destroyPending_ keeps it from being queued twice. A delay counts scaled time: with 2 seconds
// asked for at time 10, RunSequences queues the object once time reaches 12, and the same frame
// frees it. The id is stored, so an object that goes away earlier does no harm.
void World::Destroy(GameObject* object, float seconds) {
  if (!object) return;
  if (seconds > 0) {
    delayedDestroys_.push_back({object->id(), time.time + seconds});
    return;
  }
  if (object->destroyPending_) return;
  object->destroyPending_ = true;
  destroyQueue_.push_back(object->id());
}

// A scene load looks at persistent_ on roots only, so the object must become a root first. Its
// children stay with it.
void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->parent()) object->transform().SetParent(nullptr);
  object->persistent_ = true;
}

GameObject* World::FindById(uint64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

// Depth first, parents before children, until fn returns false. Pushing in reverse makes the first
// sibling pop first: root A with children B and C, then root D, are visited as A, B, C, D. The
// stack holds plain pointers, so fn may call Destroy, which is deferred, but must not free objects
// directly.
void World::VisitAll(const std::function<bool(GameObject&)>& fn) const {
  std::vector<GameObject*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!fn(*o)) return;
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      stack.push_back(it->get());
  }
}

// An inactive object is not pushed, which leaves out everything below it as well.
void World::VisitActive(const std::function<bool(GameObject&)>& fn) const {
  std::vector<GameObject*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
    if ((*it)->activeInHierarchy_) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!fn(*o)) return;
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      if ((*it)->activeInHierarchy_) stack.push_back(it->get());
  }
}

// Gives the first match in VisitActive's order, or nullptr. Inactive objects are not found, but
// one waiting in the destroy queue still is.
GameObject* World::FindActive(const std::function<bool(const GameObject&)>& match) const {
  GameObject* found = nullptr;
  VisitActive([&](GameObject& o) {
    if (match(o)) found = &o;
    return found == nullptr;
  });
  return found;
}

GameObject* World::Find(const std::string& name) const {
  return FindActive([&](const GameObject& o) { return o.name == name; });
}

GameObject* World::FindWithTag(const std::string& tag) const {
  return FindActive([&](const GameObject& o) { return o.tag == tag; });
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  VisitActive([&](GameObject& o) {
    if (o.tag == tag) out.push_back(&o);
    return true;
  });
  return out;
}

// Moves the owning pointer from one list to the other, so the object's address does not change.
// newParent must not be the object itself or lie below it: the subtree would then own itself and
// no longer hang from roots_.
void World::Reparent(GameObject& object, GameObject* newParent) {
  auto& from = object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &object; });
  if (it == from.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  object.parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(owned));
    // The mark counts only for roots, so an object put under a parent shares that parent's fate at
    // the next scene load.
    object.persistent_ = false;
  } else {
    roots_.push_back(std::move(owned));
  }
  // Callbacks are due only when the move really changes the active state, such as from an active
  // parent to an inactive one.
  bool before = object.activeInHierarchy_;
  object.RefreshActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
  if (before != object.activeInHierarchy_) ActiveChanged(object);
}

// ---------------------------------------------------------------- life cycle

void World::ComponentChanged(Component& c) {
  Reconcile(*c.gameObject_, &c);
}

void World::ActiveChanged(GameObject& object) {
  Reconcile(object, nullptr);
}

// While a Build is open just the id is kept, and the whole subtree is reconciled later. Otherwise
// a component change touches that component alone, and a change of active state touches the whole
// subtree.
void World::Reconcile(GameObject& object, Component* only) {
  if (building_ > 0)
    dirty_.push_back(object.id());
  else if (only)
    ReconcileComponent(*only);
  else
    ReconcileTree(object);
}

// Compares what the component should be with what it is and fires the callbacks in between. Each
// flag is set before its callback, so a callback that leads back here does not fire twice. Awake
// needs only an active object, even if the component is disabled.
void World::ReconcileComponent(Component& c) {
  GameObject& o = *c.gameObject_;
  if (o.activeInHierarchy_ && !c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Read after Awake, which may have disabled the component or deactivated its object.
  bool shouldLive = o.activeInHierarchy_ && c.enabled_;
  if (shouldLive && !c.live_) {
    c.live_ = true;
    AddLive(c);
    // startQueued_ keeps a component that is switched off and on before its Start from being
    // queued twice.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStart_.push_back(&c);
    }
    c.OnEnable();
  } else if (!shouldLive && c.live_) {
    c.live_ = false;
    RemoveLive(c);
    c.OnDisable();
  }
  // Disabling only the component leaves its sequences running; they stop when the object becomes
  // inactive.
  if (!o.activeInHierarchy_ && c.coroutines_ > 0) StopCoroutines(c);
}

void World::ReconcileTree(GameObject& root) {
  // Snapshot first: callbacks may restructure the tree.
  std::vector<uint64_t> ids;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    ids.push_back(o->id());
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  // An object destroyed by an earlier callback is no longer found and is skipped. The component
  // count is read again on each turn, so components added by a callback are reached too.
  for (uint64_t id : ids) {
    GameObject* o = FindById(id);
    if (!o) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) ReconcileComponent(*o->components_[i]);
  }
}

void World::Build(const std::function<void()>& build) {
  ++building_;
  build();
  CloseBuild();
}

// Only the outermost Build reconciles. The list is swapped out first, so a Build opened by a
// callback starts with its own. An id may occur several times, for instance after creation and
// again after a component change; the later pass finds awoken_ and live_ already set and fires
// nothing new.
void World::CloseBuild() {
  if (--building_ > 0) return;
  std::vector<uint64_t> dirty;
  dirty.swap(dirty_);
  // Reconcile each touched subtree once, outermost first, in the order they were touched.
  for (uint64_t id : dirty) {
    GameObject* o = FindById(id);
    if (o) ReconcileTree(*o);
  }
}

void World::AddLive(Component& c) {
  c.liveSlot_ = live_.size();
  live_.push_back(&c);
}

// The slot is emptied, not erased, so that a pass over live_ in progress neither skips nor repeats
// a component.
void World::RemoveLive(Component& c) {
  if (c.liveSlot_ < live_.size() && live_[c.liveSlot_] == &c) {
    live_[c.liveSlot_] = nullptr;
    ++liveHoles_;
  }
}

// Closes the holes in order and updates each slot number: [A, empty, B] becomes [A, B] and B's
// slot goes from 2 to 1. Must not run during a pass over live_, whose index would then point at
// the wrong component.
void World::CompactLive() {
  if (liveHoles_ == 0) return;
  size_t out = 0;
  for (size_t i = 0; i < live_.size(); ++i) {
    if (!live_[i]) continue;
    live_[i]->liveSlot_ = out;
    live_[out++] = live_[i];
  }
  live_.resize(out);
  liveHoles_ = 0;
}

template <class F>
void World::ForEachLive(F&& f) {
  // The count is fixed at the start, so components that go live during the pass wait for the next
  // one. Access is by index because appending can move the vector's storage. Those whose Start has
  // not run are passed over.
  size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (c && c->started_) f(*c);
  }
}

void World::RunStarts() {
  // Components queued by a Start land in the emptied pendingStart_ and get theirs next frame. One
  // that is not live now is dropped without started_, so enabling it again queues it again.
  std::vector<Component*> pending;
  pending.swap(pendingStart_);
  for (Component* c : pending) {
    c->startQueued_ = false;
    if (!c->live_ || c->started_) continue;
    c->started_ = true;
    c->Start();
  }
}

// ---------------------------------------------------------------- the frame

void World::Frame(double realSeconds) {
  inFrame_ = true;
  // The cap applies before timeScale and not to unscaled time: a 0.5 s frame at timeScale 2 gives
  // a deltaTime of about 0.667 and an unscaledDeltaTime of 0.5.
  double capped = std::min(realSeconds, static_cast<double>(Time::maxDeltaTime));
  double scaled = capped * time.timeScale;
  time.unscaledDeltaTime = static_cast<float>(realSeconds);
  time.deltaTime = static_cast<float>(scaled);
  time.time += scaled;
  time.unscaledTime += realSeconds;
  ++time.frameCount;

  // The size is read on every turn because a hook may create a further subsystem on first use.
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->PreUpdate();
  RunStarts();

  // Left-over time carries to the next frame. At 60 frames a second the first frame gathers 0.0167
  // and runs no step; the second reaches 0.0333, runs one and keeps 0.0133. Six frames make five
  // steps. The small slack keeps rounding from pushing a due step into the next frame.
  fixedAccumulator_ += scaled;
  while (fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    time.fixedTime += Time::fixedDeltaTime;
    // Components read time.deltaTime in FixedUpdate as well, so it holds the fixed step there and
    // is put back for Update.
    float frameDelta = time.deltaTime;
    time.deltaTime = Time::fixedDeltaTime;
    inFixedStep_ = true;
    ForEachLive([](Component& c) { c.FixedUpdate(); });
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->FixedStep(Time::fixedDeltaTime);
    inFixedStep_ = false;
    time.deltaTime = frameDelta;
  }

  ForEachLive([](Component& c) { c.Update(); });
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->PostUpdate();
  RunSequences();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Animate();
  ForEachLive([](Component& c) { c.LateUpdate(); });
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Render();
  EndOfFrame();
  inFrame_ = false;
}

// Unlike ForEachLive, this also reaches components whose Start has not run, and those that go live
// during the call.
void World::BroadcastApplicationPause(bool paused) {
  for (size_t i = 0; i < live_.size(); ++i)
    if (Component* c = live_[i]) c->OnApplicationPause(paused);
}

void World::EndOfFrame() {
  // Repeats because an OnDestroy may queue more objects. If a parent and its child are both
  // queued, freeing the parent frees the child, whose id then finds nothing.
  while (!destroyQueue_.empty()) {
    std::vector<uint64_t> queue;
    queue.swap(destroyQueue_);
    for (uint64_t id : queue)
      if (GameObject* o = FindById(id)) DestroyNow(*o);
  }
  if (loadPending_) {
    // Cleared before loading, so a request made while the new scene is built survives and is
    // served at the end of the next frame.
    loadPending_ = false;
    DoLoadScene(pendingScene_);
  }
  CompactLive();
  // Once a second: when more lies free in the heaps, or more is resident, than after the last
  // return (or the least since), the freed part goes back to the system.
  if (time.unscaledTime >= nextMemoryCheck_) {
    nextMemoryCheck_ = time.unscaledTime + kMemoryCheckSeconds;
    const FreedMemory now = FreedMemory::Now();
    if (now.free > least_.free + kGrowth || now.resident > least_.resident + kGrowth) {
      ReturnFreedMemory();
      // Measured again after the return: memory that could not be given back becomes the new
      // baseline and does not trigger another return every second.
      least_ = FreedMemory::Now();
    } else {
      least_ = {std::min(least_.free, now.free), std::min(least_.resident, now.resident)};
    }
  }
}

// ---------------------------------------------------------------- destruction

void World::DestroyNow(GameObject& object) {
  // Works in rounds over the whole subtree: first OnDisable and the cancelling of timed work, then
  // OnDestroy, then the subsystems' notice, and only then the freeing. Every object of the subtree
  // therefore still exists while its callbacks run.
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Marks descendants too, so that Destroy ignores them and StartCoroutine refuses them from
    // here on.
    o->destroyPending_ = true;
    subtree.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) {
      if (c->live_) {
        c->live_ = false;
        RemoveLive(*c);
        c->OnDisable();
      }
      StopCoroutines(*c);
      if (c->invokes_ > 0) CancelInvoke(*c, "");
      // pendingStart_ holds plain pointers, so the component must leave it before it is freed.
      if (c->startQueued_) {
        pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), c.get()),
                            pendingStart_.end());
        c->startQueued_ = false;
      }
    }
  }
  for (GameObject* o : subtree)
    for (auto& c : o->components_)
      if (c->awoken_) c->OnDestroy();
  for (GameObject* o : subtree) {
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->ObjectDestroyed(*o);
    byId_.erase(o->id());
  }
  auto& list = object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
  if (it != list.end()) {
    // Taken out of the list first, so the list is already in order when the object's destructor
    // runs at the end of this block.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    list.erase(it);
  }
}

// ---------------------------------------------------------------- timed sequences

CoroutineId World::StartCoroutine(Component& owner, Coroutine routine) {
  // From here the world owns the coroutine frame and must destroy it on every path, the refusal
  // below included.
  Coroutine::Handle h = routine.Release();
  if (!h) return 0;
  if (!owner.gameObject().activeInHierarchy() || owner.gameObject().destroyPending()) {
    log.Error("timed sequence not started: object '" + owner.gameObject().name + "' is inactive");
    h.destroy();
    return 0;
  }
  h.promise().time = &time;
  CoroutineId id = nextCoroutineId_++;
  coroutines_.push_back({h, &owner, id, false, false});
  ++owner.coroutines_;
  // The routine runs up to its first wait before this call returns. Its entry is already in the
  // list, so it can be stopped from inside that first part.
  ResumeEntry(coroutines_.size() - 1);
  return id;
}

void World::ResumeEntry(size_t index) {
  // The handle is copied and the entry looked up again after resume, because a sequence started
  // meanwhile can move the vector's storage.
  Coroutine::Handle h = coroutines_[index].handle;
  coroutines_[index].running = true;
  h.resume();
  // Entries are only appended while sequences run, so the index still names this one.
  CoroutineEntry& e = coroutines_[index];
  e.running = false;
  // A frame may not be destroyed while it executes, so a sequence that stops itself is only
  // marked, and is finished here.
  if (e.handle && (h.done() || e.stopped)) FinishEntry(e);
}

// Leaves the emptied entry in place so that indices stay valid; RunSequences erases it after its
// loop.
void World::FinishEntry(CoroutineEntry& e) {
  if (e.handle) {
    e.handle.destroy();
    --e.owner->coroutines_;
    ++finishedCoroutines_;
  }
  e.handle = {};
  e.stopped = true;
}

void World::StopCoroutine(CoroutineId id) {
  for (CoroutineEntry& e : coroutines_) {
    if (e.id != id || !e.handle) continue;
    e.stopped = true;
    if (!e.running) FinishEntry(e);
  }
}

void World::StopCoroutines(Component& owner) {
  if (owner.coroutines_ == 0) return;
  for (CoroutineEntry& e : coroutines_) {
    if (e.owner != &owner || !e.handle) continue;
    e.stopped = true;
    if (!e.running) FinishEntry(e);
  }
}

size_t World::coroutineCount() const {
  size_t n = 0;
  for (const CoroutineEntry& e : coroutines_)
    if (e.handle && !e.stopped) ++n;
  return n;
}

void World::RunSequences() {
  const int frame = time.frameCount;
  size_t n = coroutines_.size();
  for (size_t i = 0; i < n; ++i) {
    CoroutineEntry& e = coroutines_[i];
    if (!e.handle || e.stopped) continue;
    const auto& p = e.handle.promise();
    // A sequence that began waiting in this frame goes on in a later one at the earliest.
    if (frame <= p.suspendFrame) continue;
    // Sixty frames of 1/60 s may add up to slightly less than 1; the slack lets a wait of one
    // second end at the sixtieth frame rather than the next.
    bool ready =
        p.wait == Coroutine::WaitKind::Frame ||
        (p.wait == Coroutine::WaitKind::Scaled && time.time + kTimeSlack >= p.wakeAt) ||
        (p.wait == Coroutine::WaitKind::Unscaled && time.unscaledTime + kTimeSlack >= p.wakeAt);
    if (ready) ResumeEntry(i);
  }
  if (finishedCoroutines_ > 0) {
    coroutines_.erase(std::remove_if(coroutines_.begin(), coroutines_.end(),
                                     [](const CoroutineEntry& e) { return !e.handle; }),
                      coroutines_.end());
    finishedCoroutines_ = 0;
  }

  size_t m = invokes_.size();
  for (size_t i = 0; i < m; ++i) {
    // The frame test makes even a call with no delay wait until a later frame.
    if (invokes_[i].dead || frame <= invokes_[i].frame || time.time + kTimeSlack < invokes_[i].due)
      continue;
    // Settled before the call, so the method can Invoke itself again. Owner and name are copied
    // because a new entry may move the vector's storage.
    invokes_[i].dead = true;
    --invokes_[i].owner->invokes_;
    Component* owner = invokes_[i].owner;
    std::string method = invokes_[i].method;
    owner->Call(method);
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [](const PendingInvoke& p) { return p.dead; }),
                 invokes_.end());

  for (size_t i = 0; i < delayedDestroys_.size();) {
    if (time.time + kTimeSlack >= delayedDestroys_[i].due) {
      // Only queues the object; EndOfFrame frees it in this same frame.
      Destroy(FindById(delayedDestroys_[i].id));
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void World::Invoke(Component& owner, const std::string& method, float seconds) {
  invokes_.push_back({&owner, method, time.time + seconds, time.frameCount, false});
  ++owner.invokes_;
}

// An empty name matches all of the owner's calls. Entries are marked, not erased, because
// RunSequences may be walking the list.
void World::CancelInvoke(Component& owner, const std::string& method) {
  for (PendingInvoke& p : invokes_)
    if (!p.dead && p.owner == &owner && (method.empty() || p.method == method)) {
      p.dead = true;
      --owner.invokes_;
    }
}

bool World::IsInvoking(const Component& owner, const std::string& method) const {
  for (const PendingInvoke& p : invokes_)
    if (!p.dead && p.owner == &owner && (method.empty() || p.method == method)) return true;
  return false;
}

// ---------------------------------------------------------------- templates and scenes

void World::RegisterPrefab(const std::string& path, PrefabBuilder builder) {
  prefabs_[path] = std::move(builder);
}

GameObject* World::Instantiate(const std::string& path) {
  return BuildTemplate(path, [](GameObject&) {});
}

GameObject* World::Instantiate(const std::string& path, Vector3 position, Quaternion rotation,
                               Transform* parent) {
  return BuildTemplate(path, [&](GameObject& made) {
    // Parent first: the position and rotation are in world space, and joining a parent afterwards
    // with the local pose kept would shift them.
    if (parent) made.transform().SetParent(parent, false);
    made.transform().SetPosition(position);
    made.transform().SetRotation(rotation);
  });
}

GameObject* World::BuildTemplate(const std::string& path,
                                 const std::function<void(GameObject&)>& place) {
  auto it = prefabs_.find(path);
  if (it == prefabs_.end()) {
    log.Error("no object template named '" + path + "'");
    return nullptr;
  }
  GameObject* made = nullptr;
  // Placing happens inside the Build, so Awake and OnEnable already see the final position and
  // parent. Within an outer Build they wait until that one ends.
  Build([&] {
    made = it->second(*this);
    if (made) place(*made);
  });
  return made;
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
  scenes_[name] = std::move(builder);
}

bool World::CheckScene(const std::string& name) {
  if (HasScene(name)) return true;
  log.Error("no scene named '" + name + "'");
  return false;
}

// The load waits for EndOfFrame; a second request in the same frame replaces the first.
void World::LoadScene(const std::string& name) {
  if (!CheckScene(name)) return;
  pendingScene_ = name;
  loadPending_ = true;
}

// Drops a waiting request and loads at once. The old scene's objects are freed before this
// returns, so pointers to them must not be used afterwards.
void World::LoadSceneNow(const std::string& name) {
  if (!CheckScene(name)) return;
  loadPending_ = false;
  DoLoadScene(name);
  CompactLive();
}

// By value: the name may be pendingScene_, which the new scene can overwrite with a new request.
void World::DoLoadScene(std::string name) {
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->SceneUnloading();
  // Ids are gathered first because DestroyNow changes roots_ and its callbacks may destroy other
  // roots.
  std::vector<uint64_t> doomed;
  for (auto& r : roots_)
    if (!r->persistent_) doomed.push_back(r->id());
  for (uint64_t id : doomed)
    if (GameObject* o = FindById(id)) DestroyNow(*o);
  delayedDestroys_.clear();
  sceneName_ = name;
  // A copy, so the builder stays whole even if the scene is registered again while it runs.
  SceneBuilder builder = scenes_[name];
  Build([&] { builder(*this); });
  // What the old scene held and what the new one's making freed, on worker threads too: back to
  // the system, so that a level does not carry its making all game long.
  ReturnFreedMemory();
  least_ = FreedMemory::Now();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->SceneLoaded();
  sceneLoaded.Raise(name);
}

// ---------------------------------------------------------------- subsystems

void World::InstallErased(std::type_index type, std::unique_ptr<Subsystem> subsystem) {
  auto it = subsystemIndex_.find(type);
  Subsystem* raw = subsystem.get();
  if (it != subsystemIndex_.end()) {
    // The replacement takes the old one's place, which keeps the order in which the hooks are
    // called.
    for (auto& s : subsystems_)
      if (s.get() == it->second) s = std::move(subsystem);
  } else {
    subsystems_.push_back(std::move(subsystem));
  }
  subsystemIndex_[type] = raw;
}
