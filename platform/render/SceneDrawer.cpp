/*
 * Turns the world's active components into draw calls. Collect gathers surfaces, cameras and one
 * light into lists and adds what affects the picture to the frame's signature; DrawTargets and
 * Draw then work from those lists, so Collect has to run first in a frame. For each camera,
 * MakeView sets up the view, Cull picks the visible surfaces and their level of detail, Sort
 * groups and orders them, UploadInstances writes their matrices to one buffer and DrawBatches
 * draws them in that same order. The lists hold raw pointers into the scene and must be collected
 * again once it has changed.
 */
#include "platform/render/internal/SceneDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/internal/GpuResources.h"

namespace {

// The plane a*x + b*y + c*z + d = 0, where a positive value means the inner side. With a normal of
// length 1 the value is the distance in world units.
struct Plane {
  float a, b, c, d;
};

// The six planes of a view-projection matrix, pointing inwards.
std::array<Plane, 6> FrustumPlanes(const Matrix4x4& m) {
  // A point's clip coordinate r is the dot product of row r with (x, y, z, 1), which is why the
  // planes can be read straight from the rows.
  auto row = [&](int r) {
    return std::array<float, 4>{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)};
  };
  const auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  std::array<Plane, 6> p;
  for (int i = 0; i < 3; ++i) {
    const auto& r = i == 0 ? r0 : i == 1 ? r1 : r2;
    // OpenGL keeps a point when -w <= x <= w, and likewise for y and z. The lower bound, w + x >=
    // 0, becomes row 3 plus row 0; the upper one, w - x >= 0, becomes row 3 minus row 0.
    p[i * 2] = {r3[0] + r[0], r3[1] + r[1], r3[2] + r[2], r3[3] + r[3]};
    p[i * 2 + 1] = {r3[0] - r[0], r3[1] - r[1], r3[2] - r[2], r3[3] - r[3]};
  }
  for (Plane& q : p) {
    float len = std::sqrt(q.a * q.a + q.b * q.b + q.c * q.c);
    // Scaled to a unit normal so that Visible can compare the result with a radius in world units.
    // A plane without a direction is left as it is, which avoids a division by zero.
    if (len > 0) q = {q.a / len, q.b / len, q.c / len, q.d / len};
  }
  return p;
}

// Whether a surface reaches into the view: both its bounding sphere and the world-space box
// around it must. The box is the tighter of the two for flat things (the water surface above a
// map view's near plane, a tile of seabed), the sphere for things turned at a slant.
bool Visible(const std::array<Plane, 6>& planes, Vector3 c, Vector3 e, float r) {
  for (const Plane& p : planes) {
    const float d = p.a * c.x + p.b * c.y + p.c * c.z + p.d;
    // How far the box extends along the plane's normal. A flat tile with extents (5, 0, 5) has a
    // reach of 0 against a level plane, while its sphere reaches 7.07, so the tile is dropped as
    // soon as it lies behind the plane.
    const float reach = std::fabs(p.a) * e.x + std::fabs(p.b) * e.y + std::fabs(p.c) * e.z;
    if (d < -std::min(r, reach)) return false;
  }
  return true;
}

// The box around a transformed box.
Vector3 TransformedExtents(const Matrix4x4& m, Vector3 e) {
  // Absolute values add up the furthest each axis can push a corner. A box with extents (1, 1, 1)
  // turned 45 degrees about y gets 1.41 in x and z and stays 1 in y.
  auto row = [&](int r) {
    return std::fabs(m.at(r, 0)) * e.x + std::fabs(m.at(r, 1)) * e.y + std::fabs(m.at(r, 2)) * e.z;
  };
  return {row(0), row(1), row(2)};
}

// The length of the longest transformed axis: the columns of the upper 3x3 part are the images of
// x, y and z. A scale of (1, 2, 3) gives 3 however the object is turned. Squares are compared, so
// one root is enough.
float MaxScale(const Matrix4x4& m) {
  float best = 0;
  for (int c = 0; c < 3; ++c)
    best =
        std::max(best, m.at(0, c) * m.at(0, c) + m.at(1, c) * m.at(1, c) + m.at(2, c) * m.at(2, c));
  return std::sqrt(best);
}

}  // namespace

