#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <ctime>
#include <vector>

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
    glDeleteSamplers(1, &overlaySampler);
  }

  GpuResources resources;
  ShaderPrograms programs;
  std::unique_ptr<Font> font;
  OverlayRenderer overlay;
  SceneDrawer scene;
  unsigned overlaySampler = 0;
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

void Renderer::CaptureNextFrameInBackground(const std::string& path) {
  if (!writer_) writer_ = std::make_unique<CaptureWriter>();
  backgroundCaptures_.push_back(CaptureFile::PathFor(world_.application, path));
}

void Renderer::Render() {
  // A hidden or zero-sized window shows nothing: draw nothing, keep the captures for later.
  if (window_.hidden() || window_.width() <= 0 || window_.height() <= 0) return;
  const double start = ThreadCpuMilliseconds();
  gpu_->resources.Sweep();

  const int w = window_.width(), h = window_.height();
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, w, h);
  glDepthMask(GL_TRUE);
  int drawCalls = gpu_->scene.Draw(world_, w, h);

  OverlayRenderer& overlay = gpu_->overlay;
  if (auto* list = world_.TryGet<OverlayList>(); list && gpu_->programs.overlay().id) {
    overlay.Begin(w, h, gpu_->overlaySampler);
    // A source may remove itself while drawing: walk a copy.
    const std::vector<OverlaySource*> sources = list->sources();
    for (OverlaySource* s : sources) s->DrawOverlay(overlay);
    overlay.End();
    drawCalls += overlay.drawCalls();
  }

  if (!captures_.empty() || !backgroundCaptures_.empty()) WriteCaptures();
  if (writer_)
    for (const std::string& path : writer_->TakeFailures())
      world_.log.Error("screen capture could not be written: " + path);
  LimitFramesInFlight();
  window_.FrameDrawn();
  window_.Swap();
  ++framesDrawn_;
  drawCalls_ = drawCalls;
  cpuMilliseconds_ = ThreadCpuMilliseconds() - start;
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
