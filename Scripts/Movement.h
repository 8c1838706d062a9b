// A developer's mover: W/S and A/D (the engine's own axes) slide its object forward/back and
// sideways in its own axes by `speed` per frame at full deflection, and "p" takes a numbered
// screenshot ("Screenshot1.png", "Screenshot2.png", ... in the app's data folder), counting on
// in the stored "Img Num" so that later runs do not overwrite earlier shots. The file name goes
// to the log; headless runs have nothing to capture, so the capture itself is skipped there.
#pragma once

#include "platform/core/Component.h"

class Movement : public Component {
 public:
  float speed = 0.1f;  // world units per frame at full axis deflection

  void Update() override;
};