// What every surface program is given in a frame: the light, the ambient light and the fog.
struct SceneDrawer::Lighting {
  // A reference into the world, so a Lighting is made afresh for a draw and not kept.
  const RenderSettings& settings;
  Vector3 lightDir;
  Color lightColor;
  int fogMode;  // as ShaderPrograms::surface takes it
  float inverseDeepRange;
  float time;  // s, wrapped every hour so that a float keeps its precision
};

// Without a light the colour is black, so the direction given with it has no effect. Intensity is
// multiplied into the colour here. A deep range of 0 or less gives an inverse of 0 instead of a
// division by zero, and a time of 3725 s becomes 125.
SceneDrawer::Lighting SceneDrawer::MakeLighting(World& world) const {
  const RenderSettings& rs = world.Get<RenderSettings>();
  return {rs,
          light_ ? light_->transform().forward() : Vector3::down(),
          light_ ? Color(light_->color.r * light_->intensity, light_->color.g * light_->intensity,
                         light_->color.b * light_->intensity)
                 : Color::black(),
          !rs.fog                              ? 0
          : rs.fogMode == FogMode::Linear      ? 1
          : rs.fogMode == FogMode::Exponential ? 2
                                               : 3,
          rs.fogDeepRange > 0 ? 1 / rs.fogDeepRange : 0,
          static_cast<float>(std::fmod(world.time.time, 3600.0))};
}

// One camera's part of the frame.
struct SceneDrawer::View {
  int x, y, width, height;  // the part of the screen or picture it draws into, in pixels
  Matrix4x4 viewProj;
  std::array<Plane, 6> planes;
  Vector3 eye, forward;
  // Pixels across the viewport per unit of size at unit distance (at any distance when
  // orthographic), for the choice of copy.
  float pixelsPerUnit;
  bool orthographic;
  int fogMode;           // the frame's, or 0 for a camera that draws no fog
  uint32_t cullingMask;  // the camera's
};

// Needs a current GL context. The sampler object overrides the filter and wrap settings of the
// textures drawn through it; repeating lets a material's texture scale above 1 tile its picture.
SceneDrawer::SceneDrawer(GpuResources& resources, ShaderPrograms& programs)
    : resources_(resources), programs_(programs) {
  glGenBuffers(1, &instances_);
  glGenSamplers(1, &sampler_);
  glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

SceneDrawer::~SceneDrawer() {
  if (instances_) glDeleteBuffers(1, &instances_);
  if (sampler_) glDeleteSamplers(1, &sampler_);
}

// Called when the context is already gone. The names are zeroed so that the destructor does not
// delete objects in the new context that happen to have the same numbers.
void SceneDrawer::Abandon() {
  instances_ = sampler_ = 0;
}

// State shared by all views of a draw. The sampler stays bound to unit 0 until the caller unbinds
// it, since it would otherwise override the settings of whatever is drawn through that unit next.
void SceneDrawer::BeginSurfaces() const {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // the engine winds front faces clockwise
  glCullFace(GL_BACK);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, sampler_);
}

