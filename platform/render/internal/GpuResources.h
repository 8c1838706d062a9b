// Internal to the renderer: the GPU copies of textures and meshes, uploaded on first use and
// again when their version changes. Entries are keyed by address and checked against the
// object's liveness token, so a dead object's entry is never mistaken for a new one; Sweep()
// frees entries whose objects are gone. A copy the current scene has not used is let go by
// FreeUnused() (the object keeps its pixels or vertices, or a painted picture its painter, and is
// uploaded again when next drawn): the menus do not carry the level's copies, nor the level the
// menus'. A level after a level uploads its copies again on its first frame (a few milliseconds;
// the smaller mip levels follow from a worker thread). Needs a current GL context for its whole
// life.
// A mesh that has been uploaded once and not changed since also gets coarser copies for drawing
// it small: its own hand-made ones (Mesh::lods), or, for one of many triangles, ones made by
// MeshSimplifier in the next frame's Sweep (a first frame that uploads every mesh need not wait
// for them as well); a mesh that changes (a swimming body) gets none, since they would be made
// again every frame.
// A texture is drawable from its first upload; its smaller mip levels are made on a worker
// thread and added in a later frame (until then it is drawn from its full size alone), since a
// software driver's own glGenerateMipmap draws them through its pipeline on the calling thread
// and costs the first frame tens of milliseconds a texture (SetLevelsAtOnce waits for them
// instead). Interface pictures, drawn at their size, get none.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"

class Mesh;
class Texture2D;

struct GpuMesh {
  unsigned vao = 0, vbo = 0, ibo = 0;
  // Box around the uploaded vertices (whatever the mesh's own bounds say), for culling.
  Vector3 center, extents;
  size_t vboBytes = 0, iboBytes = 0;
  std::vector<std::pair<int, int>> subMeshes;  // first index, index count
  uint32_t version = 0;
  std::weak_ptr<const int> liveness;
  bool valid = false;    // whether the mesh at `version` could be drawn
  bool changed = false;  // uploaded more than once (on this context or a lost one)
  bool lodsDue = false;  // its coarser copies are to be made at the next Sweep
  uint32_t scene = 0;    // the last scene that used it (see GpuResources::FreeUnused)
  // Coarser copies, coarsest last; each is drawn below the screen size in `lodPixels`.
  std::vector<GpuMesh> lods;
  float lodPixels = 0;
  // The copy to draw for a mesh whose bounding sphere spans `pixels` pixels across the screen.
  const GpuMesh* ForScreenSize(float pixels) const;
};

class GpuResources {
 public:
  GpuResources();
  ~GpuResources();
  GpuResources(const GpuResources&) = delete;
  GpuResources& operator=(const GpuResources&) = delete;

  // The GL texture for `texture`, or a white one for nullptr; `mipmapped` asks for its smaller
  // levels too (they follow a frame or so later).
  unsigned Texture(const Texture2D* texture, bool mipmapped = true);
  // The uploaded mesh (vertex attributes 0-3 set up in its vertex array); nullptr for an invalid
  // or empty mesh.
  const GpuMesh* MeshFor(const Mesh* mesh);
  // Frees the copies of destroyed objects, and adds the smaller mip levels that are ready.
  void Sweep();
  // A new scene begins: from now on use counts for it.
  void BeginScene();
  // Counts the copy of `texture` (if there is one) as used in this scene, without drawing it.
  void Keep(const Texture2D* texture);
  // Frees the copies not used in this scene.
  void FreeUnused();
  // What the copies of textures and meshes take, their smaller levels and coarser copies too.
  size_t bytes() const;
  // The GL context is gone, and every GPU copy with it: forgets them without deleting anything,
  // and makes its own white texture again on the current context. What it has learnt stays: a
  // mesh seen changing (a swimming body) is uploaded as one again, without coarser copies.
  void ContextLost();
  unsigned whiteTexture() const { return white_; }
  // Counts what changed how things are drawn: uploads, mip levels added, coarser copies made.
  uint64_t generation() const { return generation_; }
  // While on, a texture's smaller levels are waited for and uploaded in the frame that first
  // draws it, and a mesh's coarser copies are made as it is uploaded: for the first frame on a
  // context made again, which must show the pictures the player had, whole (see Renderer.h).
  void SetLevelsAtOnce(bool atOnce) { levelsAtOnce_ = atOnce; }
  bool levelsAtOnce() const { return levelsAtOnce_; }

 private:
  struct GpuTexture {
    unsigned id = 0;
    uint32_t version = 0;
    std::weak_ptr<const int> liveness;
    bool mipmapped = false;  // its smaller levels are there or being made
    uint32_t scene = 0;      // the last scene that used it
    size_t bytes = 0;        // of the levels uploaded
    std::future<std::vector<std::vector<uint8_t>>> levels;  // levels 1 and smaller, being made
  };
  void Upload(const Mesh& mesh, GpuMesh& gpu);
  // Adds a texture's smaller levels once they have been made (`wait`: waits for them).
  void AddReadyLevels(GpuTexture& t, int width, int height, bool wait);
  // Mip levels 1 and smaller of an RGBA picture, made from a copy (on a worker thread).
  static std::vector<std::vector<uint8_t>> MipLevels(std::vector<uint8_t> pixels, int width,
                                                     int height);
  void MakeLods(const Mesh& mesh, GpuMesh& gpu);
  void MakeWhite();
  static void Free(GpuMesh& gpu);
  std::unordered_map<const Texture2D*, GpuTexture> textures_;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  unsigned white_ = 0;
  uint32_t scene_ = 0;
  uint64_t generation_ = 0;
  bool levelsAtOnce_ = false;
};
