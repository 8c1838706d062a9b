/*
 * Keeps GL copies of textures and meshes in maps keyed by object address, and uploads one again
 * when its liveness token or version no longer matches. Texture and MeshFor are the way in while
 * drawing; the costly extras, smaller mip levels and simplified meshes, come later through a
 * background task and Sweep, unless levelsAtOnce_ asks for them immediately. To drop what a new
 * scene does not use, call BeginScene, then touch everything needed through Texture, MeshFor or
 * Keep, then FreeUnused. generation_ goes up whenever one of these copies gets new contents.
 */
#include "platform/render/internal/GpuResources.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/core/BackgroundWork.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"
#include "platform/render/internal/MeshSimplifier.h"

namespace {

// Vertex layout shared with the shaders: position, normal, uv, colour (bytes).
struct Vertex {
  float px, py, pz;
  float nx, ny, nz;
  float u, v;
  uint8_t r, g, b, a;
};
// Upload's attribute offsets (0, 12, 24, 32) and stride depend on this packing: 12 + 12 + 8 + 4
// bytes, with no padding.
static_assert(sizeof(Vertex) == 36);

// Clamps to 0..1 and rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
uint8_t Byte(float v) {
  return static_cast<uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f);
}

// Two tokens are the same when neither orders before the other. An entry just made by the map has
// an empty token, which counts as expired, so first use takes the upload path.
bool Expired(const std::weak_ptr<const int>& entry, const std::weak_ptr<const int>& owner) {
  // Same token object, still alive: the entry belongs to this owner.
  return entry.expired() || entry.owner_before(owner) || owner.owner_before(entry);
}

}  // namespace

GpuResources::GpuResources() {
  MakeWhite();
}

void GpuResources::MakeWhite() {
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const uint8_t px[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
}

GpuResources::~GpuResources() {
  for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
  for (auto& [key, m] : meshes_) Free(m);
  if (white_) glDeleteTextures(1, &white_);
}

void GpuResources::ContextLost() {
  // Mip levels still being made are of no use: wait for them, then drop every texture.
  for (auto& [key, t] : textures_)
    if (t.levels.valid()) t.levels.wait();
  // No glDeleteTextures here: the names went with the old context, and the same numbers may come
  // to mean other objects in the new one.
  textures_.clear();
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (!it->second.changed || it->second.liveness.expired()) {
      it = meshes_.erase(it);
      continue;
    }
    // Only the memory that this mesh changes survives, without any GL names or sizes. Were the
    // entry dropped, the next upload would count as a first one and make coarser copies that the
    // next edit throws away.
    GpuMesh known;
    known.liveness = it->second.liveness;
    known.changed = true;
    known.version = 0;  // no mesh's: uploaded again on first use
    it->second = std::move(known);
    ++it;
  }
  MakeWhite();
}

unsigned GpuResources::Texture(const Texture2D* texture, bool mipmapped) {
  if (!texture) return white_;
  GpuTexture& t = textures_[texture];
  t.scene = scene_;
  const int w = texture->width(), h = texture->height();
  if (!t.id || Expired(t.liveness, texture->liveness()) || t.version != texture->version()) {
    if (t.levels.valid()) t.levels.wait();  // made from the old pixels: of no use
    t.levels = {};
    if (!t.id) glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->pixels().data());
    // With level 0 as the last level the texture is complete at once, and smaller levels left from
    // earlier pixels are not sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    t.bytes = static_cast<size_t>(w) * h * 4;
    t.version = texture->version();
    t.liveness = texture->liveness();
    t.mipmapped = false;
    ++generation_;
  }
  // The flag is set when the work starts, not when it ends, so later calls do not start it again;
  // a new upload clears it. The worker gets its own copy of the pixels and never touches the
  // Texture2D.
  if (mipmapped && !t.mipmapped) {
    t.mipmapped = true;
    t.levels = BackgroundWork::Start([pixels = texture->pixels(), w, h]() mutable {
      return MipLevels(std::move(pixels), w, h);
    });
  }
  AddReadyLevels(t, w, h, levelsAtOnce_);
  // The GPU has its copy, and the mip levels' worker one of its own.
  texture->ReleasePixels();
  return t.id;
}

