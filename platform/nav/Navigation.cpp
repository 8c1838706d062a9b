/*
 * Builds a tiled Detour mesh from the triangles of enabled NavMeshSource components and moves the
 * registered agents over it in one DetourCrowd. Build collects and hashes the triangles, takes
 * tiles from the cache or the builder, creates mesh, query and crowd in that order, then places
 * the agents. In PostUpdate agents are placed if needed, planned and steered, the crowd advances
 * once, and the results go back to the transforms. Corners are followed here; the crowd gets only
 * a desired velocity. A crowdIndex_ of -1 marks an agent outside the crowd.
 */
#include "platform/nav/Navigation.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/internal/NavMeshBuilder.h"
#include "platform/nav/internal/RecastPtr.h"

namespace {

// Limits both the polygons of a planned path and the points of its straightened form, since the
// scratch arrays share this size.
constexpr int kMaxPathPolys = 256;
constexpr int kFirstCrowdCapacity = 256;
constexpr float kCrowdAgentRadius = 2;  // only sizes DetourCrowd's neighbour grid
constexpr float kArrived = 0.01f;       // m from the end of the path

Vector3 FromDt(const float* p) {
  return {p[0], p[1], p[2]};
}

// Ignores height, so a corner counts as reached even when its y differs from the agent's.
float FlatDistance(Vector3 a, Vector3 b) {
  float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

// FNV-1a over the raw bytes of the build input.
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void Value(const T& v) {
    // Hashes the object's raw memory, so T must hold plain values: pointers or padding could make
    // equal inputs hash differently.
    Bytes(&v, sizeof v);
  }
};

}  // namespace

struct Navigation::Impl {
  World& world;
  Navigation& self;
  // Not owned: an agent must unregister before it is destroyed, as ClearSurface and Update
  // dereference these pointers.
  std::vector<NavMeshAgent*> agents;  // in registration order
  RecastPtr<dtNavMesh, dtFreeNavMesh> mesh;
  RecastPtr<dtNavMeshQuery, dtFreeNavMeshQuery> query;
  RecastPtr<dtCrowd, dtFreeCrowd> crowd;
  int crowdCapacity = kFirstCrowdCapacity;
  dtQueryFilter filter;
  Vector3 boundsMin, boundsMax;
  // Keyed by the hash alone, so equal hashes are taken to mean equal input. Scene changes do not
  // empty it.
  std::unordered_map<uint64_t, NavMeshTiles> cache;
  bool fromCache = false;
  double buildMs = 0;

  // Scratch space for planning.
  dtPolyRef polys[kMaxPathPolys];
  float straight[kMaxPathPolys * 3];
  unsigned char straightFlags[kMaxPathPolys];
  dtPolyRef straightRefs[kMaxPathPolys];

  Impl(World& w, Navigation& n) : world(w), self(n) {}

  ~Impl() { ClearSurface(); }

  // The crowd and the query point into the mesh, so they are released before it. Agents stay
  // registered with index -1, which makes Update try to place them again.
  void ClearSurface() {
    crowd.reset();
    query.reset();
    mesh.reset();
    for (NavMeshAgent* a : agents) {
      a->crowdIndex_ = -1;
      a->velocity_ = Vector3::zero();
    }
  }

  // ------------------------------------------------------------ building

  bool Build() {
    auto started = std::chrono::steady_clock::now();
    std::vector<float> vertices;
    std::vector<int> triangles;
    for (NavMeshSource* s : world.FindObjectsOfType<NavMeshSource>()) {
      if (!s->enabled()) continue;
      Matrix4x4 m = s->transform().localToWorldMatrix();
      // All sources share one vertex array, so indices are shifted by what is already in it: after
      // a source with 4 vertices, the next one's triangle 0, 1, 2 becomes 4, 5, 6.
      const int base = static_cast<int>(vertices.size() / 3);
      const int n = static_cast<int>(s->vertices.size());
      std::vector<Vector3> placed(s->vertices.size());
      for (int i = 0; i < n; ++i) {
        placed[i] = m.MultiplyPoint(s->vertices[i]);
        vertices.insert(vertices.end(), {placed[i].x, placed[i].y, placed[i].z});
      }
      size_t skipped = 0;
      // An incomplete triple at the end is ignored: 7 indices give two triangles.
      for (size_t i = 0; i + 2 < s->triangles.size(); i += 3) {
        int a = s->triangles[i], b = s->triangles[i + 1], c = s->triangles[i + 2];
        // Checked before placed is indexed below; the builder also uses these indices without
        // checking them.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
          ++skipped;
          continue;
        }
        // Recast walks on triangles facing up; marked geometry counts whichever way it faces.
        Vector3 normal = Vector3::Cross(placed[b] - placed[a], placed[c] - placed[a]);
        // Swapping two corners reverses the winding. For (0,0,0), (1,0,0), (0,0,1) the cross
        // product is (0,-1,0), so b and c change places and the triangle faces up.
        if (normal.y < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {base + a, base + b, base + c});
      }
      if (skipped > 0)
        world.log.Error("navigation source on '" + s->gameObject().name + "': skipped " +
                        std::to_string(skipped) + " triangles with indices out of range");
    }