// Draws the pending cameras with a target texture, using the surfaces Collect found. It returns
// true when there were targets, even if one could not be drawn, and the Renderer then collects
// again so that the frame is built with the finished pictures.
bool SceneDrawer::DrawTargets(World& world, Log& log) {
  if (targets_.empty()) return false;
  const Lighting lighting = MakeLighting(world);
  GLint screen = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
  for (Camera* cam : targets_) {
    // Called ahead of the checks, so it also runs for a picture that is then skipped or cannot be
    // drawn.
    cam->TextureRendered();
    Texture2D& picture = *cam->targetTexture;
    const int w = picture.width(), h = picture.height();
    // glReadPixels below writes w * h * 4 bytes straight into this array, so its size must match
    // exactly: 256 x 128 needs 131072 bytes.
    if (w <= 0 || h <= 0 || picture.pixels().size() != static_cast<size_t>(w) * h * 4) continue;
    // Made for this one picture and deleted after it: what lasts is the texture's pixels.
    GLuint framebuffer = 0, buffers[2] = {0, 0};
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(2, buffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    View view;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      log.Error("camera '" + cam->gameObject().name + "': its picture (" + std::to_string(w) +
                " x " + std::to_string(h) +
                ") cannot be drawn on this GL context; it stays as it was");
    } else if (MakeView(*cam, w, h, {0, 0, 1, 1}, lighting.fogMode, view)) {
      // Drawn once and kept: with every texture's smaller levels, whether or not they have come.
      const bool levelsAtOnce = resources_.levelsAtOnce();
      resources_.SetLevelsAtOnce(true);
      BeginSurfaces();
      SetViewport(0, 0, w, h);
      Clear(*cam);
      Cull(view);
      Sort(view);
      // A local count that is dropped: the work for target textures does not enter the frame's
      // figures.
      FrameFigures::PerCamera figures;
      if (UploadInstances()) DrawBatches(view, lighting, figures);
      glDisable(GL_SCISSOR_TEST);
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      // The call waits until the GPU has finished the picture. Rows arrive bottom first, the order
      // in which OpenGL also takes texture uploads.
      glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
      picture.Apply();
      resources_.SetLevelsAtOnce(levelsAtOnce);
    }
    // Goes back to the framebuffer found at the start, whichever it was, before this one is
    // deleted. This runs after a failure too.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
    glDeleteRenderbuffers(2, buffers);
    glDeleteFramebuffers(1, &framebuffer);
  }
  glBindSampler(0, 0);
  targets_.clear();
  return true;
}

// Counts the cameras at the front of the depth order that fill the screen and stops at the first
// that does not. With a full view, a corner map and another full view the answer is 1, since the
// last one has to be drawn over the map.
size_t SceneDrawer::FullScreenLead() const {
  size_t n = 0;
  while (n < cameras_.size() && CoversScreen(*cameras_[n])) ++n;
  return n;
}

// Draws the cameras from first up to but not including last. The Renderer may call it twice in a
// frame, once for the scaled cameras and once for the rest, so the screen is cleared just for the
// range that starts at 0.
void SceneDrawer::Draw(World& world, int width, int height, size_t first, size_t last,
                       FrameFigures& figures) {
  const Lighting lighting = MakeLighting(world);
  if (first == 0) ClearScreenIfUncovered(cameras_.empty() ? nullptr : cameras_[0]);
  BeginSurfaces();

  // Entries outside this call's range keep their figures, so a second call for the remaining
  // cameras does not lose those of the first.
  figures.cameras.resize(cameras_.size());
  for (size_t c = first; c < last && c < cameras_.size(); ++c) {
    FrameFigures::PerCamera& f = figures.cameras[c];
    f.name = cameras_[c]->gameObject().name;
    f.drawCalls = 0;
    f.triangles = 0;
    const Camera& cam = *cameras_[c];
    View view;
    if (!MakeView(cam, width, height, cam.rect, lighting.fogMode, view)) continue;
    SetViewport(view.x, view.y, view.width, view.height);
    Clear(cam);
    Cull(view);
    Sort(view);
    if (UploadInstances()) DrawBatches(view, lighting, f);
  }
  glDisable(GL_SCISSOR_TEST);
  glBindSampler(0, 0);
  // Summed again over all cameras instead of added to, so two calls in one frame count nothing
  // twice: 12 calls from the first and 3 from the second give 15.
  figures.drawCalls = 0;
  figures.triangles = 0;
  for (const FrameFigures::PerCamera& f : figures.cameras) {
    figures.drawCalls += f.drawCalls;
    figures.triangles += f.triangles;
  }
}

