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
#include "platform/core/ObjectRef.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/internal/NavMeshBuilder.h"
#include "platform/nav/internal/RecastPtr.h"

namespace {

constexpr int kMaxPathPolys = 256;
constexpr int kFirstCrowdCapacity = 256;
constexpr float kCrowdAgentRadius = 2;  // only sizes DetourCrowd's neighbour grid
constexpr float kArrived = 0.01f;       // m from the end of the path
constexpr int kMaxVisited = 16;         // polygons one frame's move may cross
// An agent in full avoidance keeps its place against one this much nearer the focus, so that
// two at about the same distance do not take turns every frame.
constexpr float kKeepPlace = 1.25f;
// Coarse avoidance heeds at most this many others within kLookReaches times the sum of the two
// radii, and reads at most kCoarseLooks entries of each bucket of its grid.
constexpr int kCoarseNeighbours = 4;
constexpr float kLookReaches = 3;
constexpr uint32_t kCoarseLooks = 8;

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
  std::vector<NavMeshAgent*> agents;  // in registration order
  RecastPtr<dtNavMesh, dtFreeNavMesh> mesh;
  RecastPtr<dtNavMeshQuery, dtFreeNavMeshQuery> query;
  RecastPtr<dtCrowd, dtFreeCrowd> crowd;
  int crowdCapacity = kFirstCrowdCapacity;
  dtQueryFilter filter;
  Vector3 boundsMin, boundsMax;
  ObjectRef focus;

  // Scratch space for a frame: the agents that move, what each asks for, and the coarse
  // avoidance's grid (agents sorted by bucket).
  std::vector<NavMeshAgent*> moving;
  std::vector<Vector3> desired;
  std::vector<std::pair<float, NavMeshAgent*>> nearest;
  struct Sighting {
    float x, z, vx, vz, radius;
    int cx, cz;  // its cell
    int index;   // in `moving`
  };
  std::vector<Sighting> seen, grid;  // in the order of `moving`, and by bucket
  std::vector<uint32_t> bucketOf, bucketStart, cursor;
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

