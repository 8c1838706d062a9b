#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <set>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay2D.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/internal/CaptureFile.h"
#include "platform/render/internal/Font.h"
#include "platform/render/internal/GpuResources.h"
#include "platform/render/internal/OverlayRenderer.h"
#include "platform/render/internal/ShaderPrograms.h"

namespace {

// One sub-mesh of one object, ready to draw.
struct Item {
  SurfaceShader shader;
  const Material* material;
  const GpuMesh* mesh;
  const GpuMesh* drawn;  // the copy of `mesh` the current camera draws (see GpuMesh::lods)
  int subMesh;
  Matrix4x4 model;
  Vector3 center;  // bounding sphere, world space
  float radius;
  bool blended;
};

struct Plane {
  float a, b, c, d;
};

// The six planes of a view-projection matrix, pointing inwards.
std::array<Plane, 6> FrustumPlanes(const Matrix4x4& m) {
  auto row = [&](int r) {
    return std::array<float, 4>{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)};
  };
  const auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  std::array<Plane, 6> p;
  for (int i = 0; i < 3; ++i) {
    const auto& r = i == 0 ? r0 : i == 1 ? r1 : r2;
    p[i * 2] = {r3[0] + r[0], r3[1] + r[1], r3[2] + r[2], r3[3] + r[3]};
    p[i * 2 + 1] = {r3[0] - r[0], r3[1] - r[1], r3[2] - r[2], r3[3] - r[3]};
  }
  for (Plane& q : p) {
    float len = std::sqrt(q.a * q.a + q.b * q.b + q.c * q.c);
    if (len > 0) q = {q.a / len, q.b / len, q.c / len, q.d / len};
  }
  return p;
}

bool Visible(const std::array<Plane, 6>& planes, Vector3 c, float r) {
  for (const Plane& p : planes)
    if (p.a * c.x + p.b * c.y + p.c * c.z + p.d < -r) return false;
  return true;
}

// CPU time of the calling thread: the renderer's own cost, without the time spent waiting for the
// GPU (or for a software rasteriser's threads).
double ThreadCpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

float MaxScale(const Matrix4x4& m) {
  float best = 0;
  for (int c = 0; c < 3; ++c)
    best =
        std::max(best, m.at(0, c) * m.at(0, c) + m.at(1, c) * m.at(1, c) + m.at(2, c) * m.at(2, c));
  return std::sqrt(best);
}

}  // namespace