// Goes through everything collected, including surfaces that no camera saw in this frame. The
// Renderer calls it just before FreeUnused, so that turning the view does not find those textures
// gone.
void SceneDrawer::KeepTextures() {
  for (const Item& it : items_) resources_.Keep(it.material->mainTexture);
}

// ------------------------------------------------------------ collect

void SceneDrawer::Collect(World& world, int width, int height, FrameSignature& signature) {
  items_.clear();
  cameras_.clear();
  targets_.clear();
  light_ = nullptr;
  world.VisitActive([&](GameObject& o) {
    for (const auto& c : o.components()) {
      Component* comp = c.get();
      if (!comp->enabled()) continue;
      if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
        // A renderer without a MeshFilter, or with a filter that has no mesh, is passed over
        // without a message.
        const MeshFilter* mf = o.GetComponent<MeshFilter>();
        if (mf && mf->mesh)
          AddItems(
              mf->mesh, mr->layer, o.transform().localToWorldMatrix(),
              [mr](int i) { return mr->MaterialFor(i); }, world.log, signature);
      } else if (auto* smr = dynamic_cast<SkinnedMeshRenderer*>(comp)) {
        // The baked mesh is what gets drawn; the shared mesh goes along as the rest shape, from
        // which Cull may take a coarser copy.
        if (smr->material)
          AddItems(
              smr->BakedMesh(), smr->layer, o.transform().localToWorldMatrix(),
              [smr](int) { return smr->material; }, world.log, signature, smr->sharedMesh);
      } else if (auto* cam = dynamic_cast<Camera*>(comp)) {
        // A camera with a target texture does not draw to the screen, and it is listed just while
        // a picture is pending.
        if (!cam->targetTexture)
          cameras_.push_back(cam);
        else if (cam->renderIntoTexturePending())
          targets_.push_back(cam);
      } else if (auto* l = dynamic_cast<Light*>(comp)) {
        // The first enabled light met in the world's visiting order wins; later ones have no
        // effect.
        if (!light_) light_ = l;
      }
    }
    return true;
  });
  // Stable, so cameras of equal depth keep their visiting order and do not swap places from frame
  // to frame.
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  // The Renderer leaves the old picture on the screen when the signature is unchanged. A new
  // camera, light or fog setting that affects drawing must therefore be added here, or a change to
  // it alone will not show.
  signature.Add(width);
  signature.Add(height);
  for (const Camera* c : cameras_) {
    signature.Add(c->transform().localToWorldMatrix());
    signature.Add(c->fieldOfView);
    signature.Add(c->nearClipPlane);
    signature.Add(c->farClipPlane);
    signature.Add(c->backgroundColor);
    signature.Add(c->clearFlags);
    signature.Add(c->depth);
    signature.Add(c->rect);
    signature.Add(c->cullingMask);
    signature.Add(c->orthographic);
    signature.Add(c->orthographicSize);
    signature.Add(c->fog);
  }
  if (light_) {
    signature.Add(light_->transform().forward());
    signature.Add(light_->color);
    signature.Add(light_->intensity);
  }
  const RenderSettings& rs = world.Get<RenderSettings>();
  signature.Add(rs.ambientLight);
  signature.Add(rs.fog);
  signature.Add(rs.fogMode);
  signature.Add(rs.fogColor);
  signature.Add(rs.fogDensity);
  signature.Add(rs.fogStartDistance);
  signature.Add(rs.fogEndDistance);
  signature.Add(rs.fogDeepColor);
  signature.Add(rs.fogSurfaceHeight);
  signature.Add(rs.fogDeepRange);
  // The water's ripples move with time by themselves.
  for (const Item& it : items_)
    if (it.shader == SurfaceShader::Water) {
      // One water surface is enough to make the frame differ whenever time has moved on. While the
      // clock stands still the value repeats and the frame can still rest. It is wrapped like the
      // time given to the shaders.
      signature.Add(std::fmod(world.time.time, 3600.0));
      break;
    }
  // Uploads since the last frame (smaller mip levels, coarser copies) change how things look.
  signature.Add(resources_.generation());
}

