#include "platform/render/RenderWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstring>
#include <utility>

// Leak-checked builds: see KeepDriverMapped().
#if defined(__SANITIZE_ADDRESS__)
#define WHALE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WHALE_LEAK_CHECKED 1
#endif
#endif
#if defined(WHALE_LEAK_CHECKED) && defined(__linux__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

namespace {

constexpr const char* kOffscreen = "offscreen";

// True when SDL_VIDEODRIVER (a driver name or a comma-separated list of them) names `driver`.
bool DriverAsked(const char* driver) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const size_t length = std::strlen(driver);
  while (asked && *asked) {
    const char* end = std::strchr(asked, ',');
    const size_t n = end ? static_cast<size_t>(end - asked) : std::strlen(asked);
    if (n == length && SDL_strncasecmp(asked, driver, n) == 0) return true;
    asked = end ? end + 1 : nullptr;
  }
  return false;
}

// SDL unloads the GL driver when its video subsystem quits. The driver's own bookkeeping then
// looks like leaked memory to the leak checker, and with its code unmapped the report cannot even
// name the library, so no suppression can match it. Leak-checked builds therefore keep every
// library loaded by the time the context exists mapped until the process ends.
void KeepDriverMapped() {
#if defined(WHALE_LEAK_CHECKED) && defined(__linux__)
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
        return 0;
      },
      &names);
  for (const std::string& name : names)
    dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

void SetAttributes(int mask, int major, int minor) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, mask);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<RenderWindow> RenderWindow::Open(const Options& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display found: ") + SDL_GetError();
    return nullptr;
  }
  // SDL falls back to drawing into memory when it finds no display; a player would then face a
  // game that runs where nobody can see it. Only a run that asks for it (tests, captures) gets it.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && SDL_strcasecmp(driver, kOffscreen) == 0 && !DriverAsked(kOffscreen)) {
    error =
        "no display found: SDL found only its offscreen driver (set SDL_VIDEODRIVER=offscreen "
        "to draw without a display)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  std::unique_ptr<RenderWindow> w(new RenderWindow());
  struct Profile {
    int mask, major, minor;
    bool desktop;
  };
  Profile profiles[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, false},
                        {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, true}};
  if (options.preferDesktopGl) std::swap(profiles[0], profiles[1]);
  std::string failures;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  for (const Profile& p : profiles) {
    SetAttributes(p.mask, p.major, p.minor);
    // The window's pixel format depends on the context attributes, so each try gets a new one.
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!w->window_) {
      error = std::string("no display found: ") + SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_) {
      w->desktopGl_ = p.desktop;
      w->profileMask_ = p.mask;
      w->major_ = p.major;
      w->minor_ = p.minor;
      break;
    }
    failures += std::string(failures.empty() ? "" : "; ") + SDL_GetError();
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
  }
  if (!w->context_) {
    error = "no OpenGL ES 3.0 or OpenGL 3.3 context could be made: " + failures;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  KeepDriverMapped();
  w->vsync_ = options.vsync;
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  w->fullscreen_ = options.fullscreen;
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  w->glVersion_ = std::string(version ? version : "?") + " (" + (renderer ? renderer : "?") + ")";
  const std::string name = renderer ? renderer : "";
  for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
    if (name.find(software) != std::string::npos) w->softwareRasteriser_ = true;
  return w;
}

RenderWindow::~RenderWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int RenderWindow::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int RenderWindow::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void RenderWindow::PointSize(int& w, int& h) const {
  SDL_GetWindowSize(window_, &w, &h);
}

void RenderWindow::SetFullscreen(bool fullscreen) {
  if (fullscreen == fullscreen_) return;
  if (fullscreen) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  fullscreen_ = fullscreen;
  // Without a window manager (a bare device, the offscreen driver) nothing else gives the
  // window its old size back.
  if (!fullscreen && windowedWidth_ > 0)
    SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

void RenderWindow::Swap() {
  if (!frameDrawn_) return;
  frameDrawn_ = false;
  SDL_GL_SwapWindow(window_);
}

void RenderWindow::MakeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

void RenderWindow::Finish() {
  glFinish();
}

void RenderWindow::DisableScreenSaver() {
  SDL_DisableScreenSaver();
}

unsigned RenderWindow::id() const {
  return SDL_GetWindowID(window_);
}

bool RenderWindow::contextCurrent() const {
  return SDL_GL_GetCurrentContext() != nullptr;
}

void* RenderWindow::MakeContext() {
  SetAttributes(profileMask_, major_, minor_);
  SDL_GLContext context = SDL_GL_CreateContext(window_);
  if (!context) return nullptr;
  SDL_GL_MakeCurrent(window_, context);
  SDL_GL_SetSwapInterval(vsync_ ? 1 : 0);
  return context;
}

bool RenderWindow::LoseContext(std::string& error) {
  SDL_GL_MakeCurrent(window_, nullptr);
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = MakeContext();
  ++contextGeneration_;
  frameDrawn_ = false;
  if (!context_) error = std::string("no new OpenGL context could be made: ") + SDL_GetError();
  return context_ != nullptr;
}

bool RenderWindow::AdoptCurrentContext() {
  SDL_GLContext current = SDL_GL_GetCurrentContext();
  // None yet (SDL has not made it again) or still ours: nothing was lost.
  if (!current || current == context_) return false;
  // The old one is gone with the surface it was made for; SDL has let go of it.
  context_ = current;
  ++contextGeneration_;
  frameDrawn_ = false;
  SDL_GL_SetSwapInterval(vsync_ ? 1 : 0);
  return true;
}