void GpuResources::AddReadyLevels(GpuTexture& t, int w, int h, bool wait) {
  // get() below leaves the future invalid, so each set of levels is added once and later calls
  // return here.
  if (!t.levels.valid() ||
      (!wait && t.levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
    return;
  const std::vector<std::vector<uint8_t>> levels = t.levels.get();
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  int lw = w, lh = h;
  for (size_t i = 0; i < levels.size(); ++i) {
    lw = std::max(1, lw / 2);
    lh = std::max(1, lh / 2);
    glTexImage2D(GL_TEXTURE_2D, static_cast<int>(i + 1), GL_RGBA8, lw, lh, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, levels[i].data());
    t.bytes += levels[i].size();
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<int>(levels.size()));
  ++generation_;
}

std::vector<std::vector<uint8_t>> GpuResources::MipLevels(std::vector<uint8_t> pixels, int w,
                                                          int h) {
  // Each level averages blocks of 2 × 2 of the one above (an odd last row or column shares).
  std::vector<std::vector<uint8_t>> levels;
  // `above` is moved on after each push_back, because growing `levels` may relocate the vector it
  // points to. Sizes halve rounding down: 5 × 3 gives 2 × 1, then 1 × 1.
  const std::vector<uint8_t>* above = &pixels;
  while (w > 1 || h > 1) {
    const int lw = std::max(1, w / 2), lh = std::max(1, h / 2);
    std::vector<uint8_t> level(static_cast<size_t>(lw) * lh * 4);
    for (int y = 0; y < lh; ++y)
      for (int x = 0; x < lw; ++x) {
        // The clamp matters once a side is down to 1: both samples then come from the same column
        // or row.
        const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
        const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
        for (int c = 0; c < 4; ++c) {
          auto at = [&](int px, int py) {
            return static_cast<int>((*above)[(static_cast<size_t>(py) * w + px) * 4 + c]);
          };
          // Adding 2 before dividing rounds to nearest: 1, 2, 2, 2 sum to 7, and 9 / 4 gives 2.
          level[(static_cast<size_t>(y) * lw + x) * 4 + c] =
              static_cast<uint8_t>((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
        }
      }
    levels.push_back(std::move(level));
    above = &levels.back();
    w = lw;
    h = lh;
  }
  return levels;
}

// The pointer stays good until the entry is erased or reset, since the map does not move its
// elements. The coarser copies inside it are less lasting: a new upload drops them, and Sweep may
// add some.
const GpuMesh* GpuResources::MeshFor(const Mesh* mesh) {
  if (!mesh || mesh->vertices.empty()) return nullptr;
  GpuMesh& g = meshes_[mesh];
  const bool fresh = Expired(g.liveness, mesh->liveness());
  if (fresh) {
    Free(g);
    g = GpuMesh();
  }
  // Marked before the early returns, so that an unchanged mesh also counts as used in this scene.
  g.scene = scene_;
  // Checking every index is the costly part of a mesh: done once per version, not per frame.
  if (!fresh && g.version == mesh->version()) return g.valid ? &g : nullptr;
  // Recorded even for an invalid mesh, so that it is not checked again until its version changes.
  g.version = mesh->version();
  g.liveness = mesh->liveness();
  g.valid = mesh->IsValid();
  if (!g.valid) return nullptr;
  // Buffers that exist already mean this is a second upload. From then on the mesh is drawn in
  // full at every size, as simplifying it after each edit would cost too much.
  g.changed = g.changed || g.vao != 0;
  Upload(*mesh, g);
  for (GpuMesh& l : g.lods) Free(l);
  g.lods.clear();
  g.lodsDue = false;
  // Copies made by hand come with the mesh; simplified ones in the next Sweep.
  if (!g.changed) {
    if (!mesh->lods.empty() || levelsAtOnce_)
      MakeLods(*mesh, g);
    else
      g.lodsDue = true;
  }
  return &g;
}

// The last match wins, which is the coarsest because copies are stored finest first. With limits
// 64, 32 and 16, a mesh 20 pixels across gets the copy for 32.
const GpuMesh* GpuMesh::ForScreenSize(float pixels) const {
  const GpuMesh* best = this;
  for (const GpuMesh& l : lods)
    if (pixels < l.lodPixels) best = &l;
  return best;
}

void GpuResources::MakeLods(const Mesh& mesh, GpuMesh& g) {
  if (!mesh.lods.empty()) {
    for (const MeshLod& lod : mesh.lods) {
      // Upload reads vertices[0] and trusts the array lengths, so empty and invalid copies must
      // not reach it. Sub-mesh counts must agree because each sub-mesh is drawn with its own
      // material.
      if (!lod.mesh || lod.mesh->vertices.empty() || !lod.mesh->IsValid() ||
          lod.mesh->subMeshCount() != mesh.subMeshCount())
        continue;
      g.lods.emplace_back();
      GpuMesh& l = g.lods.back();
      Upload(*lod.mesh, l);
      l.center = g.center;
      l.extents = g.extents;
      l.lodPixels = lod.pixels;
    }
    return;
  }
  constexpr int kMinTriangles = 300;
  int triangles = MeshSimplifier::TriangleCount(mesh);
  if (triangles < kMinTriangles) return;
  for (int cells : {32, 16, 8, 4, 2}) {
    const Mesh coarse = MeshSimplifier::Simplify(mesh, cells);
    // Compared with the last copy kept, not always the full mesh: from 900 triangles a copy needs
    // 600 or fewer, and if it has 500 the next needs 333 or fewer.
    const int t = MeshSimplifier::TriangleCount(coarse);
    // Not worth a copy unless it saves a good share of the work.
    if (t == 0 || t > triangles * 2 / 3) continue;
    g.lods.emplace_back();
    GpuMesh& l = g.lods.back();
    Upload(coarse, l);
    // Culling and the choice of copy go by the full mesh's box.
    l.center = g.center;
    l.extents = g.extents;
    // A grid cell stays within about two pixels on the screen.
    l.lodPixels = 2.0f * static_cast<float>(cells);
    triangles = t;
  }
}

// Coarser copies go first, even when the mesh itself has no buffers. Zeroed names and sizes make a
// second call harmless and the next Upload start afresh.
void GpuResources::Free(GpuMesh& g) {
  for (GpuMesh& l : g.lods) Free(l);
  g.lods.clear();
  if (!g.vao) return;
  glDeleteVertexArrays(1, &g.vao);
  glDeleteBuffers(1, &g.vbo);
  glDeleteBuffers(1, &g.ibo);
  g.vao = g.vbo = g.ibo = 0;
  g.vboBytes = g.iboBytes = 0;
}

// Expects a mesh with at least one vertex that has passed IsValid. Missing normals, texture
// coordinates and colours are filled with up, zero and white, so one vertex layout serves every
// mesh.
void GpuResources::Upload(const Mesh& mesh, GpuMesh& g) {
  ++generation_;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  std::vector<Vertex> verts(mesh.vertices.size());
  const bool hasN = !mesh.normals.empty(), hasUv = !mesh.uv.empty(), hasC = !mesh.colors.empty();
  for (size_t i = 0; i < verts.size(); ++i) {
    Vertex& v = verts[i];
    v.px = mesh.vertices[i].x;
    v.py = mesh.vertices[i].y;
    v.pz = mesh.vertices[i].z;
    Vector3 n = hasN ? mesh.normals[i] : Vector3::up();
    v.nx = n.x;
    v.ny = n.y;
    v.nz = n.z;
    Vector2 uv = hasUv ? mesh.uv[i] : Vector2();
    v.u = uv.x;
    v.v = uv.y;
    Color c = hasC ? mesh.colors[i] : Color::white();
    v.r = Byte(c.r);
    v.g = Byte(c.g);
    v.b = Byte(c.b);
    v.a = Byte(c.a);
  }
  Vector3 lo = mesh.vertices[0], hi = mesh.vertices[0];
  for (const Vector3& p : mesh.vertices) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  g.center = (lo + hi) * 0.5f;
  g.extents = (hi - lo) * 0.5f;
  std::vector<uint32_t> indices;
  g.subMeshes.clear();
  for (const auto& sub : mesh.subMeshes) {
    // All sub-meshes share one index buffer: lists of 6 and 3 indices are recorded as (0, 6) and
    // (6, 3).
    g.subMeshes.push_back({static_cast<int>(indices.size()), static_cast<int>(sub.size())});
    indices.insert(indices.end(), sub.begin(), sub.end());
  }

  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  const size_t vbytes = verts.size() * sizeof(Vertex), ibytes = indices.size() * 4;
  // A mesh uploaded again (a swimming body, every frame) keeps its buffers and rewrites them.
  if (vbytes == g.vboBytes) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, vbytes, verts.data());
  } else {
    glBufferData(GL_ARRAY_BUFFER, vbytes, verts.data(),
                 g.changed ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    g.vboBytes = vbytes;
  }
  // The vertex array remembers this binding, so it must be made while g.vao is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  if (ibytes == g.iboBytes) {
    if (ibytes) glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, ibytes, indices.data());
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, ibytes, indices.data(), GL_STATIC_DRAW);
    g.iboBytes = ibytes;
  }
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(32));
  glBindVertexArray(0);
}