// Adds one item per sub-mesh that has a material and at least one index. materialFor maps a
// sub-mesh number to its material. Without a GPU mesh, neither the list nor the signature gets
// anything.
template <class MaterialFor>
void SceneDrawer::AddItems(const Mesh* mesh, int layer, const Matrix4x4& model,
                           MaterialFor materialFor, Log& log, FrameSignature& signature,
                           const Mesh* restMesh) {
  const GpuMesh* gm = resources_.MeshFor(mesh);
  if (!gm) return;
  const GpuMesh* rest = restMesh ? resources_.MeshFor(restMesh) : nullptr;
  // A coarse rest copy is drawn with the posed mesh's sub-mesh number, so a rest mesh with a
  // different count cannot stand in for it.
  if (rest && rest->subMeshes.size() != gm->subMeshes.size()) rest = nullptr;
  // Layer 3 gives the bit 8. A layer outside 0 to 31 gives 0, which matches no camera's mask, and
  // it also avoids a shift beyond the width of the type.
  const uint32_t layerBit = layer >= 0 && layer < 32 ? 1u << layer : 0;
  const Vector3 center = model.MultiplyPoint(gm->center);
  const Vector3 extents = TransformedExtents(model, gm->extents);
  // Half the box's diagonal times the largest scale: extents (3, 4, 0) at scale 2 give a radius of
  // 10.
  const float radius = gm->extents.magnitude() * MaxScale(model);
  signature.Add(mesh->serial());
  signature.Add(mesh->version());
  signature.Add(layerBit);
  signature.Add(model);
  for (int i = 0; i < static_cast<int>(gm->subMeshes.size()); ++i) {
    const Material* mat = materialFor(i);
    if (!mat || gm->subMeshes[i].second == 0) continue;
    SurfaceShader shader;
    // insert reports true just the first time a name is met, so an unknown shader gives one log
    // line and not one per frame.
    if (!ShaderPrograms::Parse(mat->shader, shader) && unknownShaders_.insert(mat->shader).second)
      log.Error("unknown shader '" + mat->shader + "' (material '" + mat->name +
                "'): drawn as Lit");
    // An alpha below 1 in the material's colour makes the surface blended; the texture's own alpha
    // is not looked at. The drawn mesh and the far distance are placeholders that Cull sets for
    // each view.
    items_.push_back({shader, mat, gm, gm, rest, i, layerBit, model, center, extents, radius,
                      mat->color.a < 1, 0});
    signature.Add(i);
    signature.Add(shader);
    signature.Add(mat->color);
    signature.Add(mat->mainTextureScale);
    signature.Add(mat->mainTextureOffset);
    signature.Add(mat->mainTexture ? mat->mainTexture->serial() : 0);
    signature.Add(mat->mainTexture ? mat->mainTexture->version() : 0);
  }
}

// ------------------------------------------------------------ per camera

void SceneDrawer::SetViewport(int x, int y, int width, int height) {
  // The viewport does not limit glClear, but the scissor does: without it, a camera in a corner
  // would clear the whole screen. The test stays on until the caller turns it off.
  glViewport(x, y, width, height);
  glScissor(x, y, width, height);
  glEnable(GL_SCISSOR_TEST);
}

