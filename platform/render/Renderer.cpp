#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <chrono>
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
#include "platform/render/internal/GpuResources.h"
#include "platform/render/internal/OverlayRenderer.h"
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
  Gpu(World& world, bool desktop, const std::string& fontPath)
      : programs(desktop, world.log),
        font(Font::Load(fontPath.empty() ? Font::FindDefault(world.application) : fontPath,
                        world.log)),
        overlay(resources, programs, font.get()),
        scene(resources, programs) {
    glGenSamplers(1, &overlaySampler);
    glSamplerParameteri(overlaySampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(overlaySampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(overlaySampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(overlaySampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  ~Gpu() {
    for (GLsync f : framesInFlight) glDeleteSync(f);
    if (fragmentQueries[0]) glDeleteQueries(2, fragmentQueries);
    glDeleteSamplers(1, &overlaySampler);
  }

  GpuResources resources;
  ShaderPrograms programs;
  std::unique_ptr<Font> font;
  OverlayRenderer overlay;
  SceneDrawer scene;
  unsigned overlaySampler = 0;
  unsigned fragmentQueries[2] = {0, 0};  // rasterised, passed the depth test; 0: not counting
  // Fences of frames handed to the driver and not yet known to be finished, oldest first.
  std::vector<GLsync> framesInFlight;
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

bool Renderer::CountFragments(bool on) {
  unsigned* q = gpu_->fragmentQueries;
  if (!on) {
    if (q[0]) glDeleteQueries(2, q);
    q[0] = q[1] = 0;
    figures_.fragments = figures_.fragmentsPassed = -1;
    return true;
  }
  if (!window_.desktopGl() || !epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query"))
    return false;
  if (!q[0]) glGenQueries(2, q);
  return true;
}

void Renderer::CaptureNextFrameInBackground(const std::string& path) {
  if (!writer_) writer_ = std::make_unique<CaptureWriter>();
  backgroundCaptures_.push_back(CaptureFile::PathFor(world_.application, path));
}

void Renderer::Render() {
  // A hidden or zero-sized window shows nothing: draw nothing, keep the captures for later.
  if (window_.hidden() || window_.width() <= 0 || window_.height() <= 0) return;
  const double start = ThreadCpuMilliseconds();
  const auto wallStart = std::chrono::steady_clock::now();
  gpu_->resources.Sweep();

  const int w = window_.width(), h = window_.height();
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, w, h);
  glDepthMask(GL_TRUE);
  const unsigned* queries = gpu_->fragmentQueries;
  if (queries[0]) {
    glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, queries[0]);
    glBeginQuery(GL_SAMPLES_PASSED, queries[1]);
  }
  gpu_->scene.Draw(world_, w, h, figures_);

  OverlayRenderer& overlay = gpu_->overlay;
  if (auto* list = world_.TryGet<OverlayList>(); list && gpu_->programs.overlay().id) {
    overlay.Begin(w, h, gpu_->overlaySampler);
    // A source may remove itself while drawing: walk a copy.
    const std::vector<OverlaySource*> sources = list->sources();
    for (OverlaySource* s : sources) s->DrawOverlay(overlay);
    overlay.End();
    figures_.drawCalls += overlay.drawCalls();
  }

  if (sceneBegun_) {
    sceneBegun_ = false;
    gpu_->scene.KeepTextures();
    gpu_->resources.FreeUnused();
    returnIn_ = 2;  // this frame in flight, and the one that waits for it
  } else if (returnIn_ > 0 && --returnIn_ == 0) {
    ReturnFreedMemory();
  }
  figures_.gpuBytes = static_cast<long>(gpu_->resources.bytes());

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
  if (writer_)
    for (const std::string& path : writer_->TakeFailures())
      world_.log.Error("screen capture could not be written: " + path);
  LimitFramesInFlight();
  window_.FrameDrawn();
  window_.Swap();
  ++framesDrawn_;
  cpuMilliseconds_ = ThreadCpuMilliseconds() - start;
  if (framesDrawn_ == 1) {
    // The first frame compiles the shaders and uploads everything: worth a line, once it is on
    // the screen to the last pixel.
    window_.Finish();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - wallStart);
    world_.log.Info("renderer: first frame drawn in " + std::to_string(ms.count()) + " ms");
  }
}

void Renderer::SceneLoaded() {
  gpu_->resources.BeginScene();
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
    if (!CaptureFile::WritePng(path, w, h, pixels))
      world_.log.Error("screen capture could not be written: " + path);
  captures_.clear();
  for (const std::string& path : backgroundCaptures_)
    if (!writer_->Write(path, w, h, pixels))
      world_.log.Error("screen capture dropped (too many still being written): " + path);
  backgroundCaptures_.clear();
}