void GpuResources::BeginScene() {
  ++scene_;
}

// Marks a copy that exists already as used in this scene; it uploads nothing.
void GpuResources::Keep(const Texture2D* texture) {
  if (auto it = textures_.find(texture); it != textures_.end()) it->second.scene = scene_;
}

void GpuResources::FreeUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.scene != scene_) {
      if (it->second.levels.valid()) it->second.levels.wait();
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.scene != scene_) {
      Free(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

// The white texture is left out; mip levels are included once they have been added.
size_t GpuResources::bytes() const {
  size_t n = 0;
  for (const auto& [texture, t] : textures_) n += t.bytes;
  for (const auto& [mesh, g] : meshes_) {
    n += g.vboBytes + g.iboBytes;
    for (const GpuMesh& l : g.lods) n += l.vboBytes + l.iboBytes;
  }
  return n;
}

void GpuResources::Sweep() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.liveness.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      // Also for a texture not drawn this frame: a picture left as it was still gets them.
      AddReadyLevels(it->second, it->first->width(), it->first->height(), false);
      ++it;
    }
  }
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.liveness.expired()) {
      Free(it->second);
      it = meshes_.erase(it);
    } else {
      // Cleared whether or not copies get made, so each mesh is tried once. An edit since the
      // upload skips it, as the copies would not match the uploaded vertices.
      if (it->second.lodsDue) {
        it->second.lodsDue = false;
        // Not changed since: the version is still the uploaded one.
        if (it->first->version() == it->second.version) MakeLods(*it->first, it->second);
      }
      ++it;
    }
  }
}
