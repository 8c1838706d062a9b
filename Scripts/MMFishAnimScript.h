// A fish of the scenery behind the menus, placed facing sideways (heading 90° or 270°). It swims
// for ever between two sets of waypoints: each leg it turns about (heading h becomes -h), waits
// 1 or 2 s facing the new way, and swims at 1, 2 or 3 units per second to a random waypoint of
// `pathRight` (when it was heading 270°) or `pathLeft` (any other heading), keeping its own
// depth: only the waypoint's x and y are used. Each child of a set is a waypoint.
#pragma once

#include "platform/core/Component.h"

class MMFishAnimScript : public Component {
 public:
  Transform* pathRight = nullptr;
  Transform* pathLeft = nullptr;

  void Start() override;
  // Plans and starts the next leg; the leg's tween calls it again when it ends.
  void Move();
  const MethodTable& Methods() const override;
};