void SceneDrawer::Clear(const Camera& cam) {
  // glClear leaves the depth buffer alone while depth writes are off. With clear flags other than
  // the two below, both buffers keep what they hold.
  glDepthMask(GL_TRUE);
  if (cam.clearFlags == CameraClearFlags::SolidColor) {
    const Color bg = cam.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (cam.clearFlags == CameraClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
}

// The rectangle is in shares of the screen: (0, 0, 1, 1) covers it, (0, 0, 0.5, 1) does not.
bool SceneDrawer::CoversScreen(const Camera& cam) {
  return cam.rect.x <= 0 && cam.rect.y <= 0 && cam.rect.x + cam.rect.width >= 1 &&
         cam.rect.y + cam.rect.height >= 1;
}

// With no camera at all, first is null and the screen turns black.
void SceneDrawer::ClearScreenIfUncovered(const Camera* first) {
  // The usual first camera clears the whole screen itself, which saves a pass over every pixel.
  if (!first || first->clearFlags != CameraClearFlags::SolidColor || !CoversScreen(*first)) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
}

bool SceneDrawer::MakeView(const Camera& cam, int sw, int sh, const Rect& rect, int fogMode,
                           View& view) {
  // The edges are rounded, not the width, so neighbouring views meet without a gap or an overlap.
  // On 1281 pixels, two halves both round their shared edge of 640.5 to 641 and become 641 and 640
  // pixels wide.
  const int x0 = std::clamp(static_cast<int>(std::lround(rect.x * sw)), 0, sw);
  const int y0 = std::clamp(static_cast<int>(std::lround(rect.y * sh)), 0, sh);
  const int x1 = std::clamp(static_cast<int>(std::lround((rect.x + rect.width) * sw)), 0, sw);
  const int y1 = std::clamp(static_cast<int>(std::lround((rect.y + rect.height) * sh)), 0, sh);
  // Nothing is left to draw into. The view has not been filled in, so the caller must skip it;
  // this also keeps the aspect ratio from dividing by zero.
  if (x1 <= x0 || y1 <= y0) return false;
  const Transform& t = cam.transform();
  const float aspect = static_cast<float>(x1 - x0) / static_cast<float>(y1 - y0);
  const float tanHalf = std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad);
  view.x = x0;
  view.y = y0;
  view.width = x1 - x0;
  view.height = y1 - y0;
  view.viewProj = cam.projectionMatrix(aspect) * cam.worldToCameraMatrix();
  view.planes = FrustumPlanes(view.viewProj);
  view.eye = t.position();
  view.forward = t.forward();
  view.orthographic = cam.orthographic;
  // At distance 1 a perspective view is 2 * tanHalf high, so a radius times this value is a
  // diameter in pixels. With 720 pixels and 60 degrees it is about 1247: a radius of 0.5 at
  // distance 100 spans some 6 pixels.
  view.pixelsPerUnit =
      static_cast<float>(y1 - y0) / (cam.orthographic ? cam.orthographicSize : tanHalf);
  view.fogMode = cam.fog ? fogMode : 0;
  view.cullingMask = cam.cullingMask;
  return true;
}

void SceneDrawer::Cull(const View& view) {
  opaque_.clear();
  blended_.clear();
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    Item& it = items_[i];
    if (!(it.layerBit & view.cullingMask)) continue;
    if (!Visible(view.planes, it.center, it.extents, it.radius)) continue;
    const float toCenter = (it.center - view.eye).magnitude();
    // Measured to the near side of the bounding sphere. At 0 or less the eye is inside it, and a
    // perspective view then keeps the full mesh, as no sensible size on screen can be worked out.
    const float distance = toCenter - it.radius;
    it.drawn = it.mesh;
    if (view.orthographic || distance > 0) {
      const float pixels = it.radius * view.pixelsPerUnit / (view.orthographic ? 1 : distance);
      it.drawn = it.mesh->ForScreenSize(pixels);
      // A bending body seen so small that its rest shape's coarser copy would do: its pose is
      // lost in a pixel or two.
      if (it.rest)
        if (const GpuMesh* coarse = it.rest->ForScreenSize(pixels); coarse != it.rest)
          it.drawn = coarse;
    }
    it.far = toCenter + it.radius;
    (it.blended ? blended_ : opaque_).push_back(i);
  }
}

