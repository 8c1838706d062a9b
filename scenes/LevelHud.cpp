#include "scenes/LevelHud.h"

#include "Scripts/AutoType.h"
#include "Scripts/HealthScript.h"
#include "Scripts/ObjectiveDialogScript.h"
#include "Scripts/TimeScript.h"
#include "Whale/WhaleInputController.h"
#include "assets/InterfaceAssets.h"
#include "assets/SoundSynth.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

using namespace SceneKit;

namespace {

const Color kInk{1, 1, 1, 1};
const Color kGold{1.0f, 0.84f, 0.25f, 1};
const Color kPanel{0.05f, 0.22f, 0.36f, 0.92f};
const Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
const Vector2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kCentre{0.5f, 0.5f};

// A HUD bar: rounded background, an icon at its left end and a number label.
GameObject* Bar(World& w, const InterfaceAssets& a, const std::string& name, Transform* parent,
                const Sprite* icon, Text*& label, const std::string& text) {
  GameObject* bar = UiElement(w, name, parent, kTopLeft, {0, 1}, {24, -100}, {230, 52});
  AddImage(bar, a.barBackground, Color{0, 0, 0, 0.45f})->raycastTarget = false;
  AddImage(UiElement(w, name + "Icon", &bar->transform(), {0, 0.5f}, {0, 0.5f}, {6, 0}, {44, 44}),
           icon)
      ->raycastTarget = false;
  GameObject* l =
      UiElement(w, name + "Text", &bar->transform(), {0, 0.5f}, {0, 0.5f}, {60, 0}, {160, 44});
  label = AddText(l, text, 30, kInk, TextAnchor::MiddleLeft);
  return bar;
}

// A dialog the level logic opens: a dim full-screen background and a panel with a title.
GameObject* Dialog(World& w, const InterfaceAssets& a, const std::string& name, Transform* parent,
                   const std::string& title) {
  GameObject* root = UiFill(w, name, parent);
  AddImage(UiFill(w, "BG", &root->transform()), a.white, Color{0, 0, 0, 0.55f});
  GameObject* panel =
      UiElement(w, "Dialog", &root->transform(), kCentre, kCentre, {0, 0}, {640, 380});
  AddImage(panel, a.panel, kPanel);
  AddText(UiElement(w, "Title", &panel->transform(), {0.5f, 1}, {0.5f, 1}, {0, -30}, {600, 80}),
          title, 44, kGold);
  root->SetActive(false);
  return root;
}

}  // namespace

