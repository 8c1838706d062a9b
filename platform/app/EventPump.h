// The window's events, fed to the game once per frame: keys, mouse and touches, gamepads,
// resizing, going to the background and closing.
//
// - Keys arrive in Input by their lower-case SDL name ("escape", "space", "up", "a", ...);
//   Android's back button is "escape". F11 and Alt+Enter also switch fullscreen.
// - The left mouse button is touch 0; real touches get ids from 1 up, reused once lifted.
//   Positions are drawable pixels with the origin at the bottom left. Touch-emulated mouse
//   events are ignored, so a finger never counts twice.
// - Gamepads (SDL's game-controller layer, plugged in at any time): the left stick is the
//   joystick's gamepad source, A is "gamepad a", B and Start are "escape", the d-pad gives the
//   arrow keys.
// - Rumble pulses go to every gamepad's motors (SDL's game-controller rumble) and to every haptic
//   device that is not a gamepad's (a phone's vibrator); nothing is felt while the game is in the
//   background, or where no device can rumble.
// - Minimised, hidden, focus lost or the app entering the background: the game hears
//   OnApplicationPause(true) once, every key and pointer is released and every sound holds (the
//   global audio pause); drawing stops while the window is hidden. Coming back lifts that pause
//   (unless the game had set it itself) and raises OnApplicationPause(false).
// - A window uncovered, shown again or resized has its next frame drawn in full, even where the
//   picture had not changed (Renderer::Invalidate).
// - A GL context lost in the background: SDL makes a new one when the app's surface is made
//   again and says so (SDL_RENDER_DEVICE_RESET); coming back to the foreground and that event
//   both have the window take the context that is current, and the renderer rebuilds on it.
// - The player's locale changed in the system's settings: Application::locale follows (numbers
//   written from then on use it).
// - The screen's size follows the window's drawable; whenever it changes (and when the phone
//   turns, which moves a cutout from one side to the other) the screen's describer fills in the
//   safe insets and density that go with it. Without one, a display's density comes from SDL.
// It also routes Application::OpenURL to the system's handler (UrlOpener.h, never a shell), and
// while the game asks for automatic rotation (Application::autoRotate) keeps the window wider
// than tall, as a phone turning among its landscape orientations would.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/app/UrlOpener.h"

class RenderWindow;
class World;
struct Screen;
struct _SDL_GameController;
struct _SDL_Haptic;

class EventPump {
 public:
  // What the window cannot tell of a screen of a given size: its safe insets, its density.
  using ScreenDescriber = std::function<void(Screen&)>;
  // Sets the screen's size to the window's (described by `describe`, when given) and installs
  // the URL hook.
  EventPump(World& world, RenderWindow& window, ScreenDescriber describe = {});
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  // Handles every event waiting; false once the window has been closed (or the app is ending).
  bool Pump();
  bool hidden() const;

 private:
  void SetBackground(bool minimised, bool focusLost, bool background);
  void KeepLandscape();
  void UpdateScreen();
  int FingerId(int64_t sdlFinger, bool create);
  void OpenVibrators();
  void Pulse(float strength, float seconds);

  World& world_;
  RenderWindow& window_;
  ScreenDescriber describe_;
  UrlOpener urls_;
  std::vector<_SDL_GameController*> controllers_;
  std::vector<_SDL_Haptic*> vibrators_;  // haptic devices that belong to no gamepad
  std::unordered_map<int64_t, int> fingers_;
  bool minimised_ = false, focusLost_ = false, background_ = false;
  bool paused_ = false;
  bool heldAudio_ = false;  // the global audio pause was set on going to the background
  bool mouseDown_ = false;
  float stickX_ = 0, stickY_ = 0;
};
