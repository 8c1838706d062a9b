#include "Scripts/MMFishAnimScript.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/tween/Tweener.h"

void MMFishAnimScript::Start() {
  Move();
}

void MMFishAnimScript::Move() {
  const float heading = transform().eulerAngles().y;
  // 270° is the only heading that picks the right-hand set; a thousandth of a degree of slack
  // keeps rounding in the rotation from breaking the alternation.
  Transform* path = std::fabs(heading - 270.0f) < 1e-3f ? pathRight : pathLeft;
  transform().SetEulerAngles({0, -heading, 0});
  if (!path || path->childCount() == 0) {
    world().log.Error("MMFishAnimScript on '" + gameObject().name + "': no waypoints to swim to");
    return;
  }
  const Vector3 waypoint = path->GetChild(world().random.Range(0, path->childCount()))->position();
  const int speed = world().random.Range(1, 4);
  const int wait = world().random.Range(1, 3);
  world()
      .Get<Tweener>()
      .Move(&gameObject(), {waypoint.x, waypoint.y, transform().position().z}, 0)
      .SetSpeed(static_cast<float>(speed))
      .SetDelay(static_cast<float>(wait))
      .SetEase(Ease::Linear)
      .SetOnComplete(&gameObject(), "Move");
}

const MethodTable& MMFishAnimScript::Methods() const {
  static const MethodTable table{Method("Move", &MMFishAnimScript::Move)};
  return table;
}