void SceneDrawer::Sort(const View& view) {
  // Equal opaque surfaces side by side, near ones first, so that each run is one instanced call.
  std::sort(opaque_.begin(), opaque_.end(), [&](int a, int b) {
    // Pointers are compared just to bring equal materials and meshes together. Within such a run
    // the nearest comes first, and the index at the end settles ties so that the order is
    // definite.
    const Item &x = items_[a], &y = items_[b];
    return std::tie(x.shader, x.material, x.drawn, x.subMesh, x.far, a) <
           std::tie(y.shader, y.material, y.drawn, y.subMesh, y.far, b);
  });
  batches_.clear();
  // Cuts the sorted list into runs that one instanced call can draw: A A A B B becomes a run of 3
  // from position 0 and a run of 2 from position 3.
  for (int i = 0; i < static_cast<int>(opaque_.size());) {
    const Item& it = items_[opaque_[i]];
    int j = i + 1;
    while (j < static_cast<int>(opaque_.size())) {
      const Item& n = items_[opaque_[j]];
      if (n.shader != it.shader || n.material != it.material || n.drawn != it.drawn ||
          n.subMesh != it.subMesh)
        break;
      ++j;
    }
    // The run's first item has its smallest far distance, so that is the one the batches are
    // ordered by.
    batches_.push_back({i, j - i, it.far});
    i = j;
  }
  // Runs from near to far by their farthest point: a rock or a fish comes before the seabed
  // around it, which then loses its hidden pixels to the depth test before they are shaded.
  std::stable_sort(batches_.begin(), batches_.end(),
                   [](const Batch& a, const Batch& b) { return a.far < b.far; });
  // Blended ones from far to near, one by one.
  std::sort(blended_.begin(), blended_.end(), [&](int a, int b) {
    // Depth along the viewing direction, measured at the centres, not the straight distance to the
    // eye.
    return Vector3::Dot(items_[a].center - view.eye, view.forward) >
           Vector3::Dot(items_[b].center - view.eye, view.forward);
  });
}

// Writes the matrices in the order in which DrawBatches counts its instances: the batches first,
// then the blended surfaces. The two must change together, or surfaces appear in each other's
// places. False means there is nothing to draw.
bool SceneDrawer::UploadInstances() {
  instanceData_.clear();
  auto add = [&](int i) {
    const auto& m = items_[i].model.m;
    instanceData_.insert(instanceData_.end(), m.begin(), m.end());
  };
  for (const Batch& b : batches_)
    for (int k = b.first; k < b.first + b.count; ++k) add(opaque_[k]);
  for (int i : blended_) add(i);
  if (instanceData_.empty()) return false;
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // The buffer gets new storage for each view, so the driver need not wait for draws of an earlier
  // view that still read the old matrices.
  glBufferData(GL_ARRAY_BUFFER, instanceData_.size() * sizeof(float), instanceData_.data(),
               GL_STREAM_DRAW);
  return true;
}

// ------------------------------------------------------------ drawing