  void ClearSurface() {
    crowd.reset();
    query.reset();
    mesh.reset();
    for (NavMeshAgent* a : agents) {
      a->crowdIndex_ = -1;
      a->polygon_ = 0;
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

  // Puts the agent on the surface; it joins the crowd when it is chosen for full avoidance.
  bool Place(NavMeshAgent& a) {
    if (a.crowdIndex_ >= 0 && crowd) crowd->removeAgent(a.crowdIndex_);
    a.crowdIndex_ = -1;
    a.polygon_ = 0;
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
    a.polygon_ = ref;
    a.transform().SetPosition(at);
    a.position_ = a.transform().position();
    a.pathPending_ = a.hasDestination_;
    return true;
  }

  // Into the crowd where it stands, at the speed it has.
  bool Join(NavMeshAgent& a) {
    dtCrowdAgentParams params = ParamsOf(a);
    const float pos[3] = {a.position_.x, a.position_.y, a.position_.z};
    int index = crowd->addAgent(pos, &params);
    if (index < 0) {
      // Full: a crowd twice the size, with its members back in it. Without one, nobody moves.
      if (!CreateCrowd(crowdCapacity * 2)) {
        ClearSurface();
        return false;
      }
      for (NavMeshAgent* other : agents)
        if (other->crowdIndex_ >= 0) {
          other->crowdIndex_ = -1;
          if (other != &a) Join(*other);
        }
      index = crowd->addAgent(pos, &params);
      if (index < 0) return false;
    }
    dtCrowdAgent* ca = crowd->getEditableAgent(index);
    const float vel[3] = {a.velocity_.x, a.velocity_.y, a.velocity_.z};
    dtVcopy(ca->vel, vel);
    dtVcopy(ca->dvel, vel);
    dtVcopy(ca->nvel, vel);
    a.crowdIndex_ = index;
    return true;
  }

  void Leave(NavMeshAgent& a) {
    a.polygon_ = crowd->getAgent(a.crowdIndex_)->corridor.getFirstPoly();
    crowd->removeAgent(a.crowdIndex_);
    a.crowdIndex_ = -1;
  }

  // Full avoidance for the agents nearest the focus, as many as the settings allow; every
  // agent without a focus.
  void ChooseFull() {
    GameObject* f = focus.get();
    if (!f) {
      for (NavMeshAgent* a : moving)
        if (a->crowdIndex_ < 0 && !Join(*a) && !crowd) return;
      return;
    }
    const Vector3 at = f->transform().position();
    const float reach = std::max(self.fullAvoidanceRadius, 0.0f);
    nearest.clear();
    for (NavMeshAgent* a : moving) {
      a->chosen_ = false;
      float dx = a->position_.x - at.x, dz = a->position_.z - at.z;
      float d2 = dx * dx + dz * dz;
      if (a->crowdIndex_ >= 0) d2 /= kKeepPlace * kKeepPlace;
      if (d2 <= reach * reach) nearest.emplace_back(d2, a);
    }
    const size_t most = static_cast<size_t>(std::max(self.fullAvoidanceAgents, 0));
    if (nearest.size() > most) {
      std::nth_element(nearest.begin(), nearest.begin() + most, nearest.end(),
                       [](const auto& x, const auto& y) { return x.first < y.first; });
      nearest.resize(most);
    }
    for (auto& n : nearest) n.second->chosen_ = true;
    for (NavMeshAgent* a : moving)
      if (a->crowdIndex_ >= 0 && !a->chosen_) Leave(*a);
    for (auto& n : nearest)
      if (n.second->crowdIndex_ < 0 && !Join(*n.second) && !crowd) return;
  }

  void Plan(NavMeshAgent& a) {
    a.pathPending_ = false;
    a.hasPath_ = false;
    a.planned_ = false;
    a.corners_.clear();
    dtPolyRef endRef;
    Vector3 end;
    if (!Nearest(a.destination_, &endRef, &end)) return;
    const float startPos[3] = {a.position_.x, a.position_.y, a.position_.z};
    const float endPos[3] = {end.x, end.y, end.z};
    const dtPolyRef startRef = a.crowdIndex_ >= 0
                                   ? crowd->getAgent(a.crowdIndex_)->corridor.getFirstPoly()
                                   : static_cast<dtPolyRef>(a.polygon_);
    int n = 0;
    query->findPath(startRef, endRef, startPos, endPos, &filter, polys, &n, kMaxPathPolys);
    if (n == 0) return;
    float target[3] = {end.x, end.y, end.z};
    // Out of reach: go as near as the reachable part allows.
    if (polys[n - 1] != endRef) query->closestPointOnPoly(polys[n - 1], endPos, target, nullptr);
    int ns = 0;
    query->findStraightPath(startPos, target, polys, n, straight, straightFlags, straightRefs, &ns,
                            kMaxPathPolys, 0);
    for (int i = 1; i < ns; ++i) a.corners_.push_back(FromDt(&straight[i * 3]));
    if (a.corners_.empty()) a.corners_.push_back(FromDt(target));
    a.hasPath_ = true;
    a.planned_ = true;
  }

  // The velocity the agent asks for this frame. One that arrives within the frame is put on
  // the point (or stops at the stopping distance) and stopped dead, rather than let avoidance
  // and inertia carry it past.
  Vector3 Steer(NavMeshAgent& a, float dt) {
    if (!a.hasPath_ || a.isStopped || a.corners_.empty()) return Vector3::zero();
    Vector3 toCorner = a.corners_.front() - a.position_;
    toCorner.y = 0;
    float dist = toCorner.magnitude();
    float left = a.remainingDistance() - std::max(a.stoppingDistance, 0.0f);
    bool lastLeg = a.corners_.size() == 1;
    float speed = std::max(a.speed, 0.0f);
    if (a.autoBraking)
      speed = std::min(speed, std::sqrt(2 * std::max(a.acceleration, 0.0f) * left));
    if (!lastLeg || (left > std::max(kArrived, speed * dt) && dist >= 1e-5f))
      return toCorner / dist * speed;
    if (a.stoppingDistance <= 0) {
      if (a.crowdIndex_ >= 0) {
        dtCrowdAgent* ca = crowd->getEditableAgent(a.crowdIndex_);
        const Vector3 end = a.corners_.back();
        const float at[3] = {end.x, end.y, end.z};
        ca->corridor.movePosition(at, query.get(), &filter);
        dtVcopy(ca->npos, ca->corridor.getPos());
      } else {
        MoveOnSurface(a, a.corners_.back());
      }
    }
    if (a.crowdIndex_ >= 0) dtVset(crowd->getEditableAgent(a.crowdIndex_)->vel, 0, 0, 0);
    a.velocity_ = Vector3::zero();
    a.hasPath_ = false;
    return Vector3::zero();
  }

  // Slides the agent over the surface towards `target`, as far as the surface lets it. A step
  // that stays inside the agent's polygon (most of them: a frame's step is short) needs no
  // search, and on a level polygon without detail (the prey's flat surface is made of them) the
  // height is that of its corners.
  void MoveOnSurface(NavMeshAgent& a, Vector3 target) {
    dtPolyRef ref = static_cast<dtPolyRef>(a.polygon_);
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh->getTileAndPolyByRef(ref, &tile, &poly))) return;
    float to[3] = {target.x, target.y, target.z};
    float corners[DT_VERTS_PER_POLYGON * 3];
    for (int i = 0; i < poly->vertCount; ++i)
      dtVcopy(&corners[i * 3], &tile->verts[poly->verts[i] * 3]);
    float result[3];
    if (dtPointInPolygon(to, corners, poly->vertCount)) {
      dtVcopy(result, to);
    } else {
      const float from[3] = {a.position_.x, a.position_.y, a.position_.z};
      dtPolyRef visited[kMaxVisited];
      int n = 0;
      if (dtStatusFailed(
              query->moveAlongSurface(ref, from, to, &filter, result, visited, &n, kMaxVisited)) ||
          n == 0)
        return;
      if (visited[n - 1] != ref) {
        ref = visited[n - 1];
        mesh->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
      }
    }
    const unsigned index = static_cast<unsigned>(poly - tile->polys);
    bool level = poly->getType() == DT_POLYTYPE_GROUND && poly->vertCount > 0 &&
                 !(tile->detailMeshes && tile->detailMeshes[index].vertCount);
    const float y = tile->verts[poly->verts[0] * 3 + 1];
    for (int i = 1; level && i < poly->vertCount; ++i)
      level = tile->verts[poly->verts[i] * 3 + 1] == y;
    float height = result[1];
    if (level)
      result[1] = y;
    else if (dtStatusSucceed(query->getPolyHeight(ref, result, &height)))
      result[1] = height;
    a.polygon_ = ref;
    a.position_ = FromDt(result);
  }

