// What every screen around the levels is built on: what lies behind the interface (a camera
// looking at a far underwater backdrop, 3D so that a whale can swim in front of it; or only the
// camera; or nothing, when the screen brings its own scenery), the canvas, the click source
// "ButtonSound" that the screen and its dialogs play, and the pieces the menus share — the
// screen's title, round picture buttons with a caption, a back button in the top left corner,
// the sound manager, and a dialog with a message and two buttons.
#pragma once

#include <string>

#include "platform/core/MethodTable.h"
#include "scenes/SceneKitUi.h"

class AudioSource;
class Camera;
class Component;
class Sfx;
class GameObject;
class Text;
class Transform;
class World;
struct InterfaceAssets;
struct MenuAssets;
struct Sprite;

namespace MenuKit {

struct MenuScreen {
  Camera* camera = nullptr;
  GameObject* canvas = nullptr;
  Transform* ui = nullptr;  // the canvas's transform
  AudioSource* buttonSound = nullptr;
};
enum class Backdrop {
  Sea,     // the camera, a light and the backdrop picture far in front of it
  Plain,   // the camera alone, clearing to the sea's colour (the canvas lays its own backdrop)
  Scenery  // nothing: the screen builds its own camera and scenery
};
MenuScreen BuildMenuScreen(World& world, const MenuAssets& menu, Backdrop backdrop);

// The screen's sound manager on `holder`, with the audio source its effects play through and
// the screen's click.
Sfx* AddSoundManager(GameObject* holder, const MenuScreen& screen);

// The title across the top of the screen, below the ad banner's place.
Text* AddScreenTitle(World& world, Transform* parent, const std::string& text);

// A picture button bound to `handler` of `target`, with `caption` under it when not empty.
SceneKit::KitButton AddPictureButton(World& world, const std::string& name, Transform* parent,
                                     const SceneKit::UiRect& rect, const Sprite* picture,
                                     Component* target, const std::string& handler,
                                     const std::string& caption = "", MessageArg arg = {});
// The round back button in the top left corner.
SceneKit::KitButton AddBackButton(World& world, const MenuAssets& menu, Transform* parent,
                                  Component* target, const std::string& handler = "BackClicked");

// A dialog of the menus: inactive, a message under the title, and two buttons along the bottom
// (`yes` on the left, `no` on the right) for the caller to bind.
struct ChoiceDialog {
  SceneKit::DialogFrame frame;
  Text* message = nullptr;
  SceneKit::KitButton yes, no;
};
ChoiceDialog AddChoiceDialog(World& world, const InterfaceAssets& ui, const std::string& name,
                             Transform* parent, const std::string& title,
                             const std::string& message, const std::string& yes,
                             const std::string& no);

}  // namespace MenuKit
