// Internal to the renderer: the GPU copies of textures and meshes, uploaded on first use and
// again when their version changes. Entries are keyed by address and checked against the
// object's liveness token, so a dead object's entry is never mistaken for a new one; Sweep()
// frees entries whose objects are gone. Needs a current GL context for its whole life.
#pragma once

#include <cstdint>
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
};

class GpuResources {
 public:
  GpuResources();
  ~GpuResources();
  GpuResources(const GpuResources&) = delete;
  GpuResources& operator=(const GpuResources&) = delete;

  // The GL texture for `texture` (mipmapped), or a white one for nullptr.
  unsigned Texture(const Texture2D* texture);
  // The uploaded mesh (vertex attributes 0-3 set up in its vertex array); nullptr for an invalid
  // or empty mesh.
  const GpuMesh* MeshFor(const Mesh* mesh);
  // Frees the copies of destroyed objects.
  void Sweep();
  unsigned whiteTexture() const { return white_; }

 private:
  struct GpuTexture {
    unsigned id = 0;
    uint32_t version = 0;
    std::weak_ptr<const int> liveness;
  };
  void Upload(const Mesh& mesh, GpuMesh& gpu);
  std::unordered_map<const Texture2D*, GpuTexture> textures_;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  unsigned white_ = 0;
};
