/*
 * Queues hand-made SDL events and checks what one pump and one world frame make of them: keys,
 * touches, gamepad, pausing, locale, fullscreen and window shape. The helper methods only fill
 * SDL's queue; nothing reaches the input until Step runs. The queue, the hints and the window's
 * state belong to the process rather than to one test, so SetUp clears the queue and tests that
 * change the locale hint, fullscreen or size put them back.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "RenderTestWindow.h"
#include "platform/app/EventPump.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace {

// Remembers what the game hears about going to the background.
struct PauseListener : Component {
  std::vector<bool> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

class EventPumpTest : public ::testing::Test {
 protected:
  RenderWindow* window = TestWindow();
  World world;
  Input* input = nullptr;
  std::unique_ptr<EventPump> pump;

  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so the tests may use the window
    // unchecked.
    ASSERT_NE(window, nullptr);
    world.log.echo = false;
    // Events left over from an earlier test would otherwise be taken by the first Pump and counted
    // as this test's own.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    window->SetHidden(false);
    pump = std::make_unique<EventPump>(world, *window);
    input = &world.Get<Input>();
  }
  // Pumps the pushed events into the input and runs a frame; returns what Pump said.
  bool Step() {
    // The result is kept rather than returned at once, so the frame still runs when the pump says
    // to stop.
    bool running = pump->Pump();
    world.Frame(1.0 / 60.0);
    return running;
  }
  void Key(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = window->id();
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    // SDL copies the event into its queue, so the local one may go.
    SDL_PushEvent(&e);
  }
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union: the member filled in has to be the one that belongs to the type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = window->id();
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = window->id();
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  // x and y are fractions of the window, from 0 to 1, counted from the top left as SDL reports
  // them.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  void WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window->id();
    e.window.event = what;
    SDL_PushEvent(&e);
  }
  // The value is an axis or a button number, depending on the type.
  void Controller(Uint32 type, int value) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_CONTROLLERAXISMOTION) {
      e.caxis.axis = static_cast<Uint8>(value);
      // SDL counts up as negative on a stick's y axis, so this full push must come out as +1 on
      // "Vertical".
      e.caxis.value = -32767;
    } else {
      e.cbutton.button = static_cast<Uint8>(value);
    }
    SDL_PushEvent(&e);
  }
};

TEST_F(EventPumpTest, KeysArriveByTheirLowerCaseNamesAndTheBackButtonIsEscape) {
  // Compared before any Step: the size must be known as soon as SetUp is done.
  EXPECT_EQ(world.screen.size.x, window->width());
  EXPECT_EQ(world.screen.size.y, window->height());
  Key(SDL_KEYDOWN, SDLK_SPACE);
  Key(SDL_KEYDOWN, SDLK_p);
  Key(SDL_KEYDOWN, SDLK_UP);
  Key(SDL_KEYDOWN, SDLK_AC_BACK);
  EXPECT_TRUE(Step());
  for (const char* k : {"space", "p", "up", "escape"}) EXPECT_TRUE(input->GetKeyDown(k)) << k;
  Key(SDL_KEYUP, SDLK_p);
  Step();
  EXPECT_TRUE(input->GetKeyUp("p"));
  // Space was pressed a step earlier and never released, so it is still held.
  EXPECT_TRUE(input->GetKey("space"));
}

TEST_F(EventPumpTest, TheMouseIsTouchZeroAndFingersGetTheirOwnIdsInPixelsFromTheBottomLeft) {
  const float w = static_cast<float>(window->width()), h = static_cast<float>(window->height());
  Mouse(SDL_MOUSEMOTION, 5, 5);  // no button held: not a touch
  Step();
  EXPECT_EQ(input->touchCount(), 0);
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  Finger(SDL_FINGERDOWN, 777, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 778, 0.1f, 0.9f);
  Step();
  ASSERT_EQ(input->touchCount(), 3);
  const Touch* mouse = input->FindTouch(0);
  ASSERT_TRUE(mouse);
  EXPECT_FLOAT_EQ(mouse->position.x, 10);
  // SDL counts y down from the top, touches count it up from the bottom: 20 becomes h - 20.
  EXPECT_FLOAT_EQ(mouse->position.y, h - 20);
  const Touch* first = input->FindTouch(1);
  ASSERT_TRUE(first);
  EXPECT_FLOAT_EQ(first->position.x, 0.5f * w);
  // A quarter of the way down is three quarters of the way up.
  EXPECT_FLOAT_EQ(first->position.y, 0.75f * h);
  EXPECT_TRUE(input->FindTouch(2));

  Mouse(SDL_MOUSEMOTION, 30, 20);
  Finger(SDL_FINGERUP, 777, 0.5f, 0.25f);
  Step();
  EXPECT_EQ(input->FindTouch(0)->phase, TouchPhase::Moved);
  // An ended touch can still be found in the step it ends in; its id is free for the next one.
  EXPECT_EQ(input->FindTouch(1)->phase, TouchPhase::Ended);
  Finger(SDL_FINGERDOWN, 999, 0.2f, 0.2f);  // a new finger takes the freed id
  Step();
  EXPECT_EQ(input->FindTouch(1)->phase, TouchPhase::Began);
}

TEST_F(EventPumpTest, AGamepadDrivesTheStickTheMoveButtonAndTheBackKey) {
  Controller(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTY);  // pushed all the way up
  Controller(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
  Controller(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START);
  Step();
  EXPECT_FLOAT_EQ(input->GetVirtualAxis("Vertical"), 1);
  EXPECT_TRUE(input->joystickHeld());
  EXPECT_TRUE(input->GetKeyDown("gamepad a"));
  EXPECT_TRUE(input->GetKeyDown("escape"));
}

TEST_F(EventPumpTest, GoingToTheBackgroundPausesOnceReleasesInputAndStopsDrawing) {
  auto* listener = world.CreateObject("listener")->AddComponent<PauseListener>();
  Key(SDL_KEYDOWN, SDLK_SPACE);
  Step();
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Step();
  // Two events arrive in one step, yet the game hears of a single pause.
  EXPECT_EQ(listener->heard, std::vector<bool>{true});
  EXPECT_TRUE(pump->hidden());
  EXPECT_FALSE(input->GetKey("space"));
  EXPECT_TRUE(world.Get<AudioSystem>().paused());
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  Step();
  // Being hidden and being paused are separate: restoring the window ends the first, only
  // regaining the focus ends the second.
  EXPECT_FALSE(pump->hidden());
  EXPECT_EQ(listener->heard, std::vector<bool>{true});  // still out of focus
  EXPECT_TRUE(world.Get<AudioSystem>().paused());
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Step();
  // The extra parentheses keep the macro from splitting its arguments at the comma.
  EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(world.Get<AudioSystem>().paused());
  // A pause the game set itself (effects off) is still on after a trip to the background.
  world.Get<AudioSystem>().SetPaused(true);
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Step();
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Step();
  EXPECT_TRUE(world.Get<AudioSystem>().paused());

  SDL_Event e{};
  e.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_PushEvent(&e);
  Step();
  EXPECT_TRUE(pump->hidden());
  EXPECT_EQ(listener->heard.back(), true);
}

// The player changes the phone's language in its settings: numbers follow from then on.
TEST_F(EventPumpTest, TheLocaleFollowsTheSystemsSettings) {
  for (const char* locale : {"de_DE", "fr"}) {
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, locale);
    SDL_Event e{};
    e.type = SDL_LOCALECHANGED;
    SDL_PushEvent(&e);
    Step();
    EXPECT_EQ(world.application.locale, locale);
  }
  // The hint outlives the test. The checks above are EXPECT, not ASSERT, so this line is reached
  // even when one fails.
  SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
}

TEST_F(EventPumpTest, ClosingTheWindowEndsThePumpAndF11SwitchesFullscreen) {
  const bool before = window->fullscreen();
  Key(SDL_KEYDOWN, SDLK_F11);
  EXPECT_TRUE(Step());
  EXPECT_NE(window->fullscreen(), before);
  // Alt with Return is the second way to switch; it also takes the shared window back to how it
  // was.
  Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
  Step();
  EXPECT_EQ(window->fullscreen(), before);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(Step());
}

}  // namespace

TEST_F(EventPumpTest, WhileTheGameTurnsAmongLandscapesTheWindowStaysWiderThanTall) {
  SDL_Window* sdl = SDL_GetWindowFromID(window->id());
  int w0 = 0, h0 = 0;
  SDL_GetWindowSize(sdl, &w0, &h0);
  auto sizeAfter = [&](int w, int h) {
    SDL_SetWindowSize(sdl, w, h);
    // Two steps, because a size corrected during the first raises an event of its own, which the
    // second takes in.
    Step();
    Step();
    int width = 0, height = 0;
    SDL_GetWindowSize(sdl, &width, &height);
    return std::pair{width, height};
  };
  EXPECT_EQ(sizeAfter(600, 900), (std::pair{600, 900}));  // the game asked for nothing
  world.application.autoRotate = true;
  // Taller than wide is now turned over by swapping the sides: 640 x 960 becomes 960 x 640.
  EXPECT_EQ(sizeAfter(640, 960), (std::pair{960, 640}));
  EXPECT_EQ(world.screen.size.x, window->width());
  SDL_SetWindowSize(sdl, w0, h0);
  Step();
}