  // The agents out of full avoidance move at a flat cost: they speed up or slow down towards
  // what they ask for as the crowd would, are pushed out of any overlap at once, and veer to
  // their right from one that closes in on them within kLookReaches of their reach, so that two
  // that meet head on pass each other. Each looks at no more than kCoarseNeighbours others,
  // found in a grid of cells twice that range: the agent's own cell and the three beside the
  // quarter of it that it is in hold everything within range.
  void MoveCoarse(float dt) {
    float look = 0.1f;
    for (NavMeshAgent* a : moving)
      look = std::max(look, kLookReaches * 2 * std::max(a->radius, 0.0f));
    const float cell = 2 * look;
    const int count = static_cast<int>(moving.size());
    uint32_t buckets = 1;
    while (buckets < static_cast<uint32_t>(2 * count)) buckets <<= 1;
    const auto bucket = [buckets](int cx, int cz) {
      return (static_cast<uint32_t>(cx) * 73856093u ^ static_cast<uint32_t>(cz) * 19349663u) &
             (buckets - 1);
    };
    // Where everybody is as the frame's moves begin, in bucket order: one bucket's agents side
    // by side in memory.
    seen.resize(count);
    bucketOf.resize(count);
    bucketStart.assign(buckets + 1, 0);
    for (int i = 0; i < count; ++i) {
      const NavMeshAgent& a = *moving[i];
      Sighting& e = seen[i];
      e = {a.position_.x,
           a.position_.z,
           a.velocity_.x,
           a.velocity_.z,
           std::max(a.radius, 0.0f),
           static_cast<int>(std::floor(a.position_.x / cell)),
           static_cast<int>(std::floor(a.position_.z / cell)),
           i};
      bucketOf[i] = bucket(e.cx, e.cz);
      ++bucketStart[bucketOf[i] + 1];
    }
    for (uint32_t b = 0; b < buckets; ++b) bucketStart[b + 1] += bucketStart[b];
    grid.resize(count);
    cursor.assign(bucketStart.begin(), bucketStart.end() - 1);
    for (int i = 0; i < count; ++i) grid[cursor[bucketOf[i]]++] = seen[i];

    for (int i = 0; i < count; ++i) {
      NavMeshAgent& a = *moving[i];
      if (a.crowdIndex_ >= 0) continue;
      const Sighting& me = seen[i];
      const Vector3 wanted = desired[i];
      const float speed = wanted.magnitude();
      const Vector3 heading = speed > 1e-4f                     ? wanted / speed
                              : a.velocity_.magnitude() > 1e-4f ? a.velocity_.normalized()
                                                                : Vector3::forward();
      const float rx = heading.z, rz = -heading.x;  // to its right
      float pushX = 0, pushZ = 0, veer = 0;
      int met = 0;
      const int sx = me.x - me.cx * cell < look ? -1 : 1;
      const int sz = me.z - me.cz * cell < look ? -1 : 1;
      const int block[4][2] = {
          {me.cx, me.cz}, {me.cx + sx, me.cz}, {me.cx, me.cz + sz}, {me.cx + sx, me.cz + sz}};
      for (const auto& c : block) {
        const uint32_t b = bucket(c[0], c[1]);
        const uint32_t last = std::min(bucketStart[b + 1], bucketStart[b] + kCoarseLooks);
        for (uint32_t k = bucketStart[b]; k < last && met < kCoarseNeighbours; ++k) {
          const Sighting& o = grid[k];
          if (o.index == i || o.cx != c[0] || o.cz != c[1]) continue;
          const float dx = me.x - o.x, dz = me.z - o.z;
          const float reach = me.radius + o.radius;
          const float d2 = dx * dx + dz * dz;
          if (d2 >= kLookReaches * kLookReaches * reach * reach) continue;
          ++met;
          const float d = std::sqrt(d2);
          if (d < reach) {
            // Away from it and a little to the right, by half the overlap.
            float ax = d > 1e-4f ? dx / d : rx, az = d > 1e-4f ? dz / d : rz;
            ax += rx * 0.5f;
            az += rz * 0.5f;
            const float scale = (reach - d) * 0.5f / std::max(std::sqrt(ax * ax + az * az), 1e-4f);
            pushX += ax * scale;
            pushZ += az * scale;
          }
          if ((me.vx - o.vx) * dx + (me.vz - o.vz) * dz < 0)
            veer += speed * (1 - d / (kLookReaches * reach));
        }
      }
      Vector3 v = a.velocity_;
      Vector3 change = wanted + Vector3{rx, 0, rz} * veer - v;
      const float most = std::max(a.acceleration, 0.0f) * dt;
      if (change.magnitude() > most) change = change.normalized() * most;
      v = v + change;
      MoveOnSurface(a, a.position_ + v * dt + Vector3{pushX, 0, pushZ});
      a.velocity_ = v;
    }
  }

