// In a desktop window that plays a phone (--device), what the phone's own glass would hide is
// painted black over everything: its camera cutout, as a notch in the middle of the cutout's
// edge, and its rounded corners. So a window or a screenshot shows the device as a player
// holds it, and whether anything of the game sits where a player could not see it.
#pragma once

#include "platform/render/Overlay2D.h"

class World;
struct DeviceProfile;

class DeviceOutline : public OverlaySource {
 public:
  // Draws after every overlay source registered so far (the interface's, the ads').
  DeviceOutline(World& world, const DeviceProfile& profile);
  ~DeviceOutline() override;
  DeviceOutline(const DeviceOutline&) = delete;
  DeviceOutline& operator=(const DeviceOutline&) = delete;

  void DrawOverlay(Overlay2D& overlay) override;

 private:
  World& world_;
  const DeviceProfile& profile_;
};
