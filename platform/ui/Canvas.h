// The root of an interface tree. It is drawn over the whole screen; its rectangle, in which its
// children are laid out, is the screen's safe area (Screen.h), so that elements anchored to an
// edge or a corner keep clear of cutouts and rounded corners. Its units are those of the
// reference resolution, scaled so that the whole reference layout fits the safe area both ways:
// by height on screens wider than 16:9 (a 2400 x 1080 screen shows a 1600 x 720 canvas at 1.5
// pixels per unit), by width on narrower ones (a 2048 x 1536 tablet shows 1280 x 960 at 1.6).
// Elements that must cover the whole screen, cutouts included (backdrops), say so with
// RectTransform::FillScreen().
//
// Canvases are drawn in ascending `sortingOrder` (ties in hierarchy order), later ones above; a
// canvas nested in another is an ordinary element of the outer tree and its `sortingOrder` is not
// used.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

struct Screen;

class Canvas : public Component {
 public:
  static constexpr Vector2 kDefaultReferenceResolution{1280, 720};

  Vector2 referenceResolution = kDefaultReferenceResolution;
  int sortingOrder = 0;

  // Screen pixels per canvas unit (see above).
  float scaleFactor() const;
  // The same for any screen; 1 while the safe area is empty (a minimised window).
  static float ScaleFactorFor(const Screen& screen,
                              Vector2 reference = kDefaultReferenceResolution);
  // The canvas's rectangle in canvas units: the safe area divided by scaleFactor().
  Vector2 size() const;
  // The screen as the window (or the device profile) describes it.
  const Screen& screen() const;

  void OnEnable() override;
  void OnDisable() override;
};