void SceneDrawer::DrawBatches(const View& view, const Lighting& lighting,
                              FrameFigures::PerCamera& figures) {
  // The front-to-back order switches programs often; each one gets this view's uniforms once.
  const SurfaceProgram* bound = nullptr;
  // Uniforms stay with a program between draws, so the list is emptied for each view; otherwise a
  // program would go on using the previous camera's matrix.
  prepared_.clear();
  auto draw = [&](const Item& it, int firstInstance, int count) {
    const SurfaceProgram& p =
        programs_.surface(it.shader, it.material->mainTexture != nullptr, view.fogMode);
    // A program that is not available skips the surface. The instance count is advanced outside
    // this function, so the surfaces after it still find their own matrices.
    if (!p.id) return;
    if (bound != &p) {
      bound = &p;
      if (std::find(prepared_.begin(), prepared_.end(), &p) == prepared_.end()) {
        prepared_.push_back(&p);
        SetFrameUniforms(p, view, lighting);
      } else {
        glUseProgram(p.id);
      }
    }
    DrawInstances(it, p, firstInstance, count, figures);
  };

  glDisable(GL_BLEND);
  int instance = 0;
  for (const Batch& b : batches_) {
    draw(items_[opaque_[b.first]], instance, b.count);
    instance += b.count;
  }
  if (!blended_.empty()) {
    glEnable(GL_BLEND);
    // The colour is mixed by the source's alpha, while the target's alpha stays as it was: after a
    // solid clear it remains 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Blended surfaces are still hidden by opaque ones in front of them, but do not hide one
    // another. Writing is turned on again afterwards.
    glDepthMask(GL_FALSE);
    for (int i : blended_) draw(items_[i], instance++, 1);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindVertexArray(0);
}

// Sets what is the same for all surfaces of a view and leaves the program in use, which the draw
// that follows relies on.
void SceneDrawer::SetFrameUniforms(const SurfaceProgram& p, const View& view,
                                   const Lighting& lighting) {
  const RenderSettings& rs = lighting.settings;
  glUseProgram(p.id);
  glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, view.viewProj.m.data());
  glUniform3f(p.lightDir, lighting.lightDir.x, lighting.lightDir.y, lighting.lightDir.z);
  glUniform3f(p.lightColor, lighting.lightColor.r, lighting.lightColor.g, lighting.lightColor.b);
  glUniform3f(p.ambient, rs.ambientLight.r, rs.ambientLight.g, rs.ambientLight.b);
  glUniform3f(p.cameraPos, view.eye.x, view.eye.y, view.eye.z);
  glUniform4f(p.fog, 0, rs.fogStartDistance, rs.fogEndDistance, rs.fogDensity);
  glUniform3f(p.fogColor, rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
  glUniform3f(p.fogDeep, rs.fogDeepColor.r, rs.fogDeepColor.g, rs.fogDeepColor.b);
  glUniform2f(p.fogDepth, rs.fogSurfaceHeight, lighting.inverseDeepRange);
  glUniform1f(p.time, lighting.time);
  glUniform1i(p.texture, 0);
}

void SceneDrawer::DrawInstances(const Item& it, const SurfaceProgram& p, int firstInstance,
                                int count, FrameFigures::PerCamera& figures) {
  const Material& mat = *it.material;
  glUniform4f(p.color, mat.color.r, mat.color.g, mat.color.b, mat.color.a);
  glUniform4f(p.uvTransform, mat.mainTextureScale.x, mat.mainTextureScale.y,
              mat.mainTextureOffset.x, mat.mainTextureOffset.y);
  // Without a texture the previous one stays bound; the program was chosen for an untextured
  // material.
  if (mat.mainTexture) glBindTexture(GL_TEXTURE_2D, resources_.Texture(mat.mainTexture));
  // The water surface is seen from below, the side its faces turn away from.
  if (it.shader == SurfaceShader::Water)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
  glBindVertexArray(it.drawn->vao);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // A matrix takes four attributes of four floats, one per column. The vertex array remembers
  // these pointers, so they are set again for each draw, as the first instance differs.
  for (int k = 0; k < 4; ++k) {
    glEnableVertexAttribArray(kModel + k);
    // The byte offset picks the first instance, as OpenGL ES 3.0 has no draw call that takes one:
    // instance 3, column 2 starts at 3 * 64 + 2 * 16 = 224.
    glVertexAttribPointer(
        kModel + k, 4, GL_FLOAT, GL_FALSE, 64,
        reinterpret_cast<void*>(static_cast<size_t>(firstInstance) * 64 + k * 16));
    // A divisor of 1 moves on to the next matrix once per instance instead of once per vertex.
    glVertexAttribDivisor(kModel + k, 1);
  }
  // A sub-mesh is a first index and a count of indices. The draw call wants the start in bytes, at
  // 4 per index: index 300 is byte 1200.
  const auto [first, indexCount] = it.drawn->subMeshes[it.subMesh];
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(static_cast<size_t>(first) * 4), count);
  ++figures.drawCalls;
  // Three indices make a triangle: 36 indices drawn 60 times add 720.
  figures.triangles += static_cast<long>(indexCount / 3) * count;
}
