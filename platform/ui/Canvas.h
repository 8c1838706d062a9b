// The root of an interface tree. Its rectangle always covers the whole screen; its units are
// those of the reference resolution, scaled to the screen by height (a 2400 x 1080 screen shows a
// 1600 x 720 canvas at 1.5 pixels per unit). Canvases are drawn in ascending `sortingOrder`
// (ties in hierarchy order), later ones above; a canvas nested in another is an ordinary element
// of the outer tree and its `sortingOrder` is not used.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class Canvas : public Component {
 public:
  static constexpr Vector2 kDefaultReferenceResolution{1280, 720};

  Vector2 referenceResolution = kDefaultReferenceResolution;
  int sortingOrder = 0;

  // Screen pixels per canvas unit: screen height / reference height.
  float scaleFactor() const { return ScaleFactorFor(screenSize(), referenceResolution.y); }
  // The same for any screen; 1 while the screen has no height (a minimised window).
  static float ScaleFactorFor(Vector2 screenSize,
                              float referenceHeight = kDefaultReferenceResolution.y);
  // The canvas's size in canvas units (the screen's size divided by scaleFactor()).
  Vector2 size() const;
  // The screen's size in pixels, as the input module knows it.
  Vector2 screenSize() const;

  void OnEnable() override;
  void OnDisable() override;
};
