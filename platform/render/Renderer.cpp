#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "platform/core/FreedMemory.h"
#include "platform/core/World.h"
#include "platform/render/CaptureWriter.h"
#include "platform/render/Overlay2D.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/internal/CaptureFile.h"
#include "platform/render/internal/Font.h"
#include "platform/render/internal/FrameSignature.h"
#include "platform/render/internal/GpuResources.h"
#include "platform/render/internal/OverlayRecorder.h"
#include "platform/render/internal/OverlayRenderer.h"
#include "platform/render/internal/ScaledScene.h"
#include "platform/render/internal/SceneDrawer.h"
#include "platform/render/internal/ShaderPrograms.h"

namespace {

// CPU time of the calling thread: the renderer's own cost, without the time spent waiting for the
// GPU (or for a software rasteriser's threads).
double ThreadCpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

struct Renderer::Gpu {
  Gpu(World& world, GpuResources& resources, bool desktop, const Font* font)
      : programs(desktop, world.log),
        overlay(resources, programs, font),
        scene(resources, programs),
        scaled(programs) {
    glGenSamplers(1, &smoothSampler);
    glSamplerParameteri(smoothSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(smoothSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(smoothSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(smoothSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  ~Gpu() {
    for (GLsync f : framesInFlight) glDeleteSync(f);
    if (fragmentQueries[0]) glDeleteQueries(2, fragmentQueries);
    if (smoothSampler) glDeleteSamplers(1, &smoothSampler);
  }
  // The context is gone with every object below: forget them all, delete nothing.
  void Abandon() {
    programs.Abandon();
    overlay.Abandon();
    scene.Abandon();
    scaled.Abandon();
    framesInFlight.clear();
    fragmentQueries[0] = fragmentQueries[1] = 0;
    smoothSampler = 0;
  }

  ShaderPrograms programs;
  OverlayRenderer overlay;
  OverlayRecorder recorded;  // this frame's interface, before it is drawn
  SceneDrawer scene;
  ScaledScene scaled;          // the 3D view of a dense screen, before it is stretched over it
  unsigned smoothSampler = 0;  // linear and clamped: the interface's pictures, the stretched view
  unsigned fragmentQueries[2] = {0, 0};  // rasterised, passed the depth test; 0: not counting
  // Fences of frames handed to the driver and not yet known to be finished, oldest first.
  std::vector<GLsync> framesInFlight;
};

Renderer::Renderer(World& world, RenderWindow& window, const std::string& fontPath)
    : world_(world),
      window_(window),
      font_(Font::Load(fontPath.empty() ? Font::FindDefault(world.application) : fontPath,
                       world.log)),
      resources_(std::make_unique<GpuResources>()),
      gpu_(std::make_unique<Gpu>(world, *resources_, window.desktopGl(), font_.get())),
      contextGeneration_(window.contextGeneration()) {
  world_.log.Info("renderer: " + window.glVersion());
}

void Renderer::Rebuild() {
  gpu_->Abandon();
  gpu_.reset();
  resources_->ContextLost();
  gpu_ = std::make_unique<Gpu>(world_, *resources_, window_.desktopGl(), font_.get());
  contextGeneration_ = window_.contextGeneration();
  ++contextsRebuilt_;
  sceneScaleFailed_ = false;  // a new context may draw what the old one could not
  resources_->SetLevelsAtOnce(true);
  if (countingFragments_) CountFragments(true);
  pictureShown_ = false;
}

Renderer::~Renderer() = default;

void Renderer::CaptureNextFrame(const std::string& path) {
  captures_.push_back(CaptureFile::PathFor(world_.application, path));
}

bool Renderer::CountFragments(bool on) {
  unsigned* q = gpu_->fragmentQueries;
  countingFragments_ = false;
  if (!on) {
    if (q[0]) glDeleteQueries(2, q);
    q[0] = q[1] = 0;
    figures_.fragments = figures_.fragmentsPassed = -1;
    return true;
  }
  if (!window_.desktopGl() || !epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query"))
    return false;
  if (!q[0]) glGenQueries(2, q);
  countingFragments_ = true;
  return true;
}

void Renderer::CaptureNextFrameInBackground(const std::string& path) {
  if (!writer_) writer_ = std::make_unique<CaptureWriter>();
  backgroundCaptures_.push_back(CaptureFile::PathFor(world_.application, path));
}

void Renderer::Render() {
  // A hidden or zero-sized window shows nothing, nor one without a context (a phone holds it
  // back in the background): draw nothing, keep the captures for later, and draw the next frame
  // in full when it shows again.
  if (window_.hidden() || window_.width() <= 0 || window_.height() <= 0 ||
      !window_.contextCurrent()) {
    pictureShown_ = false;
    return;
  }
  const auto wallStart = std::chrono::steady_clock::now();
  const bool rebuilt = window_.contextGeneration() != contextGeneration_;
  if (rebuilt) Rebuild();
  const double start = ThreadCpuMilliseconds();
  if (writer_)
    for (const std::string& failure : writer_->TakeFailures())
      world_.log.Error(
          "screen capture could not be written: " + failure +
          "; the captures failing after it are not reported until one is written again");
  resources_->Sweep();
  if (returnIn_ > 0 && --returnIn_ == 0) ReturnFreedMemory();

  const int w = window_.width(), h = window_.height();
  FrameSignature signature;
  SceneDrawer& scene = gpu_->scene;
  scene.Collect(world_, w, h, signature);
  if (scene.DrawTargets(world_, world_.log)) {
    signature = FrameSignature();
    scene.Collect(world_, w, h, signature);
  }
  // The cameras that fill the screen, first in the order, are drawn at the size the screen's
  // density asks for; the rest (a map view in a corner) at the screen's own over them.
  const float scale = sceneScale_ > 0                ? sceneScale_
                      : window_.softwareRasteriser() ? 1
                                                     : ScaledScene::ScaleFor(world_.screen.dpi);
  const size_t scaledCameras = scale < 1 && !sceneScaleFailed_ ? scene.FullScreenLead() : 0;
  const int sw = scaledCameras ? std::max(1, static_cast<int>(std::lround(w * scale))) : w;
  const int sh = scaledCameras ? std::max(1, static_cast<int>(std::lround(h * scale))) : h;
  signature.Add(sw);
  signature.Add(sh);
  OverlayRecorder& recorded = gpu_->recorded;
  recorded.Clear();
  auto* list = world_.TryGet<OverlayList>();
  const bool overlayDrawn = list && gpu_->programs.overlay().id;
  if (overlayDrawn) {
    // A source may remove itself while drawing: walk a copy.
    const std::vector<OverlaySource*> sources = list->sources();
    for (OverlaySource* s : sources) s->DrawOverlay(recorded);
  }
  recorded.AddTo(signature);

  const unsigned* queries = gpu_->fragmentQueries;
  const bool mustDraw =
      !pictureShown_ || !captures_.empty() || !backgroundCaptures_.empty() || queries[0];
  const bool holdBack = holdBack_;
  holdBack_ = false;
  if (!mustDraw && (signature.value() == shownSignature_ || holdBack)) {
    // The picture on the screen stays: nothing is drawn or presented.
    rested_ = true;
    cpuMilliseconds_ = ThreadCpuMilliseconds() - start;
    return;
  }
  rested_ = false;

  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, w, h);
  glDepthMask(GL_TRUE);
  if (queries[0]) {
    glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, queries[0]);
    glBeginQuery(GL_SAMPLES_PASSED, queries[1]);
  }
  const bool scaled = scaledCameras && gpu_->scaled.Bind(sw, sh);
  if (scaledCameras && !scaled) {
    sceneScaleFailed_ = true;
    world_.log.Error(
        "renderer: this GL context cannot draw the 3D view below the screen's "
        "resolution; it is drawn at the screen's");
  }
  const int vw = scaled ? sw : w, vh = scaled ? sh : h;
  scene.Draw(world_, vw, vh, 0, scaled ? scaledCameras : scene.cameraCount(), figures_);
  if (scaled) {
    gpu_->scaled.Show(w, h, gpu_->smoothSampler);
    if (scaledCameras < scene.cameraCount()) {
      // The stretched picture covers the screen's colour; its depth is still the last frame's.
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      scene.Draw(world_, w, h, scaledCameras, scene.cameraCount(), figures_);
    }
  }
  if (!scaled) gpu_->scaled.Release();  // a screen without a 3D view to stretch holds none
  figures_.sceneWidth = vw;
  figures_.sceneHeight = vh;

  if (overlayDrawn) {
    OverlayRenderer& overlay = gpu_->overlay;
    overlay.Begin(w, h, gpu_->smoothSampler);
    recorded.Play(overlay);
    overlay.End();
    figures_.drawCalls += overlay.drawCalls();
  }
  if (rebuilt) resources_->SetLevelsAtOnce(false);

  if (sceneBegun_) {
    sceneBegun_ = false;
    scene.KeepTextures();
    resources_->FreeUnused();
    returnIn_ = 3;  // once this frame has left the driver: it is drawn within the next two
  }
  figures_.gpuBytes = static_cast<long>(resources_->bytes());

  if (queries[0]) {
    glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint64 shaded = 0, passed = 0;
    glGetQueryObjectui64v(queries[0], GL_QUERY_RESULT, &shaded);
    glGetQueryObjectui64v(queries[1], GL_QUERY_RESULT, &passed);
    figures_.fragments = static_cast<long>(shaded);
    figures_.fragmentsPassed = static_cast<long>(passed);
  }
  if (!captures_.empty() || !backgroundCaptures_.empty()) WriteCaptures();
  LimitFramesInFlight();
  window_.FrameDrawn();
  window_.Swap();
  shownSignature_ = signature.value();
  pictureShown_ = true;
  ++framesDrawn_;
  cpuMilliseconds_ = ThreadCpuMilliseconds() - start;
  if (framesDrawn_ == 1 || rebuilt) {
    // The first frame on a context compiles the shaders and uploads everything: worth a line,
    // once it is on the screen to the last pixel.
    window_.Finish();
    const auto ms = std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now() - wallStart)
                                       .count());
    world_.log.Info(rebuilt ? "renderer: the GL context was replaced; everything was made again "
                              "on the new one and drawn in " +
                                  ms + " ms"
                            : "renderer: first frame drawn in " + ms + " ms");
  }
}

void Renderer::SceneLoaded() {
  resources_->BeginScene();
  sceneBegun_ = true;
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
    if (std::string error; !CaptureFile::WritePng(path, w, h, pixels, error))
      world_.log.Error("screen capture could not be written: " + path + " (" + error + ")");
  captures_.clear();
  for (const std::string& path : backgroundCaptures_)
    if (!writer_->Write(path, w, h, pixels))
      world_.log.Error("screen capture dropped (too many still being written): " + path);
  backgroundCaptures_.clear();
}