  void AfterMove(NavMeshAgent& a, float dt) {
    if (a.crowdIndex_ >= 0) {
      const dtCrowdAgent* ca = crowd->getAgent(a.crowdIndex_);
      a.position_ = FromDt(ca->npos);
      a.velocity_ = FromDt(ca->vel);
      a.polygon_ = ca->corridor.getFirstPoly();
    }
    const Vector3 pos = a.position_;
    Transform& t = a.transform();
    t.SetPosition(pos);
    a.position_ = t.position();
    float step = std::max(0.1f, a.velocity_.magnitude() * dt * 2);
    while (a.corners_.size() > 1 && FlatDistance(pos, a.corners_.front()) <= step)
      a.corners_.erase(a.corners_.begin());
    // Turn towards the motion about the world's up axis, by the angle between the forward axis
    // and the motion seen from above (the same as between headings for any fish that is not
    // upside down); one already on course is left as it is.
    Vector3 flat{a.velocity_.x, 0, a.velocity_.z};
    if (flat.magnitude() > 0.05f && dt > 0) {
      Quaternion rotation = t.rotation();
      Vector3 forward = rotation * Vector3::forward();
      float delta = std::atan2(forward.z * flat.x - forward.x * flat.z,
                               forward.x * flat.x + forward.z * flat.z) *
                    Mathf::Rad2Deg;
      float most = std::max(a.angularSpeed, 0.0f) * dt;
      float turn = Mathf::Clamp(delta, -most, most);
      if (std::fabs(turn) > 1e-4f)
        t.SetRotation(Quaternion::AngleAxis(turn, Vector3::up()) * rotation);
    }
  }