    NavBuildSettings settings{self.cellSize,    self.cellHeight,    self.agentRadius,
                              self.agentHeight, self.agentMaxClimb, self.agentMaxSlope};
    Hasher hash;
    hash.Bytes(vertices.data(), vertices.size() * sizeof(float));
    hash.Bytes(triangles.data(), triangles.size() * sizeof(int));
    // The settings belong to the key because the same triangles give different tiles with, say,
    // another cell size.
    hash.Value(settings);

    // From here the old surface is gone, so a failed build leaves no surface rather than the
    // previous one.
    ClearSurface();
    fromCache = false;
    NavMeshTiles built;
    const NavMeshTiles* data = nullptr;
    if (auto it = cache.find(hash.h); it != cache.end()) {
      data = &it->second;
      fromCache = true;
    } else if (!triangles.empty()) {
      built = BuildNavMeshTiles(vertices, triangles, settings, world.log);
      data = &built;
    }
    // With no triangles and no cache entry data is still null, and the build counts as failed.
    bool ok = data && !data->empty() && CreateSurface(*data);
    buildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                  .count();
    // Moves the tiles only after CreateSurface has read them, as data points at built. Only
    // successful builds slower than the threshold are kept.
    if (ok && !fromCache && buildMs > self.cacheThresholdMs) cache[hash.h] = std::move(built);
    if (!ok) {
      ClearSurface();
      return false;
    }
    // Agents that still have a destination come out of Place with a path pending, so they plan
    // again on the new surface.
    for (NavMeshAgent* a : agents) Place(*a);
    return true;
  }

  bool CreateSurface(const NavMeshTiles& data) {
    dtNavMeshParams params{};
    // The origin and tile size must be those the tiles were built with, since Detour finds a tile
    // by its grid position.
    std::copy(data.origin, data.origin + 3, params.orig);
    params.tileWidth = params.tileHeight = data.tileSize;
    params.maxTiles = data.tilesX * data.tilesZ;
    params.maxPolys = data.maxPolysPerTile;
    mesh.reset(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
      world.log.Error("navigation surface: the navigation mesh could not be set up");
      return false;
    }
    bool first = true;
    for (const std::vector<unsigned char>& tile : data.tiles) {
      // The mesh owns and frees its copy of each tile.
      const int size = static_cast<int>(tile.size());
      auto* copy = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
      if (!copy) return false;
      std::memcpy(copy, tile.data(), tile.size());
      // On success the mesh takes over the copy through DT_TILE_FREE_DATA; on failure it is still
      // ours and is freed here. The remaining tiles are added all the same.
      if (dtStatusFailed(mesh->addTile(copy, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(copy);
        world.log.Error("navigation surface: a tile could not be added");
        continue;
      }
      // Tile data begins with its header. The bounds merged from these headers tell Nearest how
      // far it may have to search.
      const dtMeshHeader* header = reinterpret_cast<const dtMeshHeader*>(tile.data());
      Vector3 lo = FromDt(header->bmin), hi = FromDt(header->bmax);
      boundsMin = first ? lo
                        : Vector3{std::min(boundsMin.x, lo.x), std::min(boundsMin.y, lo.y),
                                  std::min(boundsMin.z, lo.z)};
      boundsMax = first ? hi
                        : Vector3{std::max(boundsMax.x, hi.x), std::max(boundsMax.y, hi.y),
                                  std::max(boundsMax.z, hi.z)};
      first = false;
    }
    query.reset(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), 4096))) return false;
    // Uses the current capacity, so a crowd that has grown keeps its size across builds.
    return CreateCrowd(crowdCapacity);
  }

  // Replaces the crowd with an empty one, so indices handed out by the old crowd mean nothing
  // afterwards and the caller must reset them.
  bool CreateCrowd(int capacity) {
    crowd.reset(dtAllocCrowd());
    if (!crowd || !crowd->init(capacity, kCrowdAgentRadius, mesh.get())) {
      crowd.reset();
      return false;
    }
    crowdCapacity = capacity;
    // Adjusts avoidance profile 0, the one ParamsOf selects for the agents.
    dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoid);
    return true;
  }

  // ------------------------------------------------------------ agents

  bool Nearest(Vector3 p, dtPolyRef* ref, Vector3* point) const {
    if (!query) return false;
    // Near first (cheap), then far enough to reach the whole surface from `p`.
    Vector3 size = boundsMax - boundsMin;
    Vector3 centre = (boundsMin + boundsMax) * 0.5f;
    // Half sizes of boxes centred on p. The last one covers the surface from any distance: with x
    // from 0 to 10 and p.x = 100 it is 95 + 10 + 1 = 106, reaching down to -6.
    const float extents[3][3] = {
        {2, 4, 2},
        {20, 40, 20},
        {std::fabs(p.x - centre.x) + size.x + 1, std::fabs(p.y - centre.y) + size.y + 1,
         std::fabs(p.z - centre.z) + size.z + 1}};
    const float at[3] = {p.x, p.y, p.z};
    for (const auto& e : extents) {
      float found[3];
      *ref = 0;
      // The query also succeeds when the box holds no polygon, leaving ref 0, so both are tested.
      if (dtStatusSucceed(query->findNearestPoly(at, e, &filter, ref, found)) && *ref) {
        *point = FromDt(found);
        return true;
      }
    }
    return false;
  }

  // Turns the public fields into crowd parameters, raising negative values to 0. The ranges grow
  // with the radius: 0.5 gives a neighbour range of 6.1 and a path range of 15.1.
  static dtCrowdAgentParams ParamsOf(const NavMeshAgent& a) {
    dtCrowdAgentParams p{};
    p.radius = std::max(a.radius, 0.0f);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    p.maxSpeed = std::max(a.speed, 0.0f);
    p.collisionQueryRange = p.radius * 12 + 0.1f;
    p.pathOptimizationRange = p.radius * 30 + 0.1f;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
  }

  // Comparing four fields is enough, since the others in ParamsOf are constants or follow from the
  // radius. A new independent parameter must be added here too.
  static bool SameParams(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.maxAcceleration == b.maxAcceleration &&
           a.maxSpeed == b.maxSpeed;
  }

  // Gives the agent a fresh crowd slot at the nearest surface point and moves its object there.
  // The old path is dropped, but the destination is kept and becomes pending again.
  bool Place(NavMeshAgent& a) {
    if (a.crowdIndex_ >= 0 && crowd) crowd->removeAgent(a.crowdIndex_);
    a.crowdIndex_ = -1;
    a.velocity_ = Vector3::zero();
    a.corners_.clear();
    a.hasPath_ = false;
    a.planned_ = false;
    dtPolyRef ref;
    Vector3 at;
    if (!crowd || !Nearest(a.transform().position(), &ref, &at)) {
      a.pathPending_ = false;
      return false;
    }
    dtCrowdAgentParams params = ParamsOf(a);
    const float pos[3] = {at.x, at.y, at.z};
    int index = crowd->addAgent(pos, &params);
    if (index < 0) {
      // Full: a crowd twice the size, with everybody placed again.
      if (!CreateCrowd(crowdCapacity * 2)) return false;
      // Old indices must go before the calls below, or Place would remove whichever agent now
      // holds that slot in the new crowd.
      for (NavMeshAgent* other : agents) other->crowdIndex_ = -1;
      for (NavMeshAgent* other : agents)
        if (other != &a) Place(*other);
      index = crowd->addAgent(pos, &params);
      if (index < 0) return false;
    }
    a.crowdIndex_ = index;
    a.transform().SetPosition(at);
    // Read back from the transform because Update compares this value exactly; a rounding
    // difference from at would look like a move by hand.
    a.position_ = a.transform().position();
    a.pathPending_ = a.hasDestination_;
    return true;
  }

  // Needs an agent that is in the crowd. Clearing pathPending_ first means a failed plan is not
  // repeated each frame, and with planned_ false the remaining distance stays infinite.
  void Plan(NavMeshAgent& a) {
    a.pathPending_ = false;
    a.hasPath_ = false;
    a.planned_ = false;
    a.corners_.clear();
    const dtCrowdAgent* ca = crowd->getAgent(a.crowdIndex_);
    dtPolyRef endRef;
    Vector3 end;
    if (!Nearest(a.destination_, &endRef, &end)) return;
    const float endPos[3] = {end.x, end.y, end.z};
    int n = 0;
    // When the end cannot be reached, Detour returns a path to the polygon nearest to it, which
    // the comparison with endRef below detects.
    query->findPath(ca->corridor.getFirstPoly(), endRef, ca->npos, endPos, &filter, polys, &n,
                    kMaxPathPolys);
    if (n == 0) return;
    float target[3] = {end.x, end.y, end.z};
    // Out of reach: go as near as the reachable part allows.
    if (polys[n - 1] != endRef) query->closestPointOnPoly(polys[n - 1], endPos, target, nullptr);
    int ns = 0;
    query->findStraightPath(ca->npos, target, polys, n, straight, straightFlags, straightRefs, &ns,
                            kMaxPathPolys, 0);
    // Point 0 is the agent's own position, so corners start at 1. If nothing else is left, the
    // target itself becomes the only corner, so that Steer can still arrive.
    for (int i = 1; i < ns; ++i) a.corners_.push_back(FromDt(&straight[i * 3]));
    if (a.corners_.empty()) a.corners_.push_back(FromDt(target));
    a.hasPath_ = true;
    a.planned_ = true;
  }

  // Sets the velocity the agent wants for this frame; the move itself happens in the crowd update.
  // Without a path, or when stopped, the request is zero and the agent brakes.
  void Steer(NavMeshAgent& a, float dt) {
    dtCrowdAgent* ca = crowd->getEditableAgent(a.crowdIndex_);
    float desired[3] = {0, 0, 0};
    if (a.hasPath_ && !a.isStopped && !a.corners_.empty()) {
      Vector3 pos = FromDt(ca->npos);
      float remaining = a.remainingDistance();
      Vector3 toCorner = a.corners_.front() - pos;
      toCorner.y = 0;
      float dist = toCorner.magnitude();
      float left = remaining - std::max(a.stoppingDistance, 0.0f);
      bool lastLeg = a.corners_.size() == 1;
      // With autoBraking this is capped at the speed from which the agent can still stop in the
      // distance left: acceleration 8 and 0.25 m give sqrt(2 * 8 * 0.25) = 2 m/s.
      float speed = std::max(a.speed, 0.0f);
      if (a.autoBraking)
        speed = std::min(speed, std::sqrt(2 * std::max(a.acceleration, 0.0f) * left));
      // Arrival means one frame's travel covers the rest: 3.5 m/s at 0.02 s is 0.07 m. The test on
      // dist also keeps the division below from dividing by zero on the last leg.
      if (lastLeg && (left <= std::max(kArrived, speed * dt) || dist < 1e-5f)) {
        // Arrives within this frame: put it on the point (or at the stopping distance) and stop
        // dead, rather than let avoidance and inertia carry it past.
        if (a.stoppingDistance <= 0) {
          Vector3 end = a.corners_.back();
          const float at[3] = {end.x, end.y, end.z};
          // Moves the corridor first and copies its position back, so the agent's polygon and its
          // position stay in step.
          ca->corridor.movePosition(at, query.get(), &filter);
          dtVcopy(ca->npos, ca->corridor.getPos());
        }
        dtVset(ca->vel, 0, 0, 0);
        // planned_ and the last corner stay, so remainingDistance remains finite after arrival.
        a.hasPath_ = false;
      } else {
        Vector3 v = toCorner / dist * speed;
        dtVset(desired, v.x, 0, v.z);
      }
    }
    crowd->requestMoveVelocity(a.crowdIndex_, desired);
  }

  void AfterMove(NavMeshAgent& a, float dt) {
    const dtCrowdAgent* ca = crowd->getAgent(a.crowdIndex_);
    Vector3 pos = FromDt(ca->npos);
    Transform& t = a.transform();
    t.SetPosition(pos);
    a.position_ = t.position();
    a.velocity_ = FromDt(ca->vel);
    // A corner counts as passed within two frames' travel, at least 0.1 m: 3.5 m/s at 0.02 s gives
    // 0.14 m. The last corner is kept, as Steer needs it to arrive.
    float step = std::max(0.1f, a.velocity_.magnitude() * dt * 2);
    while (a.corners_.size() > 1 && FlatDistance(pos, a.corners_.front()) <= step)
      a.corners_.erase(a.corners_.begin());
    // Turn towards the motion about the world's up axis.
    Vector3 flat{a.velocity_.x, 0, a.velocity_.z};
    if (flat.magnitude() > 0.05f && dt > 0) {
      // The heading is read off the forward axis: cheaper than the full Euler angles, and the
      // same for any fish that is not upside down.
      Quaternion rotation = t.rotation();
      Vector3 forward = rotation * Vector3::forward();
      float heading = std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
      float target = std::atan2(flat.x, flat.z) * Mathf::Rad2Deg;
      float delta = Mathf::DeltaAngle(heading, target);
      // Limits the turn of one frame: 120 degrees/s at 0.02 s allows 2.4 degrees.
      float most = std::max(a.angularSpeed, 0.0f) * dt;
      float turn = Mathf::Clamp(delta, -most, most);
      // Multiplying on the left turns about the world's up axis and so keeps the object's existing
      // pitch and roll.
      t.SetRotation(Quaternion::AngleAxis(turn, Vector3::up()) * rotation);
    }
  }

  void Update() {
    if (!crowd) return;
    const float dt = world.time.deltaTime;
    std::vector<NavMeshAgent*> moving;
    for (NavMeshAgent* a : agents) {
      // Agents outside the crowd are tried again each frame, so they join once a surface is in
      // reach.
      if (a->crowdIndex_ < 0 && !Place(*a)) continue;
      // A transform moved by hand is a warp to that place.
      if (!(a->transform().position() == a->position_) && !Place(*a)) continue;
      dtCrowdAgentParams params = ParamsOf(*a);
      if (!SameParams(params, crowd->getAgent(a->crowdIndex_)->params))
        crowd->updateAgentParameters(a->crowdIndex_, &params);
      if (a->pathPending_) Plan(*a);
      Steer(*a, dt);
      moving.push_back(a);
    }
    // With time standing still, paths are planned but nothing moves.
    if (dt <= 0) return;
    crowd->update(dt, nullptr);
    // A second pass is needed because the crowd moves its agents together, so new positions exist
    // only after its update.
    for (NavMeshAgent* a : moving) AfterMove(*a, dt);
  }
};

