/*
 * Bobs a UI element by chaining one ping-pong tween to the next through a delayed call by name.
 */
#include "Scripts/FloatScript.h"

#include "platform/core/World.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/RectTransform.h"

void FloatScript::Start() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) {
    world().log.Error("FloatScript on '" + gameObject().name + "' needs a RectTransform");
    return;
  }
  yPos = rect->anchoredPosition().y;
  FloatAnimation();
}

void FloatScript::FloatAnimation() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  // The tween starts at the current height but aims from the fixed yPos: at rest height 20 with
  // max 10 it goes 20, 30, 20.
  world()
      .Get<Tweener>()
      .Value(&gameObject(), rect->anchoredPosition().y, yPos + static_cast<float>(max), speed)
      .SetLoopPingPong(1)
      .SetEase(Ease::InOutSine)
      .SetOnUpdate([rect](float y) {
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
      })
      .SetOnComplete([this] { Invoke("FloatAnimation", world().random.Range(0.1f, 0.6f)); });
}

const MethodTable& FloatScript::Methods() const {
  // Invoke finds FloatAnimation by this name, so renaming it here alone would end the bobbing
  // after one round.
  static const MethodTable table{Method("FloatAnimation", &FloatScript::FloatAnimation)};
  return table;
}
