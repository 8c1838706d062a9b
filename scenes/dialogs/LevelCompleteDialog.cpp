/*
 * Builds the level-complete dialog in two stages under one root: a banner that can show at once,
 * and a result panel waiting below the screen. The backdrop starts switched off, and switching it
 * on also brings in the star row through ShowWith. The LevelCompleteScript on the root receives
 * the objects and texts of both stages and handles the four buttons. The star row and the banner
 * are also kept in the returned struct for the caller.
 */
#include "scenes/dialogs/LevelCompleteDialog.h"

#include <string>

#include "Scripts/LevelCompleteScript.h"
#include "Scripts/StarAnimationScript.h"
#include "assets/GameSounds.h"
#include "assets/InterfaceAssets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ShowWith.h"

using namespace SceneKit;

namespace {

// One delay for each star from left to right, so they come in one after another.
constexpr float kStarDelays[3] = {0.3f, 0.6f, 0.9f};
constexpr float kStarSpin = 720;  // degrees a second, for about half a second

}  // namespace

LevelCompleteDialog BuildLevelCompleteDialog(World& w, const InterfaceAssets& a, Transform* canvas,
                                             GameObject* gameUI) {
  // At -740 the panel, 560 high, has its top edge at -460 from the parent's centre.
  LevelCompleteDialog d;
  // The panel waits below the screen; it slides up to the centre.
  AddScriptedDialog(d, w, a, "LevelCompleteDialog", canvas, "LEVEL COMPLETE!", {800, 560}, -740,
                    SoundClip(w, Sound::Fanfare));
  d.bg->SetActive(false);  // shown when the panel comes in
  Transform* panel = &d.panel->transform();

  Text* level =
      AddText(UiElement(w, "LevelText", panel, Anchor::kTop, Anchor::kTop, {0, -100}, {600, 44}),
              "Level 1", FontSize::kMessage, Palette::kInk);

  // Three sockets, the middle one raised and larger, each with its star.
  d.stars = UiElement(w, "Stars", panel, Anchor::kCentre, Anchor::kCentre, {0, 40}, {480, 150});
  AudioClip* chime = SoundClip(w, Sound::StarChime);
  for (int i = 0; i < 3; ++i) {
    // Centres lie at -150, 0 and 150. The middle socket reaches 68 to each side and the outer ones
    // begin at 92, which leaves a gap of 24.
    const float size = i == 1 ? 136.0f : 116.0f;
    GameObject* socket =
        UiElement(w, "Socket" + std::to_string(i + 1), &d.stars->transform(), Anchor::kCentre,
                  Anchor::kCentre, {150.0f * (i - 1), i == 1 ? 12.0f : -6.0f}, {size, size});
    AddImage(socket, a.starSocket)->raycastTarget = false;
    GameObject* star = UiFill(w, "Star", &socket->transform());
    AddImage(star, a.star)->raycastTarget = false;
    star->transform().localScale = Vector3::zero();  // it scales in to 1
    auto* animation = star->AddComponent<StarAnimationScript>();
    animation->delay = kStarDelays[i];
    animation->speed = kStarSpin;
    auto* sound = star->AddComponent<AudioSource>();
    sound->clip = chime;
    // Otherwise the three chimes would start together when the row is switched on.
    sound->playOnAwake = false;
  }
  // The row starts off so that the stars do not run before the panel comes in. The backdrop is
  // already inactive here, so the list is filled before it is next switched on.
  d.stars->SetActive(false);
  d.bg->AddComponent<ShowWith>()->show = {d.stars};

  // The balance after the reward, the coin in front of it.
  GameObject* coins =
      UiElement(w, "Coins", panel, Anchor::kCentre, Anchor::kCentre, {0, -78}, {200, 60});
  AddImage(
      UiElement(w, "CoinIcon", &coins->transform(), Anchor::kLeft, Anchor::kLeft, {0, 0}, {56, 56}),
      a.coinIcon)
      ->raycastTarget = false;
  // The text starts 14 past the coin's right edge. Its box ends at 310, beyond the 200 of its
  // parent, which leaves room for a long balance.
  Text* balance = AddText(UiElement(w, "CoinsText", &coins->transform(), Anchor::kLeft,
                                    Anchor::kLeft, {70, 0}, {240, 56}),
                          "0", FontSize::kBalance, Palette::kGold, TextAnchor::MiddleLeft);

  GameObject* menu = UiFill(w, "Menu", panel);
  // The line is centred, so the buttons sit at -267, -89, 89 and 267. With a width of 164 they are
  // 14 apart and span -349 to 349; a fifth at this step would not fit the panel's 800.
  AddButtonLine(w, &menu->transform(), {0, -196}, {178, 0}, {164, 66},
                {{"NextLevel", LabelledButton(a.button, "NEXT"), d.script, "NextLevelClicked"},
                 {"Restart", LabelledButton(a.blueButton, "RETRY"), d.script, "RestartClicked"},
                 {"MainMenu", LabelledButton(a.blueButton, "MENU"), d.script, "MainMenuClicked"},
                 {"Levels", LabelledButton(a.blueButton, "LEVELS"), d.script, "LevelsClicked"}});

  // The banner over the level while the camera shows the whale off, below the HUD's caption.
  d.popup = UiElement(w, "LevelCompletePopup", &d.root->transform(), Anchor::kCentre,
                      Anchor::kCentre, {0, 110}, {720, 124});
  // The banner hangs from the root, not the panel or backdrop, so it can show while those are
  // still away. It takes no clicks itself.
  AddImage(d.popup, a.barBackground)->raycastTarget = false;
  AddText(UiFill(w, "Label", &d.popup->transform()), "LEVEL COMPLETE!", FontSize::kBanner,
          Palette::kGold);

  d.script->levelText = level;
  d.script->levelCompletePopup = d.popup;
  d.script->gameUI = gameUI;
  d.script->dialog = d.panel;
  d.script->bg = d.bg;
  d.script->coinsText = balance;
  return d;
}
