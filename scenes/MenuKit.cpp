/*
 * Builds the parts that menu scenes share: the screen itself, its title, picture buttons and a
 * two-button dialog. BuildMenuScreen comes first, since its result carries the canvas transform
 * that scenes pass as parent to the other helpers, and the click source whose clip AddSoundManager
 * reuses. Button presses go to the component and handler name the caller gives, while a choice
 * dialog hands its buttons back unwired.
 */
#include "scenes/MenuKit.h"

#include <cmath>
#include <vector>

#include "Scripts/Sfx.h"
#include "assets/GameSounds.h"
#include "assets/InterfaceAssets.h"
#include "assets/MenuAssets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace SceneKit;

namespace MenuKit {

namespace {

// The ad coordinator's banner takes this much of the top middle of the screen (a standard
// banner, canvas units); titles keep below it.
constexpr float kTopBannerHeight = 50;

// The backdrop hangs this far in front of the camera; everything of a menu's 3D lies closer.
constexpr float kBackdropDistance = 60;

// A quad facing the camera, kept in the run's resources: the plane turned upright (+z faces
// away from the camera, its texture upright).
Mesh* BackdropMesh(World& w) {
  if (Mesh* m = w.resources.Get<Mesh>("MenuBackdropQuad")) return m;
  return w.resources.Add("MenuBackdropQuad", Primitives::Plane(1, 1));
}

}  // namespace

// Scenery gets no camera here and leaves the camera field unset, so check it before use. Only Sea
// adds the backdrop quad, the sun and the ambient light; the canvas and click sound are made for
// every backdrop.
MenuScreen BuildMenuScreen(World& w, const MenuAssets& menu, Backdrop backdrop) {
  MenuScreen s;
  if (backdrop != Backdrop::Scenery) {
    GameObject* cam = w.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    s.camera = cam->AddComponent<Camera>();
    s.camera->backgroundColor = Palette::kOpenSea;
    s.camera->farClipPlane = kBackdropDistance * 2;
  }
  if (backdrop == Backdrop::Sea) {
    // Wide enough for the widest phone (21:9) at the camera's 60-degree view, cropped on
    // narrower screens.
    const float height = 2 * kBackdropDistance * std::tan(30 * 3.14159265f / 180) * 1.02f;
    // The height comes to about 70.7 units, 2 percent more than the view shows at distance 60, so
    // no edge appears. The width is 2.4 times that, just over the 2.33 of a 21:9 screen.
    Material* look = SharedMaterial(w, "MenuBackdrop", "Unlit", Color::white());
    look->mainTexture = menu.backdrop->texture;
    // The scale applies to the plane before it is turned, so the height belongs in z, which the
    // turn makes vertical.
    MeshObject(w, "Backdrop", nullptr, BackdropMesh(w), look, {0, 0, kBackdropDistance},
               Quaternion::Euler(-90, 0, 0), {height * 2.4f, 1, height});
    GameObject* sun = w.CreateObject("Directional Light");
    sun->transform().SetLocalEulerAngles({40, 20, 0});
    sun->AddComponent<Light>()->intensity = 1.1f;
    w.Get<RenderSettings>().ambientLight = {0.45f, 0.55f, 0.62f, 1};
  }

  s.canvas = w.CreateObject("Canvas");
  s.canvas->AddComponent<Canvas>();
  s.ui = &s.canvas->transform();

  GameObject* click = w.CreateObject("ButtonSound");
  s.buttonSound = click->AddComponent<AudioSource>();
  s.buttonSound->clip = SoundClip(w, Sound::Click);
  // Otherwise the click would sound as soon as the screen opens.
  s.buttonSound->playOnAwake = false;
  return s;
}

// The screen must already have its button sound, because the clip is read from it without a check.
Sfx* AddSoundManager(GameObject* holder, const MenuScreen& screen) {
  holder->AddComponent<AudioSource>()->playOnAwake = false;
  auto* sfx = holder->AddComponent<Sfx>();
  sfx->buttonSound = screen.buttonSound->clip;
  return sfx;
}

Text* AddScreenTitle(World& w, Transform* parent, const std::string& text) {
  Text* t = AddText(UiElement(w, "ScreenTitle", parent, Anchor::kTop, Anchor::kTop,
                              {0, -kTopBannerHeight - 12}, {760, 64}),
                    text, FontSize::kScreenTitle, Palette::kGold);
  return t;
}

// The picture keeps its proportions inside the rect, so a rect of another shape leaves empty
// margins instead of stretching it.
KitButton AddPictureButton(World& w, const std::string& name, Transform* parent, const UiRect& rect,
                           const Sprite* picture, Component* target, const std::string& handler,
                           const std::string& caption, MessageArg arg) {
  ButtonSpec face;
  face.picture = picture;
  KitButton b = AddButton(w, name, parent, rect, face, target, handler, std::move(arg));
  b.image->preserveAspect = true;
  // The caption hangs from the button's bottom edge, outside its rect, so leave room below. It is
  // 60 units wider than the button: a 96-unit icon gets 156, which still fits a row spaced 160
  // apart.
  if (!caption.empty())
    b.label = AddText(UiElement(w, "Caption", &b.object->transform(), Anchor::kBottom, Anchor::kTop,
                                {0, -2}, {rect.size.x + 60, 28}),
                      caption, FontSize::kIconCaption, Palette::kInk);
  return b;
}

KitButton AddBackButton(World& w, const MenuAssets& menu, Transform* parent, Component* target,
                        const std::string& handler) {
  return AddPictureButton(w, "BackButton", parent,
                          {Anchor::kTopLeft, Anchor::kTopLeft, {24, -20}, {84, 84}}, menu.back,
                          target, handler);
}

// Both buttons are made with no target and no handler; the caller has to connect them through the
// returned yes and no.
ChoiceDialog AddChoiceDialog(World& w, const InterfaceAssets& ui, const std::string& name,
                             Transform* parent, const std::string& title,
                             const std::string& message, const std::string& yes,
                             const std::string& no) {
  ChoiceDialog d;
  d.frame = AddDialog(w, ui, name, parent, title);
  Transform* panel = &d.frame.panel->transform();
  d.message =
      AddText(UiElement(w, "Message", panel, Anchor::kCentre, Anchor::kCentre, {0, 20}, {560, 120}),
              message, FontSize::kMessage, Palette::kInk);
  std::vector<KitButton> buttons =
      AddButtonLine(w, panel, {0, -112}, {280, 0}, {240, 80},
                    {{"YesButton", LabelledButton(ui.button, yes), nullptr, ""},
                     {"NoButton", LabelledButton(ui.blueButton, no), nullptr, ""}});
  // The indexes follow the order of the list above, so reordering the buttons there means changing
  // them here too.
  d.yes = buttons[0];
  d.no = buttons[1];
  return d;
}

}  // namespace MenuKit
