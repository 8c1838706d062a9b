// The scene "MainMenu": the title over the menu scenery (the sea floor, a whale swimming in
// place, fish going to and fro) and the menu panel, which glides up into place a second after
// the menu opens: the play button in the middle; settings, rate, more games, privacy policy and
// the social page along the bottom; the sound and music toggles and the controls button, hidden
// until settings slides them up out of the settings button. The rate dialog, the exit dialog and
// the controls dialog wait inactive above everything.
#include "Scripts/AnimationScript.h"
#include "Scripts/ButtonAnimationScript.h"
#include "Scripts/FloatScript.h"
#include "Scripts/GameLinks.h"
#include "Scripts/MainMenuScript.h"
#include "Scripts/MovieCaptureScript.h"
#include "assets/InterfaceAssets.h"
#include "assets/MenuAssets.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Image.h"
#include "scenes/MenuKit.h"
#include "scenes/MenuScenery.h"
#include "scenes/Scenes.h"
#include "scenes/dialogs/ControlsDialog.h"
#include "scenes/dialogs/ExitDialog.h"
#include "scenes/dialogs/RateDialog.h"

using namespace SceneKit;

namespace {

// The panel waits this far below its place until it glides up.
constexpr float kPanelStartY = -720;

}  // namespace

void BuildMainMenuScene(World& w) {
  const MenuAssets& menu = LoadMenuAssets(w);
  const InterfaceAssets& ui = LoadInterfaceAssets(w);
  // The scenery's whale swims to the right of the play button, where nothing covers it.
  MenuScenery scenery = BuildMenuScenery(w);
  // The scenery swims by itself: half a level's rate is smooth enough for it, and a phone
  // spends a good part of its time on this screen. A touch is answered at the full rate.
  w.Get<RenderSettings>().idleFrameRate = 30;
  scenery.whale->transform().localPosition = {8, 0.6f, 4};
  MenuKit::MenuScreen screen = MenuKit::BuildMenuScreen(w, menu, MenuKit::Backdrop::Scenery);

  // Below the ad banner's place at the top; it bobs gently.
  GameObject* title =
      UiElement(w, "Title", screen.ui, Anchor::kTop, Anchor::kTop, {0, -58}, {500, 137});
  AddImage(title, menu.title)->preserveAspect = true;
  title->AddComponent<FloatScript>()->speed = 1.2f;

  GameObject* panel = UiFill(w, "Menu", screen.ui);
  panel->transform().localPosition.y = kPanelStartY;
  auto* script = panel->AddComponent<MainMenuScript>();
  Transform* p = &panel->transform();
  KitButton play = MenuKit::AddPictureButton(w, "PlayButton", p,
                                             {Anchor::kCentre, Anchor::kCentre, {0, 0}, {220, 220}},
                                             menu.play, script, "PlayClicked", "PLAY");
  play.object->AddComponent<ButtonAnimationScript>()->delay = 2;

  struct RowButton {
    const char* name;
    const Sprite* picture;
    const char* handler;
    const char* caption;
  };
  const RowButton row[] = {
      {"SettingsButton", menu.settings, "SettingsClicked", "SETTINGS"},
      {"RateButton", menu.rate, "RateUsClicked", "RATE US"},
      {"MoreGamesButton", menu.moreGames, "MoreAppsClicked", "MORE GAMES"},
      {"PrivacyButton", menu.privacyPolicy, "PPClicked", "PRIVACY"},
      {"SocialButton", menu.socialPage, "FBLikedClicked", "LIKE US"},
  };
  constexpr float kRowStep = 160, kRowY = 52, kIcon = 96;
  GameObject* settings = nullptr;
  for (int i = 0; i < 5; ++i) {
    KitButton b = MenuKit::AddPictureButton(
        w, row[i].name, p,
        {Anchor::kBottom, Anchor::kBottom, {(i - 2) * kRowStep, kRowY}, {kIcon, kIcon}},
        row[i].picture, script, row[i].handler, row[i].caption);
    if (i == 0) settings = b.object;
  }

  // The two switches and the controls stand above the settings button that shows them.
  const float x = -2 * kRowStep;
  KitToggle sfx =
      AddToggle(w, "SfxButton", p, {Anchor::kBottom, Anchor::kBottom, {x, kRowY + 138}, {84, 84}},
                ui.soundOn, ui.soundOff, script, "SfxClicked");
  KitToggle mfx =
      AddToggle(w, "MfxButton", p, {Anchor::kBottom, Anchor::kBottom, {x, kRowY + 236}, {84, 84}},
                ui.musicOn, ui.musicOff, script, "MfxClicked");
  ButtonSpec controlsFace;
  controlsFace.picture = ui.controls;
  KitButton controls = AddButton(w, "ControlsButton", p,
                                 {Anchor::kBottom, Anchor::kBottom, {x, kRowY + 334}, {84, 84}},
                                 controlsFace, script, "ControlsClicked");
  // Each slides up out of the settings button when shown and back into it when hidden.
  for (GameObject* toggle : {sfx.button.object, mfx.button.object, controls.object}) {
    auto* slide = toggle->AddComponent<AnimationScript>();
    slide->InPosY = toggle->transform().localPosition.y;
    slide->OutPosY = settings->transform().localPosition.y;
    slide->time = 0.35f;
    toggle->transform().localPosition.y = slide->OutPosY;
    toggle->SetActive(false);
  }

  RateDialog rate = BuildRateDialog(w, ui, screen.ui);
  ExitDialog exit = BuildExitDialog(w, ui, screen.ui);
  ControlsDialog controlsDialog = BuildControlsDialog(w, ui, screen.ui, screen.buttonSound);

  // "p" saves a picture of the menu; the series stays off. The menu counts as level 0 in the
  // pictures' names.
  auto* capture = w.CreateObject("MovieCapture")->AddComponent<MovieCaptureScript>();
  capture->takeShots = false;
  capture->levelNum = 0;

  const GameLinks& links = GameLinks::Get(w);
  script->sfxBtn = sfx.button.image;
  script->mfxBtn = mfx.button.image;
  script->sfxEnabled = sfx.on;
  script->sfxDisabled = sfx.off;
  script->mfxEnabled = mfx.on;
  script->mfxDisabled = mfx.off;
  script->rateDialog = rate.root;
  script->exitDialog = exit.root;
  script->controlsBtn = controls.object;
  script->controlsDialog = controlsDialog.root;
  script->buttonSound = screen.buttonSound;
  script->packageName = links.gamePackage;
  script->moreAppsUrl = links.moreApps;
  script->privacyPolicyUrl = links.privacyPolicy;
  script->socialPageUrl = links.socialPage;
}
