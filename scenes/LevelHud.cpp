/*
 * Creates the level's on-screen elements and hands their pointers back in a LevelHud, which the
 * scene then passes to the dialogs, the level contents and the level manager. What should vanish
 * with the HUD is a child of "GameUI"; the time-up picture, the map area and the click sound hang
 * directly on the canvas. The whale's input controller must exist first, since the move button is
 * bound to it. The sheet is a separate call because it has to follow the dialogs.
 */
#include "scenes/LevelHud.h"

#include "Scripts/ControlsLayoutScript.h"
#include "Scripts/HealthScript.h"
#include "Scripts/TimeScript.h"
#include "Whale/WhaleInputController.h"
#include "assets/GameSounds.h"
#include "assets/InterfaceAssets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HideWith.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneKitUi.h"

using namespace SceneKit;

LevelHud BuildLevelHud(World& w, const InterfaceAssets& a, WhaleInputController* whale,
                       GameObject* mapView) {
  const LevelCaptions& captions = LoadLevelCaptions(w);
  LevelHud hud;
  hud.canvas = w.CreateObject("Canvas");
  hud.canvas->AddComponent<Canvas>();
  Transform* canvas = &hud.canvas->transform();

  hud.gameUI = UiFill(w, "GameUI", canvas);
  // The map view is a separate scene object, not a child of "GameUI", so hiding the HUD would not
  // reach it without this. A map that was already off when the HUD goes stays off when it returns.
  if (mapView) hud.gameUI->AddComponent<HideWith>()->companions = {ObjectRef(mapView)};
  Transform* ui = &hud.gameUI->transform();
  // Both counters are made at the same spot and start switched off; each level's LevelScript gets
  // both bars and their labels.
  HudBar fish =
      AddHudBar(w, a, "FishBar", ui, Anchor::kTopLeft, {24, -100}, kCounterBar, a.fishIcon, "0");
  HudBar coins =
      AddHudBar(w, a, "CoinsBar", ui, Anchor::kTopLeft, {24, -100}, kCounterBar, a.coinIcon, "0");
  hud.fishBar = fish.object;
  hud.fishText = fish.label;
  hud.coinsBar = coins.object;
  hud.coinsText = coins.label;
  hud.fishBar->SetActive(false);
  hud.coinsBar->SetActive(false);

  // The clock, caption and objective sit below the top banner strip, which would hide them.
  HudBar time = AddHudBar(w, a, "Time", ui, Anchor::kTop, {0, -16 - kBannerHeight}, kClockBar,
                          a.clockIcon, "00:00");
  // The clock is incomplete here: the scene sets its levelManager later, once that object exists.
  hud.time = time.object->AddComponent<TimeScript>();
  hud.time->timeText = time.label;

  // The first caption is only a starting picture; the level manager receives this image together
  // with the whole list of captions.
  hud.levelText = AddImage(UiElement(w, "LevelText", ui, Anchor::kTop, Anchor::kTop,
                                     {0, -84 - kBannerHeight}, {220, 56}),
                           captions.levelCaptions[0]);
  hud.levelText->preserveAspect = true;
  // The caption is only for looking at, so it must not catch touches meant for what lies beneath.
  hud.levelText->raycastTarget = false;
  hud.objective = AddText(UiElement(w, "Objective", ui, Anchor::kTop, Anchor::kTop,
                                    {0, -138 - kBannerHeight}, {760, 40}),
                          "", FontSize::kCaption, Palette::kGold);

  // No click is attached yet, because the pause script is created later, in BuildLevelDialogs.
  ButtonSpec pause;
  pause.picture = a.pauseButton;
  hud.pauseButton = AddButton(w, "PauseButton", ui,
                              {Anchor::kTopRight, Anchor::kTopRight, {-20, -16}, {76, 76}}, pause)
                        .button;

  // The background carries the Joystick and takes the touches. Its handle ignores them, otherwise
  // a finger landing on the middle would hit the handle instead.
  GameObject* stick =
      UiElement(w, "Joystick", ui, Anchor::kBottomLeft, Anchor::kBottomLeft, {50, 40}, {230, 230});
  AddImage(stick, a.joystickBackground, Color{1, 1, 1, 0.75f});
  auto* joystick = stick->AddComponent<Joystick>();
  GameObject* handle = UiElement(w, "Handle", &stick->transform(), Anchor::kCentre, Anchor::kCentre,
                                 {0, 0}, {100, 100});
  AddImage(handle, a.joystickHandle)->raycastTarget = false;
  joystick->handle = handle->GetComponent<RectTransform>();

  GameObject* move = UiElement(w, "MoveButton", ui, Anchor::kBottomRight, Anchor::kBottomRight,
                               {-60, 50}, {190, 190});
  AddImage(move, a.moveButton, Color{1, 1, 1, 0.85f});
  // Swimming lasts as long as the button is held, so press and release are needed separately,
  // where a Button's onClick would give one event. Both handlers are bound by name on the whale's
  // controller.
  auto* moveEvents = move->AddComponent<PointerEvents>();
  moveEvents->onPointerDown.AddListener(whale, "MovePressed");
  moveEvents->onPointerUp.AddListener(whale, "MoveReleased");
  moveEvents->holdKey = "space";
  // This sits on "GameUI" because the scene lists that object as a listener of the controls
  // dialog. It needs both rectangles, so it comes after the stick and the move button.
  auto* sides = hud.gameUI->AddComponent<ControlsLayoutScript>();
  sides->joystick = stick->GetComponent<RectTransform>();
  sides->moveButton = move->GetComponent<RectTransform>();

  // Placed 62 units below the counters (-162 against -100), so it can show together with one of
  // them. Only a content with its health flag set hands this script to its LevelScript.
  HudBar health = AddHudBar(w, a, "HealthBar", ui, Anchor::kTopLeft, {24, -162}, kCounterBar,
                            a.heartIcon, "100%");
  hud.healthBar = health.object;
  hud.health = hud.healthBar->AddComponent<HealthScript>();
  hud.health->healthText = health.label;
  hud.healthBar->SetActive(false);

  // The map camera draws here, beside the HUD it comes and goes with.
  hud.mapArea =
      UiElement(w, "MapArea", canvas, Anchor::kTopRight, Anchor::kTopRight, {-26, -158}, {243, 230})
          ->GetComponent<RectTransform>();

  // Shown when time runs out, after the HUD is hidden.
  hud.timeUp = UiElement(w, "TimeUp", canvas, Anchor::kCentre, Anchor::kCentre, {0, 0}, {620, 200});
  // Its parent is the canvas, as a child of "GameUI" would disappear together with the HUD.
  AddImage(hud.timeUp, captions.timeUp)->preserveAspect = true;
  hud.timeUp->SetActive(false);

  // Kept outside "GameUI" so that hiding the HUD does not switch off the source the dialogs share.
  GameObject* buttonSound = w.CreateObject("ButtonSound", canvas);
  hud.buttonSound = buttonSound->AddComponent<AudioSource>();
  hud.buttonSound->clip = SoundClip(w, Sound::Click);
  // Without this the click would sound as soon as the scene starts.
  hud.buttonSound->playOnAwake = false;
  return hud;
}

// Call this last on the canvas, since later children are drawn on top.
GameObject* BuildLevelSheet(World& w, const InterfaceAssets& a, Transform* canvas) {
  GameObject* sheet = UiFill(w, "Sheet", canvas);
  sheet->GetComponent<RectTransform>()->FillScreen();
  Image* image = AddImage(sheet, a.white, Palette::kDeepSea);
  // The sheet stays in place after it has faded, so catching touches would block the buttons under
  // it for good.
  image->raycastTarget = false;
  // Opaque for the first 0.3 s, then a straight fade over 1.3 s, clear from 1.6 s on; at 0.95 s
  // alpha is 1 - 0.65 / 1.3 = 0.5. The captured image belongs to the same object as the animator.
  sheet->AddComponent<Animator>()->AddClip("FadeOut", [image](GameObject&, float t, float) {
    image->color.a = t < 0.3f ? 1.0f : (t > 1.6f ? 0.0f : 1.0f - (t - 0.3f) / 1.3f);
  });
  return sheet;
}
