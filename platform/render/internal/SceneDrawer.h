// The 3D part of a frame: every enabled Camera, in order of depth, into its rectangle of the
// screen. Each frame the scene is walked once for surfaces (MeshRenderer, SkinnedMeshRenderer),
// cameras and the first enabled Light; then, per camera:
//   1. the viewport is cleared as the camera asks;
//   2. surfaces outside its view, or smaller on the screen than it cares for, are culled, and
//      each one left gets the copy of its mesh that suits its size there (see GpuMesh::lods);
//   3. equal opaque surfaces (shader, material, mesh copy, sub-mesh) are gathered into batches,
//      near ones first inside each, and the batches go from near to far by their farthest
//      point, so that large surfaces under the rest (the ground, the water) come after what
//      stands on them and their hidden pixels fail the depth test before they are shaded;
//      blended surfaces go from far to near;
//   4. the model matrices go into one instance buffer in drawing order, and each opaque batch is
//      drawn in one instanced call, the blended surfaces one by one.
// A camera with a target texture is not drawn on the screen:
// DrawTargets draws it into its texture when it asks. Where no camera clears, the screen is
// black. Needs a current GL context for its whole life.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/render/FrameFigures.h"
#include "platform/render/internal/FrameSignature.h"
#include "platform/render/internal/ShaderPrograms.h"

class Camera;
class GpuResources;
class Light;
class Log;
class Material;
class Mesh;
class World;
struct GpuMesh;

class SceneDrawer {
 public:
  SceneDrawer(GpuResources& resources, ShaderPrograms& programs);
  ~SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;

  // Walks the world for what the next frame draws (surfaces, cameras, the first light) and adds
  // to `signature` everything that decides the 3D part of its picture on a screen of `width` ×
  // `height` pixels.
  void Collect(World& world, int width, int height, FrameSignature& signature);
  // Draws the pictures that cameras with a target texture asked for since Collect, each into its
  // texture's pixels (Camera::targetTexture). Returns whether there were any: the textures have
  // changed, and what the frame draws must be collected again.
  bool DrawTargets(World& world, Log& log);
  // Draws the cameras from `first` to before `last`, in order, of what Collect found into a
  // screen of `width` × `height` pixels (the first part of a frame clears what no camera covers);
  // `figures` gets the calls and triangles of each camera and the scene's totals (the interface's
  // calls are not counted here).
  void Draw(World& world, int width, int height, size_t first, size_t last, FrameFigures& figures);
  // How many cameras Collect found, and how many of them, first in the order, each fill the whole
  // screen (those that can be drawn into a picture of their own and stretched over it).
  size_t cameraCount() const { return cameras_.size(); }
  size_t FullScreenLead() const;
  // Counts the textures of every surface of the last frame as used, those culled too (their
  // meshes count as used whenever they are collected).
  void KeepTextures();
  // The GL context is gone with every buffer and kept picture: forgets them without deleting
  // anything.
  void Abandon();

 private:
  // One sub-mesh of one object, ready to draw.
  struct Item {
    SurfaceShader shader;
    const Material* material;
    const GpuMesh* mesh;
    const GpuMesh* drawn;  // the copy of `mesh` the current camera draws
    const GpuMesh* rest;   // a bending body's shape at rest, whose coarser copies draw it small
    int subMesh;
    uint32_t layerBit;
    Matrix4x4 model;
    Vector3 center, extents;  // box, world space
    float radius;             // of the sphere around the mesh's own box
    bool blended;
    float far;  // the current camera's distance to the far side of the bounding sphere
  };
  // A run of equal opaque surfaces in `opaque_`, drawn in one call.
  struct Batch {
    int first, count;
    float far;  // of its nearest surface
  };
  struct Lighting;
  struct View;

  template <class MaterialFor>
  void AddItems(const Mesh* mesh, int layer, const Matrix4x4& model, MaterialFor materialFor,
                Log& log, FrameSignature& signature, const Mesh* restMesh = nullptr);
  Lighting MakeLighting(World& world) const;
  void BeginSurfaces() const;
  static bool CoversScreen(const Camera& camera);
  static void ClearScreenIfUncovered(const Camera* first);
  // The view of `camera` into `rect` (normalised) of a screen or picture of that size.
  static bool MakeView(const Camera& camera, int screenWidth, int screenHeight, const Rect& rect,
                       int fogMode, View& view);
  static void SetViewport(int x, int y, int width, int height);
  static void Clear(const Camera& camera);
  void Cull(const View& view);
  void Sort(const View& view);
  bool UploadInstances();
  void DrawBatches(const View& view, const Lighting& lighting, FrameFigures::PerCamera& figures);
  static void SetFrameUniforms(const SurfaceProgram& p, const View& view, const Lighting& lighting);
  void DrawInstances(const Item& item, const SurfaceProgram& p, int firstInstance, int count,
                     FrameFigures::PerCamera& figures);

  GpuResources& resources_;
  ShaderPrograms& programs_;
  unsigned instances_ = 0, sampler_ = 0;
  std::set<std::string> unknownShaders_;
  // Per-frame working lists, kept to reuse their memory.
  std::vector<Item> items_;
  std::vector<Camera*> cameras_;
  std::vector<Camera*> targets_;  // cameras with a target texture that asked for a picture
  const Light* light_ = nullptr;
  std::vector<int> opaque_, blended_;
  std::vector<Batch> batches_;
  std::vector<const SurfaceProgram*> prepared_;  // programs given the current view's uniforms
  std::vector<float> instanceData_;
};