LevelHud BuildLevelHud(World& w, const InterfaceAssets& a, WhaleInputController* whale) {
  LevelHud hud;
  hud.canvas = w.CreateObject("Canvas");
  hud.canvas->AddComponent<Canvas>();
  Transform* canvas = &hud.canvas->transform();

  // ---- the HUD
  hud.gameUI = UiFill(w, "GameUI", canvas);
  Transform* ui = &hud.gameUI->transform();
  hud.fishBar = Bar(w, a, "FishBar", ui, a.fishIcon, hud.fishText, "0");
  hud.coinsBar = Bar(w, a, "CoinsBar", ui, a.coinIcon, hud.coinsText, "0");
  hud.fishBar->SetActive(false);
  hud.coinsBar->SetActive(false);

  GameObject* time = UiElement(w, "Time", ui, kTop, kTop, {0, -16}, {220, 60});
  AddImage(time, a.barBackground, Color{0, 0, 0, 0.45f})->raycastTarget = false;
  AddImage(UiElement(w, "ClockIcon", &time->transform(), {0, 0.5f}, {0, 0.5f}, {8, 0}, {44, 44}),
           a.clockIcon)
      ->raycastTarget = false;
  hud.time = time->AddComponent<TimeScript>();
  hud.time->timeText = AddText(
      UiElement(w, "TimeText", &time->transform(), {0, 0.5f}, {0, 0.5f}, {62, 0}, {150, 50}),
      "00:00", 36, kInk, TextAnchor::MiddleLeft);

  hud.levelText =
      AddImage(UiElement(w, "LevelText", ui, kTop, kTop, {0, -84}, {220, 56}), a.levelCaptions[0]);
  hud.levelText->preserveAspect = true;
  hud.levelText->raycastTarget = false;
  hud.objective =
      AddText(UiElement(w, "Objective", ui, kTop, kTop, {0, -142}, {760, 40}), "", 24, kGold);

  GameObject* pause = UiElement(w, "PauseButton", ui, kTopRight, kTopRight, {-20, -16}, {76, 76});
  AddImage(pause, a.pauseButton);
  auto* pauseButton = pause->AddComponent<Button>();

  GameObject* stick = UiElement(w, "Joystick", ui, kBottomLeft, kBottomLeft, {50, 40}, {230, 230});
  AddImage(stick, a.joystickBackground, Color{1, 1, 1, 0.75f});
  auto* joystick = stick->AddComponent<Joystick>();
  GameObject* handle =
      UiElement(w, "Handle", &stick->transform(), kCentre, kCentre, {0, 0}, {100, 100});
  AddImage(handle, a.joystickHandle)->raycastTarget = false;
  joystick->handle = handle->GetComponent<RectTransform>();

  GameObject* move =
      UiElement(w, "MoveButton", ui, kBottomRight, kBottomRight, {-60, 50}, {190, 190});
  AddImage(move, a.moveButton, Color{1, 1, 1, 0.85f});
  auto* moveEvents = move->AddComponent<PointerEvents>();
  moveEvents->onPointerDown.AddListener(whale, "MovePressed");
  moveEvents->onPointerUp.AddListener(whale, "MoveReleased");
  moveEvents->holdKey = "space";

  hud.healthBar = UiElement(w, "HealthBar", ui, kTopLeft, {0, 1}, {24, -162}, {230, 52});
  AddImage(hud.healthBar, a.barBackground, Color{0, 0, 0, 0.45f})->raycastTarget = false;
  AddImage(UiElement(w, "HeartIcon", &hud.healthBar->transform(), {0, 0.5f}, {0, 0.5f}, {6, 0},
                     {44, 44}),
           a.heartIcon)
      ->raycastTarget = false;
  hud.health = hud.healthBar->AddComponent<HealthScript>();
  hud.health->healthText = AddText(UiElement(w, "HealthText", &hud.healthBar->transform(),
                                             {0, 0.5f}, {0, 0.5f}, {60, 0}, {160, 44}),
                                   "100%", 30, kInk, TextAnchor::MiddleLeft);
  hud.healthBar->SetActive(false);

  // ---- shown when time runs out, after the HUD is hidden
  hud.timeUp = UiElement(w, "TimeUp", canvas, kCentre, kCentre, {0, 0}, {620, 200});
  AddImage(hud.timeUp, a.timeUp)->preserveAspect = true;
  hud.timeUp->SetActive(false);

  GameObject* buttonSound = w.CreateObject("ButtonSound", canvas);
  hud.buttonSound = buttonSound->AddComponent<AudioSource>();
  hud.buttonSound->clip = SynthClip(w, "Click", SoundSynth::Click());
  hud.buttonSound->playOnAwake = false;

  // ---- the objective dialog: dim background, a tap-anywhere area, the sliding panel
  hud.objectiveDialog = UiFill(w, "ObjectiveDialog", canvas);
  auto* objective = hud.objectiveDialog->AddComponent<ObjectiveDialogScript>();
  Transform* od = &hud.objectiveDialog->transform();
  GameObject* bg = UiFill(w, "BG", od);
  AddImage(bg, a.white, Color{0, 0, 0, 0.5f});
  bg->SetActive(false);
  GameObject* empty = UiFill(w, "EmptyArea", od);
  AddImage(empty, a.white, Color{0, 0, 0, 0});
  empty->AddComponent<Button>()->onClick.AddListener(objective, "EmptyAreaClicked");
  // Below the caption and objective line, clear of the joystick and the move button.
  GameObject* panel = UiElement(w, "Dialog", od, kCentre, kCentre, {0, -20}, {680, 340});
  panel->transform().localPosition = {0, 800, 0};  // off screen above; it slides to the centre
  AddImage(panel, a.panel, kPanel);
  AddText(UiElement(w, "Title", &panel->transform(), {0.5f, 1}, {0.5f, 1}, {0, -24}, {660, 70}),
          "OBJECTIVE", 40, kGold);
  GameObject* label =
      UiElement(w, "ObjectiveText", &panel->transform(), kCentre, kCentre, {0, 15}, {620, 150});
  Text* objectiveText = AddText(label, "", 34, kInk);
  objectiveText->wrap = true;
  auto* typing = label->AddComponent<AutoType>();
  auto* tick = label->AddComponent<AudioSource>();
  tick->clip = SynthClip(w, "TypeTick", SoundSynth::TypeTick());
  tick->playOnAwake = false;
  typing->letterPause = 0.04f;
  GameObject* ok =
      UiElement(w, "OkButton", &panel->transform(), {0.5f, 0}, {0.5f, 0}, {0, 30}, {200, 80});
  AddImage(ok, a.okButton);
  ok->AddComponent<Button>()->onClick.AddListener(objective, "OkClicked");
  ok->SetActive(false);
  panel->SetActive(false);
  objective->dialog = panel;
  objective->bg = bg;
  objective->objText = objectiveText;
  objective->okButton = ok;
  objective->autoType = typing;
  objective->gameplayUI = hud.gameUI;
  objective->buttonSound = hud.buttonSound;

  // ---- the dialogs the level logic opens; their screens' behaviour comes with the menus
  hud.pauseDialog = Dialog(w, a, "PauseDialog", canvas, "PAUSED");
  hud.levelCompleteDialog = Dialog(w, a, "LevelCompleteDialog", canvas, "LEVEL COMPLETE");
  hud.levelFailDialog = Dialog(w, a, "LevelFailDialog", canvas, "LEVEL FAILED");
  Dialog(w, a, "WatchVideoDialog", canvas, "WATCH A VIDEO?");
  Dialog(w, a, "RateDialog", canvas, "RATE US");
  Dialog(w, a, "MainMenuDialog", canvas, "MAIN MENU?");
  Dialog(w, a, "RestartDialog", canvas, "RESTART?");
  pauseButton->onClick.AddSetActive(hud.pauseDialog, true);

  // ---- the sheet over everything for the first two seconds, fading out
  hud.sheet = UiFill(w, "Sheet", canvas);
  Image* sheet = AddImage(hud.sheet, a.white, Color{0.02f, 0.12f, 0.2f, 1});
  sheet->raycastTarget = false;
  hud.sheet->AddComponent<Animator>()->AddClip("FadeOut", [sheet](GameObject&, float t, float) {
    sheet->color.a = t < 0.3f ? 1.0f : (t > 1.6f ? 0.0f : 1.0f - (t - 0.3f) / 1.3f);
  });
  return hud;
}
