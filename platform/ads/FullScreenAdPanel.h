// The component on the full-screen ad panel that its buttons are bound to: "CloseAdClicked" on
// the close button (so that automation's `tap CloseAdClicked` finds it) and "AdClicked" on the
// panel itself. Both hand the tap to the overlay that owns the panel.
#pragma once

#include "platform/core/Component.h"

class AdOverlay;

class FullScreenAdPanel : public Component {
 public:
  AdOverlay* overlay = nullptr;  // not owned; the world's subsystem outlives the panel

  // AdOverlay::Close (ignored before the close button shows).
  void CloseAdClicked();
  // AdOverlay::Click.
  void AdClicked();

  const MethodTable& Methods() const override;
};