struct Renderer::Gpu {
  Gpu(World& world, bool desktop, const std::string& fontPath)
      : programs(desktop, world.log),
        font(Font::Load(fontPath.empty() ? Font::FindDefault(world.application) : fontPath,
                        world.log)),
        overlay(resources, programs, font.get()) {
    glGenBuffers(1, &instances);
    glGenSamplers(1, &surfaceSampler);
    glSamplerParameteri(surfaceSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(surfaceSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(surfaceSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(surfaceSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glGenSamplers(1, &overlaySampler);
    glSamplerParameteri(overlaySampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(overlaySampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(overlaySampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(overlaySampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  ~Gpu() {
    for (GLsync f : framesInFlight) glDeleteSync(f);
    glDeleteBuffers(1, &instances);
    glDeleteSamplers(1, &surfaceSampler);
    glDeleteSamplers(1, &overlaySampler);
  }

  GpuResources resources;
  ShaderPrograms programs;
  std::unique_ptr<Font> font;
  OverlayRenderer overlay;
  unsigned instances = 0, surfaceSampler = 0, overlaySampler = 0;
  std::set<std::string> unknownShaders;
  // Fences of frames handed to the driver and not yet known to be finished, oldest first.
  std::vector<GLsync> framesInFlight;
  // Per-frame working lists, kept to reuse their memory.
  std::vector<Item> items;
  std::vector<Camera*> cameras;
  std::vector<int> opaque, blended;
  std::vector<float> instanceData;
  int drawCalls = 0;
};

Renderer::Renderer(World& world, RenderWindow& window, const std::string& fontPath)
    : world_(world),
      window_(window),
      gpu_(std::make_unique<Gpu>(world, window.desktopGl(), fontPath)) {
  world_.log.Info("renderer: " + window.glVersion());
}

Renderer::~Renderer() = default;

void Renderer::CaptureNextFrame(const std::string& path) {
  captures_.push_back(CaptureFile::PathFor(world_.application, path));
}

void Renderer::Render() {
  // A hidden or zero-sized window shows nothing: draw nothing, keep the captures for later.
  if (window_.hidden() || window_.width() <= 0 || window_.height() <= 0) return;
  const double start = ThreadCpuMilliseconds();
  gpu_->resources.Sweep();
  gpu_->drawCalls = 0;

  const int w = window_.width(), h = window_.height();
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, w, h);
  glDepthMask(GL_TRUE);
  DrawCameras();

  OverlayRenderer& overlay = gpu_->overlay;
  if (auto* list = world_.TryGet<OverlayList>(); list && gpu_->programs.overlay().id) {
    overlay.Begin(w, h, gpu_->overlaySampler);
    // A source may remove itself while drawing: walk a copy.
    const std::vector<OverlaySource*> sources = list->sources();
    for (OverlaySource* s : sources) s->DrawOverlay(overlay);
    overlay.End();
    gpu_->drawCalls += overlay.drawCalls();
  }

  if (!captures_.empty()) WriteCaptures();
  LimitFramesInFlight();
  window_.FrameDrawn();
  window_.Swap();
  ++framesDrawn_;
  drawCalls_ = gpu_->drawCalls;
  cpuMilliseconds_ = ThreadCpuMilliseconds() - start;
}

void Renderer::DrawCameras() {
  Gpu& g = *gpu_;
  g.items.clear();
  g.cameras.clear();
  const Light* light = nullptr;

  auto addItems = [&](const Mesh* mesh, const Matrix4x4& model, auto materialFor) {
    const GpuMesh* gm = g.resources.MeshFor(mesh);
    if (!gm) return;
    const Vector3 center = model.MultiplyPoint(gm->center);
    const float radius = gm->extents.magnitude() * MaxScale(model);
    for (int i = 0; i < static_cast<int>(gm->subMeshes.size()); ++i) {
      const Material* mat = materialFor(i);
      if (!mat || gm->subMeshes[i].second == 0) continue;
      SurfaceShader shader;
      if (!ShaderPrograms::Parse(mat->shader, shader) &&
          g.unknownShaders.insert(mat->shader).second)
        world_.log.Error("unknown shader '" + mat->shader + "' (material '" + mat->name +
                         "'): drawn as Lit");
      g.items.push_back({shader, mat, gm, gm, i, model, center, radius, mat->color.a < 1});
    }
  };

  world_.VisitActive([&](GameObject& o) {
    for (const auto& c : o.components()) {
      Component* comp = c.get();
      if (!comp->enabled()) continue;
      if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
        const MeshFilter* mf = o.GetComponent<MeshFilter>();
        if (mf && mf->mesh)
          addItems(mf->mesh, o.transform().localToWorldMatrix(),
                   [mr](int i) { return mr->MaterialFor(i); });
      } else if (auto* smr = dynamic_cast<SkinnedMeshRenderer*>(comp)) {
        if (smr->material)
          addItems(smr->BakedMesh(), o.transform().localToWorldMatrix(),
                   [smr](int) { return smr->material; });
      } else if (auto* cam = dynamic_cast<Camera*>(comp)) {
        g.cameras.push_back(cam);
      } else if (auto* l = dynamic_cast<Light*>(comp)) {
        if (!light) light = l;
      }
    }
    return true;
  });
  std::stable_sort(g.cameras.begin(), g.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  const RenderSettings& rs = world_.Get<RenderSettings>();
  const Vector3 lightDir = light ? light->transform().forward() : Vector3::down();
  const Color lightColor =
      light ? Color(light->color.r * light->intensity, light->color.g * light->intensity,
                    light->color.b * light->intensity)
            : Color::black();
  const int fogMode = !rs.fog                              ? 0
                      : rs.fogMode == FogMode::Linear      ? 1
                      : rs.fogMode == FogMode::Exponential ? 2
                                                           : 3;
  const float inverseDeepRange = rs.fogDeepRange > 0 ? 1 / rs.fogDeepRange : 0;
  const float time = static_cast<float>(std::fmod(world_.time.time, 3600.0));
  const int sw = window_.width(), sh = window_.height();

  // Where no camera clears, the screen is black. The usual first camera clears the whole screen
  // itself, which saves a pass over every pixel.
  const Camera* first = g.cameras.empty() ? nullptr : g.cameras[0];
  if (!first || first->clearFlags != CameraClearFlags::SolidColor || first->rect.x > 0 ||
      first->rect.y > 0 || first->rect.x + first->rect.width < 1 ||
      first->rect.y + first->rect.height < 1) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // the engine winds front faces clockwise
  glCullFace(GL_BACK);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, g.surfaceSampler);

  for (Camera* cam : g.cameras) {
    const int x0 = std::clamp(static_cast<int>(std::lround(cam->rect.x * sw)), 0, sw);
    const int y0 = std::clamp(static_cast<int>(std::lround(cam->rect.y * sh)), 0, sh);
    const int x1 =
        std::clamp(static_cast<int>(std::lround((cam->rect.x + cam->rect.width) * sw)), 0, sw);
    const int y1 =
        std::clamp(static_cast<int>(std::lround((cam->rect.y + cam->rect.height) * sh)), 0, sh);
    if (x1 <= x0 || y1 <= y0) continue;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (cam->clearFlags == CameraClearFlags::SolidColor) {
      const Color bg = cam->backgroundColor;
      glClearColor(bg.r, bg.g, bg.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam->clearFlags == CameraClearFlags::Depth) {
      glClear(GL_DEPTH_BUFFER_BIT);
    }

    const Matrix4x4 viewProj =
        cam->projectionMatrix(static_cast<float>(x1 - x0) / (y1 - y0)) * cam->worldToCameraMatrix();
    const auto planes = FrustumPlanes(viewProj);
    const Vector3 eye = cam->transform().position();
    const Vector3 forward = cam->transform().forward();

    // Pixels across the viewport per unit of size at unit distance, for the choice of copy.
    const float pixelsPerUnit =
        static_cast<float>(y1 - y0) / std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);

    g.opaque.clear();
    g.blended.clear();
    for (int i = 0; i < static_cast<int>(g.items.size()); ++i) {
      Item& it = g.items[i];
      if (!Visible(planes, it.center, it.radius)) continue;
      const float distance = (it.center - eye).magnitude() - it.radius;
      it.drawn =
          distance > 0 ? it.mesh->ForScreenSize(it.radius * pixelsPerUnit / distance) : it.mesh;
      (it.blended ? g.blended : g.opaque).push_back(i);
    }
    // Opaque surfaces grouped so that equal ones become one instanced call.
    std::sort(g.opaque.begin(), g.opaque.end(), [&](int a, int b) {
      const Item &x = g.items[a], &y = g.items[b];
      return std::tie(x.shader, x.material, x.drawn, x.subMesh, a) <
             std::tie(y.shader, y.material, y.drawn, y.subMesh, b);
    });
    // Blended ones from far to near, one by one.
    std::sort(g.blended.begin(), g.blended.end(), [&](int a, int b) {
      return Vector3::Dot(g.items[a].center - eye, forward) >
             Vector3::Dot(g.items[b].center - eye, forward);
    });

    // Instance matrices for this camera, in drawing order.
    g.instanceData.clear();
    for (const auto* list : {&g.opaque, &g.blended})
      for (int i : *list) {
        const auto& m = g.items[i].model.m;
        g.instanceData.insert(g.instanceData.end(), m.begin(), m.end());
      }
    if (g.instanceData.empty()) continue;
    glBindBuffer(GL_ARRAY_BUFFER, g.instances);
    glBufferData(GL_ARRAY_BUFFER, g.instanceData.size() * sizeof(float), g.instanceData.data(),
                 GL_STREAM_DRAW);

    const SurfaceProgram* bound = nullptr;
    auto draw = [&](const Item& it, int firstInstance, int count) {
      const Material& mat = *it.material;
      const SurfaceProgram& p = g.programs.surface(it.shader, mat.mainTexture != nullptr, fogMode);
      if (!p.id) return;
      if (bound != &p) {
        bound = &p;
        glUseProgram(p.id);
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, viewProj.m.data());
        glUniform3f(p.lightDir, lightDir.x, lightDir.y, lightDir.z);
        glUniform3f(p.lightColor, lightColor.r, lightColor.g, lightColor.b);
        glUniform3f(p.ambient, rs.ambientLight.r, rs.ambientLight.g, rs.ambientLight.b);
        glUniform3f(p.cameraPos, eye.x, eye.y, eye.z);
        glUniform4f(p.fog, 0, rs.fogStartDistance, rs.fogEndDistance, rs.fogDensity);
        glUniform3f(p.fogColor, rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
        glUniform3f(p.fogDeep, rs.fogDeepColor.r, rs.fogDeepColor.g, rs.fogDeepColor.b);
        glUniform2f(p.fogDepth, rs.fogSurfaceHeight, inverseDeepRange);
        glUniform1f(p.time, time);
        glUniform1i(p.texture, 0);
      }
      glUniform4f(p.color, mat.color.r, mat.color.g, mat.color.b, mat.color.a);
      glUniform4f(p.uvTransform, mat.mainTextureScale.x, mat.mainTextureScale.y,
                  mat.mainTextureOffset.x, mat.mainTextureOffset.y);
      if (mat.mainTexture) glBindTexture(GL_TEXTURE_2D, g.resources.Texture(mat.mainTexture));
      // The water surface is seen from below, the side its faces turn away from.
      if (it.shader == SurfaceShader::Water)
        glDisable(GL_CULL_FACE);
      else
        glEnable(GL_CULL_FACE);
      glBindVertexArray(it.drawn->vao);
      glBindBuffer(GL_ARRAY_BUFFER, g.instances);
      for (int k = 0; k < 4; ++k) {
        glEnableVertexAttribArray(kModel + k);
        glVertexAttribPointer(
            kModel + k, 4, GL_FLOAT, GL_FALSE, 64,
            reinterpret_cast<void*>(static_cast<size_t>(firstInstance) * 64 + k * 16));
        glVertexAttribDivisor(kModel + k, 1);
      }
      const auto [first, indexCount] = it.drawn->subMeshes[it.subMesh];
      glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                              reinterpret_cast<void*>(static_cast<size_t>(first) * 4), count);
      ++g.drawCalls;
    };

    glDisable(GL_BLEND);
    int instance = 0;
    for (size_t i = 0; i < g.opaque.size();) {
      const Item& it = g.items[g.opaque[i]];
      size_t j = i + 1;
      while (j < g.opaque.size()) {
        const Item& n = g.items[g.opaque[j]];
        if (n.shader != it.shader || n.material != it.material || n.drawn != it.drawn ||
            n.subMesh != it.subMesh)
          break;
        ++j;
      }
      draw(it, instance, static_cast<int>(j - i));
      instance += static_cast<int>(j - i);
      i = j;
    }
    if (!g.blended.empty()) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
      glDepthMask(GL_FALSE);
      for (int i : g.blended) draw(g.items[i], instance++, 1);
      glDepthMask(GL_TRUE);
      glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
  }
  glDisable(GL_SCISSOR_TEST);
  glBindSampler(0, 0);
}

void Renderer::LimitFramesInFlight() {
  // A driver may queue dozens of frames ahead of the picture on the screen (a software
  // rasteriser keeps each one's binned triangles, megabytes a frame); one frame queued while the
  // next is drawn keeps it busy, and more only add memory and input lag.
  constexpr size_t kMaxFramesInFlight = 1;
  Gpu& g = *gpu_;
  g.framesInFlight.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  glFlush();
  while (g.framesInFlight.size() > kMaxFramesInFlight) {
    glClientWaitSync(g.framesInFlight.front(), GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000);
    glDeleteSync(g.framesInFlight.front());
    g.framesInFlight.erase(g.framesInFlight.begin());
  }
}

void Renderer::WriteCaptures() {
  const int w = window_.width(), h = window_.height();
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (const std::string& path : captures_)
    if (!CaptureFile::WritePng(path, w, h, pixels))
      world_.log.Error("screen capture could not be written: " + path);
  captures_.clear();
}
