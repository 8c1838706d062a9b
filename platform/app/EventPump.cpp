/*
 * Drains SDL's event queue once per frame and turns it into the game's own input, screen and pause
 * state. Between events it remembers which fingers are down, whether the left button is held, the
 * stick's position, the open gamepads and three separate reasons for being in the background.
 * SetBackground reduces those three to one paused state and acts on audio, input and the game only
 * when that state changes. The constructor installs hooks in World that call back into this object
 * and the destructor removes them, so World must outlive it.
 */
#include "platform/app/EventPump.h"

#include "platform/app/PreferredLocale.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "platform/app/PreferredLocale.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/Rumble.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"

namespace {

std::string KeyName(SDL_Keycode key) {
  if (key == SDLK_AC_BACK) return "escape";
  // SDL gives an empty name for a key it does not know; Pump drops those.
  std::string name = SDL_GetKeyName(key);
  // The cast matters because tolower is undefined for negative values, which bytes of a non-ASCII
  // name can be where char is signed.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Returns nullptr for buttons the game has no key for, and Pump then queues nothing.
const char* ButtonKey(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return "gamepad a";
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START:
      return "escape";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "right";
    default:
      return nullptr;
  }
}

float StickValue(Sint16 v) {
  // The negative side reaches one step further than the positive: -32768 / 32767 is just below -1,
  // so it is clamped.
  return std::clamp(v / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

EventPump::EventPump(World& world, RenderWindow& window, ScreenDescriber describe)
    : world_(world), window_(window), describe_(std::move(describe)), urls_(world.log) {
  // Touch and mouse are kept apart: SDL must not make one out of the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Android's back button is the game's back key, not the end of the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // A failure is only logged, and the game goes on with its other input.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    world_.log.Error(std::string("gamepads are not available: ") + SDL_GetError());
  OpenVibrators();
  world_.Get<Rumble>().SetDevice(
      [this](float strength, float seconds) { Pulse(strength, seconds); });
  // Gives the game a valid screen before the first event arrives.
  UpdateScreen();
  world_.application.openUrlHook = [this](const std::string& url) { urls_.Open(url); };
}

// The hooks go first, so neither can call into this object while its devices are being closed. The
// devices are closed before the subsystem they belong to is shut down.
EventPump::~EventPump() {
  world_.application.openUrlHook = nullptr;
  world_.Get<Rumble>().SetDevice({});
  for (SDL_Haptic* h : vibrators_) SDL_HapticClose(h);
  // OpenVibrators may have failed to start this subsystem, hence the check.
  if (SDL_WasInit(SDL_INIT_HAPTIC)) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void EventPump::OpenVibrators() {
  // Most machines have no haptic device; a phone has its vibrator. Not being able to use one is
  // no fault worth a line: the game simply does not vibrate.
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  // A gamepad's own haptic device rumbles through its controller already.
  std::vector<int> gamepads;
  // The first pass opens each joystick just long enough to learn which haptic index is its own;
  // the second pass skips those indexes, so a gamepad does not rumble twice for one pulse.
  for (int j = 0; j < SDL_NumJoysticks(); ++j) {
    SDL_Joystick* stick = SDL_JoystickOpen(j);
    if (!stick) continue;
    if (SDL_JoystickIsHaptic(stick) == SDL_TRUE)
      if (SDL_Haptic* h = SDL_HapticOpenFromJoystick(stick)) {
        gamepads.push_back(SDL_HapticIndex(h));
        SDL_HapticClose(h);
      }
    SDL_JoystickClose(stick);
  }
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    if (std::find(gamepads.begin(), gamepads.end(), i) != gamepads.end()) continue;
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    // Pulse plays SDL's simple rumble effect, which works only on a device where
    // SDL_HapticRumbleInit has succeeded, so others are closed again at once.
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
      vibrators_.push_back(h);
    else
      SDL_HapticClose(h);
  }
}

// Controllers take a 16-bit motor level and haptic devices a share from 0 to 1. A strength of 1
// for 0.25 s becomes 0xFFFF on both motors, or 1 on a vibrator, for 250 ms.
void EventPump::Pulse(float strength, float seconds) {
  if (paused_ || strength <= 0 || seconds <= 0) return;
  const auto ms = static_cast<Uint32>(seconds * 1000);
  const auto motor = static_cast<Uint16>(strength * 0xFFFF);
  for (SDL_GameController* c : controllers_) SDL_GameControllerRumble(c, motor, motor, ms);
  for (SDL_Haptic* h : vibrators_) SDL_HapticRumblePlay(h, strength, ms);
}

void EventPump::KeepLandscape() {
  // The desktop's stand-in for turning among the landscape orientations only: a window dragged
  // taller than wide is turned back on its side.
  if (!world_.application.autoRotate) return;
  SDL_Window* w = SDL_GetWindowFromID(window_.id());
  // Without a window both stay 0, so the comparison below fails and SDL is not asked to resize
  // anything.
  int width = 0, height = 0;
  if (w) SDL_GetWindowSize(w, &width, &height);
  // 600 by 900 becomes 900 by 600. The resize raises another size event, but by then the window is
  // wider than tall, so it does not repeat.
  if (height > width) SDL_SetWindowSize(w, height, width);
}

void EventPump::UpdateScreen() {
  Screen& screen = world_.screen;
  screen.size = {static_cast<float>(window_.width()), static_cast<float>(window_.height())};
  // The describer runs before the density check below, so a density it fills in wins and SDL's is
  // only the fallback.
  if (describe_) describe_(screen);
  float dpi = 0;
  SDL_Window* w = SDL_GetWindowFromID(window_.id());
  if (screen.dpi <= 0 && w &&
      SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w), &dpi, nullptr, nullptr) == 0)
    screen.dpi = dpi;
}

bool EventPump::hidden() const {
  return window_.hidden();
}

// Only a finger going down passes `create`. Moves and lifts of an unknown finger get -1 and are
// dropped, as happens to a finger still held when going to the background cleared the map.
int EventPump::FingerId(int64_t sdlFinger, bool create) {
  auto it = fingers_.find(sdlFinger);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  // The lowest id from 1 not in use (0 is the mouse).
  auto used = [this](int v) {
    for (const auto& [finger, id] : fingers_)
      if (id == v) return true;
    return false;
  };
  // With fingers 1 and 2 down and 1 lifted, the next finger becomes 1 while the other keeps 2.
  int id = 1;
  while (used(id)) ++id;
  fingers_[sdlFinger] = id;
  return id;
}

// Callers change one of the three flags and pass the other two as they stand. The game resumes
// only when all three are false, so a window restored without focus stays paused.
void EventPump::SetBackground(bool minimised, bool focusLost, bool background) {
  minimised_ = minimised;
  focusLost_ = focusLost;
  background_ = background;
  // Done before the early return because hiding can change while pausing does not: a window that
  // loses focus and is then minimised was paused already, but must now stop drawing. Losing focus
  // alone does not hide it.
  window_.SetHidden(minimised_ || background_);
  const bool paused = minimised_ || focusLost_ || background_;
  if (paused == paused_) return;
  paused_ = paused;
  AudioSystem& audio = world_.Get<AudioSystem>();
  if (paused) {
    // Releases for whatever is held now may never arrive, so everything is let go here. Clearing
    // the button and finger state makes any late move or release ignored.
    world_.Get<Input>().QueueReleaseAll();
    mouseDown_ = false;
    fingers_.clear();
    // Only a pause set here is lifted on the way back: the game's own (effects off) stays.
    heldAudio_ = !audio.paused();
    audio.SetPaused(true);
  } else if (heldAudio_) {
    audio.SetPaused(false);
    heldAudio_ = false;
  }
  // Comes last, so whoever hears it finds the audio already held or released.
  world_.BroadcastApplicationPause(paused);
}

bool EventPump::Pump() {
  urls_.Poll();
  Input& input = world_.Get<Input>();
  bool running = true;
  int pw = 1, ph = 1;
  window_.PointSize(pw, ph);
  const float w = static_cast<float>(window_.width()), h = static_cast<float>(window_.height());
  // Mouse coordinates are points from the top left; the game wants pixels from the bottom left.
  auto mousePixels = [&](int x, int y) {
    // In a window of 1280 by 720 points with 2560 by 1440 pixels, the point (100, 50) becomes
    // (200, 1340). The lower bound of 1 avoids dividing by zero.
    return Vector2(x * w / std::max(1, pw), h - y * h / std::max(1, ph));
  };
  // SDL gives finger positions as shares of the window: (0.25, 0.25) at 1280 by 720 pixels becomes
  // (320, 540).
  auto fingerPixels = [&](float x, float y) { return Vector2(x * w, (1 - y) * h); };

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        // The loop carries on, so events already waiting are still handled before Pump returns
        // false.
        running = false;
        break;
      case SDL_KEYDOWN: {
        // Held keys repeat in SDL; the game gets one key down per press.
        if (e.key.repeat) break;
        const SDL_Keycode key = e.key.keysym.sym;
        if (key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
          window_.SetFullscreen(!window_.fullscreen());
        std::string name = KeyName(key);
        if (!name.empty()) input.QueueKeyDown(name);
        break;
      }
      case SDL_KEYUP: {
        std::string name = KeyName(e.key.keysym.sym);
        if (!name.empty()) input.QueueKeyUp(name);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        input.QueuePointerDown(0, mousePixels(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        // Motion counts only as a drag. After a trip to the background `mouseDown_` is false, so
        // an interrupted drag does not resume until a new press.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        input.QueuePointerMove(0, mousePixels(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
            !mouseDown_)
          break;
        mouseDown_ = false;
        input.QueuePointerUp(0, mousePixels(e.button.x, e.button.y));
        break;
      case SDL_FINGERDOWN:
        input.QueuePointerDown(FingerId(e.tfinger.fingerId, true),
                               fingerPixels(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        if (int id = FingerId(e.tfinger.fingerId, false); id > 0)
          input.QueuePointerMove(id, fingerPixels(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        if (int id = FingerId(e.tfinger.fingerId, false); id > 0) {
          input.QueuePointerUp(id, fingerPixels(e.tfinger.x, e.tfinger.y));
          // Erased only after the lift is queued, which frees the id for the next finger.
          fingers_.erase(e.tfinger.fingerId);
        }
        break;
      case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, while in the removal event it is an instance id; that is
        // why removal compares it through the joystick. Gamepads already plugged in at the start
        // are announced by this event too.
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
          controllers_.push_back(c);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        for (auto it = controllers_.begin(); it != controllers_.end(); ++it)
          if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
            SDL_GameControllerClose(*it);
            controllers_.erase(it);
            // A removed gamepad sends no more axis events, so a stick held over would stay pushed.
            // The controllers share one stick position, so this centres it whichever was
            // unplugged.
            stickX_ = stickY_ = 0;
            input.QueueGamepadStick({0, 0});
            break;
          }
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
          stickX_ = StickValue(e.caxis.value);
        else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
          stickY_ = StickValue(e.caxis.value);
        else
          break;
        // SDL reports one axis per event, so the other's last value is sent along with it.
        input.QueueGamepadStick({stickX_, -stickY_});  // SDL's y grows downwards
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (const char* key = ButtonKey(e.cbutton.button)) {
          if (e.type == SDL_CONTROLLERBUTTONDOWN)
            input.QueueKeyDown(key);
          else
            input.QueueKeyUp(key);
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        // The will and did events both lead here; the second finds the flag already set and
        // changes nothing.
        SetBackground(minimised_, focusLost_, true);
        break;
      case SDL_APP_WILLENTERFOREGROUND:
      case SDL_APP_DIDENTERFOREGROUND:
        SetBackground(minimised_, focusLost_, false);
        window_.AdoptCurrentContext();
        break;
      case SDL_LOCALECHANGED:
        world_.application.locale = PreferredLocale();
        break;
      case SDL_RENDER_DEVICE_RESET:
        // SDL has made a new context for a surface made again (Android): the renderer makes
        // everything again on it before its next frame.
        window_.AdoptCurrentContext();
        break;
      case SDL_DISPLAYEVENT:
        if (e.display.event == SDL_DISPLAYEVENT_ORIENTATION) UpdateScreen();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID != window_.id()) break;
        // Uncovered, shown again or resized: what was on the screen may be gone.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          if (auto* renderer = world_.TryGet<Renderer>()) renderer->Invalidate();
        // Some events matter twice: above for redrawing, here for the window's state.
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            KeepLandscape();
            UpdateScreen();
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          // A hidden window shares the minimised flag, and being shown or restored clears it.
          case SDL_WINDOWEVENT_HIDDEN:
            SetBackground(true, focusLost_, background_);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            SetBackground(false, focusLost_, background_);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            SetBackground(minimised_, true, background_);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetBackground(minimised_, false, background_);
            break;
          case SDL_WINDOWEVENT_CLOSE:
            running = false;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  return running;
}
