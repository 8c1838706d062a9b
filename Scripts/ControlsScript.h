// The controls dialog, opened from the main menu's settings and from the pause menu: the
// player's own controls, each a stored int (ControlSettings, PrefKeys) written the moment it is
// pressed:
//   - left-handed: the joystick and the move button change sides (ON / OFF);
//   - steering: how fast the whale turns, low, normal or high (the chosen one is green, with its
//     mark "Steering<Name>Mark" shown);
//   - invert rise and dive: up on the stick dives (ON / OFF);
//   - vibration: the pulses on eating and at the end of a level (ON / OFF); switching it on
//     gives one short pulse to feel.
// After every change the objects in `listeners` (in a level: the whale and the HUD) get the
// message "ControlsChanged" and read the settings again.
//
// Each time it is shown, the buttons show the stored settings and the panel slides in with its
// sound; close (or the back key) slides it down to -720 with the out-sound and then switches the
// dialog off. Its slides and sounds run on real time, so it works the same over the frozen level
// behind the pause menu as over the main menu.
#pragma once

#include <array>
#include <vector>

#include "GameState/ControlSettings.h"
#include "Scripts/DialogTransition.h"
#include "platform/core/Component.h"

class AudioClip;
class AudioSource;
class GameObject;
class Image;
class Text;
struct Sprite;

class ControlsScript : public Component {
 public:
  // An ON / OFF button: its face and its label.
  struct Switch {
    Image* face = nullptr;
    Text* label = nullptr;
  };

  GameObject* dialog = nullptr;  // the panel that slides
  Switch leftHandedBtn, invertBtn, vibrationBtn;
  std::array<Image*, ControlSettings::kSteeringCount> steeringBtns{};  // low, normal, high
  std::array<GameObject*, ControlSettings::kSteeringCount> steeringMarks{};
  const Sprite* onLook = nullptr;   // the face of a switch that is on, or the chosen steering
  const Sprite* offLook = nullptr;  // the face of one that is off
  AudioSource* buttonSound = nullptr;
  AudioClip* dialogIn = nullptr;
  AudioClip* dialogOut = nullptr;
  std::vector<GameObject*> listeners;

  static constexpr DialogTransition kTransition{-720, true};

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void LeftHandedClicked();
  void SteeringClicked(int steering);
  void InvertClicked();
  void VibrationClicked();
  void CloseClicked();
  void HideDialog();
  Coroutine PlayDialogSound();

  const MethodTable& Methods() const override;

 private:
  // Shows the stored settings on the buttons.
  void ShowSettings();
  // Stores `value` under `key`, shows it and tells the listeners.
  void Store(const char* key, int value);

  AudioSource* dialogSound = nullptr;
  bool closing_ = false;
};
