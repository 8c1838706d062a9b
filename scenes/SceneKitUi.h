// The interface pieces every screen is made of, in the look of SceneKitLook.h: the HUD bar, the
// dialog frame (a dim backdrop, a panel and its title), buttons with a picture and a label bound
// to a handler, and two-look toggles. They create and wire objects; what a button does is its
// handler's business, and a click sound given to a button is only an audio source for that
// handler to play (so the effects switch keeps the last word).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneKitLook.h"

class AudioClip;
class AudioSource;
class Button;
class Component;
class GameObject;
class Image;
class Text;
class Transform;
class World;
struct InterfaceAssets;
struct Sprite;

namespace SceneKit {

struct HudBar {
  GameObject* object = nullptr;
  Image* icon = nullptr;  // the child name + "Icon"
  Text* label = nullptr;  // the child name + "Text"
};
// A HUD bar placed at `position` from `anchor` of its parent, by the same point of itself.
HudBar AddHudBar(World& world, const InterfaceAssets& assets, const std::string& name,
                 Transform* parent, Vector2 anchor, Vector2 position, const HudBarStyle& style,
                 const Sprite* icon, const std::string& text);

// Where a dialog's panel sits and how big its title is.
struct PanelLayout {
  Vector2 position{0, 0};  // from the centre of the parent
  Vector2 size{640, 380};
  float titleTop = 30;  // from the panel's top edge down to the title's
  float titleHeight = 80;
  int titleSize = FontSize::kDialogTitle;
};
struct DialogPanel {
  GameObject* panel = nullptr;  // "Dialog"
  Text* title = nullptr;        // its child "Title"
};
// The dim "BG" behind a dialog, over the whole screen.
GameObject* AddBackdrop(World& world, const InterfaceAssets& assets, Transform* parent,
                        Color dim = Palette::kDialogDim);
// The panel "Dialog" with its title.
DialogPanel AddPanel(World& world, const InterfaceAssets& assets, Transform* parent,
                     const std::string& title, const PanelLayout& layout = {});

// A dialog as the level logic opens it: an inactive root `name` filling `parent`, in units of
// which kDialogFrameHeight span its height, the backdrop and the panel.
struct DialogFrame {
  GameObject* root = nullptr;
  GameObject* bg = nullptr;
  GameObject* panel = nullptr;
  Text* title = nullptr;
};
DialogFrame AddDialog(World& world, const InterfaceAssets& assets, const std::string& name,
                      Transform* parent, const std::string& title, const PanelLayout& layout = {});

// A dialog run by a component of type Script on its root.
template <class Script>
struct ScriptedDialog : DialogFrame {
  Script* script = nullptr;
};
// The frame as AddDialog makes it, with the panel `size` big waiting at local y `startY` (below
// the screen, where its slide comes from), the dialog's component, and for a component with
// dialog sounds the whoosh in and out and the root's audio source they play on, where `own` (a
// jingle, may be null) plays each time the dialog is shown.
template <class Script>
void AddScriptedDialog(ScriptedDialog<Script>& d, World& world, const InterfaceAssets& assets,
                       const std::string& name, Transform* parent, const std::string& title,
                       Vector2 size, float startY, AudioClip* own = nullptr);

struct ButtonSpec {
  const Sprite* picture = nullptr;
  Color tint = Color::white();
  std::string label;  // drawn over the picture when not empty
  int labelSize = FontSize::kButton;
  Color labelColor = Palette::kInk;
  AudioClip* click = nullptr;  // when set, an audio source of this clip on the button
};
// A button face with a label over it, in the look's button size and ink.
inline ButtonSpec LabelledButton(const Sprite* face, std::string label) {
  ButtonSpec button;
  button.picture = face;
  button.label = std::move(label);
  return button;
}
struct KitButton {
  GameObject* object = nullptr;
  Button* button = nullptr;
  Image* image = nullptr;
  Text* label = nullptr;         // nullptr without a label
  AudioSource* click = nullptr;  // nullptr without a click
};
// A button over `rect` whose click calls `handler` of `target` (with `arg`), when a target is
// given; otherwise the caller binds it.
KitButton AddButton(World& world, const std::string& name, Transform* parent, const UiRect& rect,
                    const ButtonSpec& face, Component* target = nullptr,
                    const std::string& handler = {}, MessageArg arg = {});

// Buttons in a line, `size` each, one `step` apart and centred together on `centre` (from the
// parent's centre): a row with a step along x, a column with a step along y.
struct LineButton {
  std::string name;
  ButtonSpec face;
  Component* target = nullptr;
  std::string handler;
};
std::vector<KitButton> AddButtonLine(World& world, Transform* parent, Vector2 centre, Vector2 step,
                                     Vector2 size, const std::vector<LineButton>& buttons);

// The whoosh every dialog slides in and out with.
struct DialogSounds {
  AudioClip* in = nullptr;
  AudioClip* out = nullptr;
};
DialogSounds LoadDialogSounds(World& world);
// The audio source on a dialog's root, playing `own` (may be null) each time it is shown.
AudioSource* AddDialogSource(GameObject* root, AudioClip* own = nullptr);

template <class Script>
void AddScriptedDialog(ScriptedDialog<Script>& d, World& w, const InterfaceAssets& a,
                       const std::string& name, Transform* parent, const std::string& title,
                       Vector2 size, float startY, AudioClip* own) {
  PanelLayout layout;
  layout.size = size;
  layout.position = {0, startY};
  static_cast<DialogFrame&>(d) = AddDialog(w, a, name, parent, title, layout);
  d.script = d.root->template AddComponent<Script>();
  if constexpr (requires(Script * s) { s->dialogIn = s->dialogOut; }) {
    AddDialogSource(d.root, own);
    const DialogSounds sounds = LoadDialogSounds(w);
    d.script->dialogIn = sounds.in;
    d.script->dialogOut = sounds.out;
  }
}

// A switch's button, showing `on` until its handler gives it `off`; both looks are returned for
// the fields of the component that owns the switch.
struct KitToggle {
  KitButton button;
  const Sprite* on = nullptr;
  const Sprite* off = nullptr;
};
KitToggle AddToggle(World& world, const std::string& name, Transform* parent, const UiRect& rect,
                    const Sprite* on, const Sprite* off, Component* target,
                    const std::string& handler);

}  // namespace SceneKit
