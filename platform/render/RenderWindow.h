// The game's window and its OpenGL context: an SDL2 window (resizable, landscape on devices)
// with an OpenGL ES 3.0 context, or desktop OpenGL 3.3 core where ES is missing; GL entry points
// come through libepoxy. One window per run; the Renderer draws into it and presents its own
// frames, and the EventPump feeds its events to the game.
// The context may be replaced while the game runs: a phone may take it from an app in the
// background, and SDL then makes a new one on the way back (AdoptCurrentContext); LoseContext()
// does the same on purpose. Each replacement counts up contextGeneration(), which tells the
// Renderer that everything it had on the GPU is gone.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

class RenderWindow {
 public:
  struct Options {
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::string title;  // the app gives the game's
    bool vsync = true;
    // Ask for desktop OpenGL first: measurements that need its queries (fragment counts).
    bool preferDesktopGl = false;
  };

  // Opens the window and makes its context current. Without a display (or without a usable GL
  // context) it returns nullptr and says why in `error`.
  static std::unique_ptr<RenderWindow> Open(const Options& options, std::string& error);
  ~RenderWindow();
  RenderWindow(const RenderWindow&) = delete;
  RenderWindow& operator=(const RenderWindow&) = delete;

  // Drawable size in pixels (larger than the window's size in points on high-density screens).
  int width() const;
  int height() const;
  // Size in points, the unit of mouse coordinates in window events.
  void PointSize(int& w, int& h) const;
  void SetFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }
  // Presents the frame drawn since the last Swap; does nothing when nothing was drawn, so the
  // app may call it after each frame whether or not the Renderer has already presented.
  void Swap();
  // Waits until everything drawn so far has reached the last pixel (for measurements; the
  // Renderer itself lets one frame run on while it draws the next).
  void Finish();
  // Makes this window's context the current one (a program with two windows switches between
  // them; one window keeps its context current from Open on).
  void MakeCurrent();
  // Marks that a frame has been drawn into the back buffer (the Renderer does).
  void FrameDrawn() { frameDrawn_ = true; }
  void DisableScreenSaver();
  // Hidden (minimised, or the app in the background): nothing is drawn. Set by the EventPump.
  bool hidden() const { return hidden_; }
  void SetHidden(bool hidden) { hidden_ = hidden; }
  // "OpenGL ES 3.2 Mesa …" and so on, for the log.
  const std::string& glVersion() const { return glVersion_; }
  bool desktopGl() const { return desktopGl_; }
  // Whether the pixels are drawn by the CPU (Mesa's llvmpipe or softpipe, SwiftShader): there a
  // full-screen pass costs about as much as half a level's frame.
  bool softwareRasteriser() const { return softwareRasteriser_; }
  // SDL's id of this window, to match window events.
  unsigned id() const;

  // Counts the contexts this window has had, from 0 for the one Open made.
  int contextGeneration() const { return contextGeneration_; }
  // Whether a context is current on this thread (not so while SDL holds it back, on a phone in
  // the background): without one nothing can be drawn.
  bool contextCurrent() const;
  // Destroys the context, with everything the driver held for it, and makes a new one of the
  // same kind: what a phone does to an app in the background, on purpose (automation and
  // tests). False, with the reason in `error`, when no new context could be made; nothing is
  // drawn from then on.
  bool LoseContext(std::string& error);
  // Takes the context current on this thread as the window's own when it is another one: SDL
  // made it in place of a lost one (on Android, when the app comes back from the background with
  // its surface made again, followed by SDL_RENDER_DEVICE_RESET). Returns whether it did.
  bool AdoptCurrentContext();

 private:
  RenderWindow() = default;
  // Makes a context with the attributes Open settled on, current, with the swap interval asked
  // for; nullptr on failure.
  void* MakeContext();
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int profileMask_ = 0, major_ = 0, minor_ = 0;
  bool vsync_ = true;
  int contextGeneration_ = 0;
  bool fullscreen_ = false;
  bool hidden_ = false;
  bool frameDrawn_ = false;
  bool desktopGl_ = false;
  bool softwareRasteriser_ = false;
  int windowedWidth_ = 0, windowedHeight_ = 0;
  std::string glVersion_;
};
