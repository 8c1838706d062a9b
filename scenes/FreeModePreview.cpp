#include "scenes/FreeModePreview.h"

#include "Scripts/VIdeoPlayerScript.h"
#include "assets/InterfaceAssets.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

// The number of pictures the build renders (media.cmake), handed over by the build so that the
// two never disagree.
#ifndef WHALE_FREE_MODE_FRAMES
#error "WHALE_FREE_MODE_FRAMES comes from media.cmake"
#endif

FreeModePreview BuildFreeModePreview(World& world, Transform* parent, Vector2 anchor,
                                     Vector2 position, Vector2 size) {
  const InterfaceAssets& assets = LoadInterfaceAssets(world);
  FreeModePreview p;
  p.element = SceneKit::UiElement(world, "FreeMode", parent, anchor, {0.5f, 0.5f}, position, size);
  p.picture = p.element->AddComponent<RawImage>();
  p.picture->color = Color::white();

  // The cover between runs: the panel with the mode's name on it.
  p.cover = SceneKit::UiFill(world, "Bg", &p.element->transform());
  SceneKit::AddImage(p.cover, assets.panel)->raycastTarget = false;
  GameObject* caption = SceneKit::UiFill(world, "Caption", &p.cover->transform());
  SceneKit::AddText(caption, "FREE MODE", static_cast<int>(size.y * 0.22f), Color::white())
      ->raycastTarget = false;

  p.player = p.element->AddComponent<VIdeoPlayerScript>();
  p.player->numberOfFrames = WHALE_FREE_MODE_FRAMES;
  p.player->repeatAfterTime = 2;
  p.player->framePrefix = "/FreeMode/frame";
  return p;
}
