/*
 * Buttons reach these handlers by name through the method table; each forwards to the overlay and
 * does nothing while `overlay` is null.
 */
#include "platform/ads/FullScreenAdPanel.h"

#include "platform/ads/AdOverlay.h"

void FullScreenAdPanel::CloseAdClicked() {
  if (overlay) overlay->Close();
}

void FullScreenAdPanel::AdClicked() {
  if (overlay) overlay->Click();
}

const MethodTable& FullScreenAdPanel::Methods() const {
  static const MethodTable table{Method("CloseAdClicked", &FullScreenAdPanel::CloseAdClicked),
                                 Method("AdClicked", &FullScreenAdPanel::AdClicked)};
  return table;
}
