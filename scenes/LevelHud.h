// The level's interface: the HUD under "GameUI" (fish and coin bars, the countdown "Time", the
// caption "LevelText", the objective label "Objective", the pause button, the joystick, the move
// button, the free-mode "HealthBar"), the time-up picture "TimeUp", the "ButtonSound" source, the
// objective dialog and the outcome and menu dialogs that the level logic opens, and the sheet
// that hides the first moments of the level.
#pragma once

class AudioSource;
class GameObject;
class HealthScript;
class Image;
class Text;
class TimeScript;
class WhaleInputController;
class World;
struct InterfaceAssets;

struct LevelHud {
  GameObject* canvas = nullptr;
  GameObject* gameUI = nullptr;
  GameObject* fishBar = nullptr;
  Text* fishText = nullptr;
  GameObject* coinsBar = nullptr;
  Text* coinsText = nullptr;
  TimeScript* time = nullptr;
  Image* levelText = nullptr;
  Text* objective = nullptr;
  GameObject* healthBar = nullptr;
  HealthScript* health = nullptr;
  GameObject* timeUp = nullptr;
  AudioSource* buttonSound = nullptr;
  GameObject* objectiveDialog = nullptr;
  GameObject* pauseDialog = nullptr;
  GameObject* levelCompleteDialog = nullptr;
  GameObject* levelFailDialog = nullptr;
  GameObject* sheet = nullptr;
};

// Builds the interface; the move button drives `whale`.
LevelHud BuildLevelHud(World& world, const InterfaceAssets& assets, WhaleInputController* whale);
