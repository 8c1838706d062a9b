/*
 * Assembles interface pieces from the basic elements of SceneKit: HUD bars, dialogs, buttons,
 * button lines and toggles. AddDialog stacks AddBackdrop and AddPanel under one root, while
 * AddButtonLine and AddToggle both go through AddButton, so a change there reaches them all. Each
 * builder returns the parts it made, for the caller to bind, fill in or show.
 */
#include "scenes/SceneKitUi.h"

#include "assets/GameSounds.h"
#include "assets/InterfaceAssets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace SceneKit {

// The anchor doubles as the pivot, so a bar at the top right needs a negative x to move inwards.
// In kCounterBar the icon covers 6 to 50 and the label 60 to 220 of the 230 units, so a larger
// icon needs labelLeft moved too.
HudBar AddHudBar(World& w, const InterfaceAssets& a, const std::string& name, Transform* parent,
                 Vector2 anchor, Vector2 position, const HudBarStyle& style, const Sprite* icon,
                 const std::string& text) {
  HudBar bar;
  bar.object = UiElement(w, name, parent, anchor, anchor, position, style.size);
  AddImage(bar.object, a.barBackground, Palette::kBarShade)->raycastTarget = false;
  Transform* t = &bar.object->transform();
  bar.icon = AddImage(UiElement(w, name + "Icon", t, Anchor::kLeft, Anchor::kLeft,
                                {style.iconLeft, 0}, {style.iconSize, style.iconSize}),
                      icon);
  bar.icon->raycastTarget = false;
  bar.label = AddText(UiElement(w, name + "Text", t, Anchor::kLeft, Anchor::kLeft,
                                {style.labelLeft, 0}, style.labelSize),
                      text, style.fontSize, Palette::kInk, TextAnchor::MiddleLeft);
  return bar;
}

GameObject* AddBackdrop(World& w, const InterfaceAssets& a, Transform* parent, Color dim) {
  GameObject* bg = UiFill(w, "BG", parent);
  // The dialog's root is held to a frame height, so merely filling the parent could leave strips
  // of a taller screen uncovered.
  bg->GetComponent<RectTransform>()->FillScreen();
  AddImage(bg, a.white, dim);
  return bg;
}

DialogPanel AddPanel(World& w, const InterfaceAssets& a, Transform* parent,
                     const std::string& title, const PanelLayout& layout) {
  DialogPanel p;
  p.panel = UiElement(w, "Dialog", parent, Anchor::kCentre, Anchor::kCentre, layout.position,
                      layout.size);
  AddImage(p.panel, a.panel, Palette::kPanel);
  // The y axis points up, hence the minus: titleTop counts down from the panel's top edge. Taking
  // 40 off the width leaves 20 units free on each side.
  p.title = AddText(UiElement(w, "Title", &p.panel->transform(), Anchor::kTop, Anchor::kTop,
                              {0, -layout.titleTop}, {layout.size.x - 40, layout.titleHeight}),
                    title, layout.titleSize, Palette::kGold);
  return p;
}

DialogFrame AddDialog(World& w, const InterfaceAssets& a, const std::string& name,
                      Transform* parent, const std::string& title, const PanelLayout& layout) {
  DialogFrame d;
  d.root = UiFill(w, name, parent);
  // Panels and their slides are laid out for a screen 720 units high; the frame keeps them to
  // the height of a taller canvas (a tablet's), so that a slide to -620 still leaves the screen.
  d.root->GetComponent<RectTransform>()->frameHeight = kDialogFrameHeight;
  // The backdrop is made before the panel, so it is drawn behind it.
  d.bg = AddBackdrop(w, a, &d.root->transform());
  DialogPanel p = AddPanel(w, a, &d.root->transform(), title, layout);
  d.panel = p.panel;
  d.title = p.title;
  // The dialog is handed over hidden; whoever opens it must activate the root.
  d.root->SetActive(false);
  return d;
}

KitButton AddButton(World& w, const std::string& name, Transform* parent, const UiRect& rect,
                    const ButtonSpec& face, Component* target, const std::string& handler,
                    MessageArg arg) {
  KitButton b;
  b.object = UiElement(w, name, parent, rect);
  b.image = AddImage(b.object, face.picture, face.tint);
  b.button = b.object->AddComponent<Button>();
  // Without a target the button is left unbound, and the caller adds its own listener.
  if (target) b.button->onClick.AddListener(target, handler, std::move(arg));
  if (!face.label.empty())
    b.label = AddText(UiFill(w, "Label", &b.object->transform()), face.label, face.labelSize,
                      face.labelColor);
  // The label and the click source are made only when the face asks for them, so check those
  // fields before using them.
  if (face.click) {
    b.click = b.object->AddComponent<AudioSource>();
    b.click->clip = face.click;
    // Otherwise the click would sound as soon as the button appeared.
    b.click->playOnAwake = false;
  }
  return b;
}

std::vector<KitButton> AddButtonLine(World& w, Transform* parent, Vector2 centre, Vector2 step,
                                     Vector2 size, const std::vector<LineButton>& buttons) {
  std::vector<KitButton> made;
  // Offsets are counted in steps from the middle: three buttons get -1, 0 and 1, two get -0.5 and
  // 0.5. With a step of (200, 0), two buttons stand 100 units either side of the centre. An empty
  // list skips the loop and returns an empty vector.
  const float first = -0.5f * static_cast<float>(buttons.size() - 1);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const LineButton& b = buttons[i];
    const Vector2 at = centre + step * (first + static_cast<float>(i));
    made.push_back(AddButton(w, b.name, parent, {Anchor::kCentre, Anchor::kCentre, at, size},
                             b.face, b.target, b.handler));
  }
  return made;
}

DialogSounds LoadDialogSounds(World& w) {
  return {SoundClip(w, Sound::DialogIn), SoundClip(w, Sound::DialogOut)};
}

AudioSource* AddDialogSource(GameObject* root, AudioClip* own) {
  auto* source = root->AddComponent<AudioSource>();
  source->clip = own;
  // Plays by itself only when it has a clip; with null the source is still made and returned,
  // ready for a clip to be given later.
  source->playOnAwake = own != nullptr;
  return source;
}

// The toggle starts with the on picture whatever the setting is, and nothing here swaps the two.
// Both pictures are returned with the button so that its owner can show the right one.
KitToggle AddToggle(World& w, const std::string& name, Transform* parent, const UiRect& rect,
                    const Sprite* on, const Sprite* off, Component* target,
                    const std::string& handler) {
  ButtonSpec face;
  face.picture = on;
  return {AddButton(w, name, parent, rect, face, target, handler), on, off};
}

}  // namespace SceneKit