Navigation::Navigation(World& world) : impl_(std::make_unique<Impl>(world, *this)) {}

Navigation::~Navigation() = default;

bool Navigation::Build() {
  return impl_->Build();
}

bool Navigation::hasSurface() const {
  // The crowd is created last, so having one implies a mesh and a query as well.
  return impl_->crowd != nullptr;
}

bool Navigation::lastBuildFromCache() const {
  return impl_->fromCache;
}

double Navigation::lastBuildMilliseconds() const {
  return impl_->buildMs;
}

bool Navigation::SamplePosition(Vector3 position, float maxDistance, Vector3* hit) const {
  if (!impl_->query) return false;
  const float at[3] = {position.x, position.y, position.z};
  // maxDistance is the half size of an axis-aligned search box, not a radius. hit may be null and
  // is written only on success.
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float found[3];
  if (dtStatusFailed(impl_->query->findNearestPoly(at, extents, &impl_->filter, &ref, found)) ||
      !ref)
    return false;
  if (hit) *hit = FromDt(found);
  return true;
}

void Navigation::PostUpdate() {
  impl_->Update();
}

void Navigation::SceneUnloading() {
  // Agents of the next scene must not land on this one's surface.
  impl_->ClearSurface();
}

void Navigation::SceneLoaded() {
  impl_->Build();
}

void Navigation::Register(NavMeshAgent& agent) {
  auto& list = impl_->agents;
  // Registering twice changes nothing; a second entry would steer the agent twice per frame.
  if (std::find(list.begin(), list.end(), &agent) != list.end()) return;
  list.push_back(&agent);
  agent.position_ = agent.transform().position();
  // The result can be ignored because Update tries again while the agent has no slot.
  impl_->Place(agent);
}

void Navigation::Unregister(NavMeshAgent& agent) {
  // Frees the slot while the index is still known. The destination is left alone, so an agent
  // registered again resumes its way.
  if (agent.crowdIndex_ >= 0 && impl_->crowd) impl_->crowd->removeAgent(agent.crowdIndex_);
  agent.crowdIndex_ = -1;
  std::erase(impl_->agents, &agent);
}

bool Navigation::Place(NavMeshAgent& agent) {
  return impl_->Place(agent);
}