  void Update() {
    if (!crowd) return;
    const float dt = world.time.deltaTime;
    moving.clear();
    for (NavMeshAgent* a : agents) {
      if (a->polygon_ == 0 && !Place(*a)) continue;
      // A transform moved by hand is a warp to that place.
      if (!(a->transform().position() == a->position_) && !Place(*a)) continue;
      moving.push_back(a);
    }
    ChooseFull();
    if (!crowd) return;  // the crowd could not grow
    desired.resize(moving.size());
    for (size_t i = 0; i < moving.size(); ++i) {
      NavMeshAgent& a = *moving[i];
      if (a.crowdIndex_ >= 0) {
        dtCrowdAgentParams params = ParamsOf(a);
        if (!SameParams(params, crowd->getAgent(a.crowdIndex_)->params))
          crowd->updateAgentParameters(a.crowdIndex_, &params);
      }
      if (a.pathPending_) Plan(a);
      desired[i] = Steer(a, dt);
      const float v[3] = {desired[i].x, 0, desired[i].z};
      if (a.crowdIndex_ >= 0) crowd->requestMoveVelocity(a.crowdIndex_, v);
    }
    if (dt > 0) {
      crowd->update(dt, nullptr);
      MoveCoarse(dt);
    }
    for (NavMeshAgent* a : moving) AfterMove(*a, dt);
  }
};

Navigation::Navigation(World& world) : impl_(std::make_unique<Impl>(world, *this)) {}

Navigation::~Navigation() = default;

bool Navigation::Build() {
  return impl_->Build();
}

void Navigation::SetFocus(GameObject* focus) {
  impl_->focus = ObjectRef(focus);
}

GameObject* Navigation::focus() const {
  return impl_->focus.get();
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
  if (agent.crowdIndex_ >= 0 && impl_->crowd) impl_->crowd->removeAgent(agent.crowdIndex_);
  agent.crowdIndex_ = -1;
  agent.polygon_ = 0;
  std::erase(impl_->agents, &agent);
}

bool Navigation::Place(NavMeshAgent& agent) {
  return impl_->Place(agent);
}
