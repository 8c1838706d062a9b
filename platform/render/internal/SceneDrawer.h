// The 3D part of a frame: every enabled Camera, in order of depth, into its rectangle of the
// screen. Each frame the scene is walked once for surfaces (MeshRenderer, SkinnedMeshRenderer),
// cameras and the first enabled Light; then, per camera:
//   1. the viewport is cleared as the camera asks;
//   2. surfaces outside its view are culled, and each one left gets the copy of its mesh that
//      suits its size on the screen (see GpuMesh::lods);
//   3. opaque surfaces are sorted so that equal ones (shader, material, mesh copy, sub-mesh)
//      follow one another, blended ones from far to near;
//   4. the model matrices go into one instance buffer in drawing order, and each run of equal
//      opaque surfaces is drawn in one instanced call, the blended ones one by one.
// Where no camera clears, the screen is black. Needs a current GL context for its whole life.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/render/FrameFigures.h"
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

  // Draws the world's cameras into a screen of `width` × `height` pixels; `figures` gets the
  // calls and triangles of each camera and the scene's totals (the interface's calls are not
  // counted here).
  void Draw(World& world, int width, int height, FrameFigures& figures);

 private:
  // One sub-mesh of one object, ready to draw.
  struct Item {
    SurfaceShader shader;
    const Material* material;
    const GpuMesh* mesh;
    const GpuMesh* drawn;  // the copy of `mesh` the current camera draws
    int subMesh;
    Matrix4x4 model;
    Vector3 center;  // bounding sphere, world space
    float radius;
    bool blended;
  };
  struct Lighting;
  struct View;

  void Collect(World& world);
  template <class MaterialFor>
  void AddItems(const Mesh* mesh, const Matrix4x4& model, MaterialFor materialFor, Log& log);
  static void ClearScreenIfUncovered(const Camera* first);
  static bool BeginView(const Camera& camera, int screenWidth, int screenHeight, View& view);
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
  const Light* light_ = nullptr;
  std::vector<int> opaque_, blended_;
  std::vector<float> instanceData_;
};
