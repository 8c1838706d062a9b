// The level's interface apart from its dialogs (scenes/dialogs/): the canvas, the HUD under
// "GameUI" (fish and coin bars, the countdown "Time", the caption "LevelText", the objective
// label "Objective", the pause button, the joystick, the move button, the free-mode
// "HealthBar"), the place "MapArea" of the map camera's picture, the time-up picture "TimeUp"
// and the "ButtonSound" source; and the sheet that hides the first moments of the level, built
// after the dialogs so that it covers them too.
// "GameUI" puts the joystick and the move button on the sides the player chose (its
// ControlsLayoutScript hears "ControlsChanged").
//
// The map view is part of the HUD to the player: hiding "GameUI" (a time-up, a win) takes it
// away too, and showing it again (a video that continues the level) brings it back.
#pragma once

class AudioSource;
class Button;
class GameObject;
class HealthScript;
class Image;
class RectTransform;
class Text;
class TimeScript;
class Transform;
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
  Button* pauseButton = nullptr;  // its click is bound by the scene
  GameObject* healthBar = nullptr;
  HealthScript* health = nullptr;
  GameObject* timeUp = nullptr;
  AudioSource* buttonSound = nullptr;
  RectTransform* mapArea = nullptr;  // where the map camera draws, below the pause button
};

// Builds the canvas and the HUD; the move button drives `whale`, and `mapView` (the map camera's
// object, may be null) goes with the HUD.
LevelHud BuildLevelHud(World& world, const InterfaceAssets& assets, WhaleInputController* whale,
                       GameObject* mapView);
// The sheet over the whole screen for the level's first two seconds, fading out.
GameObject* BuildLevelSheet(World& world, const InterfaceAssets& assets, Transform* canvas);
