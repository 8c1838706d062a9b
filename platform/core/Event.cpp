/*
 * Carries out the parts of an event that need full component, object and world types, which the
 * event template only forward-declares. Adding a named listener runs the method check and takes
 * the object reference that ties it; raising ends in the method call or the activation; lookups by
 * method name compare bound arguments.
 */
#include "platform/core/Event.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace event_detail {

void CallMethod(Component* target, const std::string& method, const MessageArg& arg) {
  target->Call(method, arg);
}

void CheckMethod(const Component* target, const std::string& method) {
  if (!target || target->Methods().Find(method)) return;
  target->world().log.Error("a listener is bound to " + method + ", which " + target->ClassName() +
                            " on '" + target->gameObject().name +
                            "' does not have: it will do nothing");
}

void SetActive(const ObjectRef& object, bool value) {
  if (GameObject* o = object.get()) o->SetActive(value);
}

bool SameArgument(const MessageArg& bound, const MessageArg& wanted) {
  if (std::holds_alternative<std::monostate>(wanted)) return true;
  auto number = [](const MessageArg& a, double& out) {
    if (auto* i = std::get_if<int>(&a)) return out = *i, true;
    if (auto* f = std::get_if<float>(&a)) return out = *f, true;
    return false;
  };
  double x, y;
  // The tolerance is one millionth, relative above 1: 1000 matches 1000.0005 but not 1000.01.
  if (number(bound, x) && number(wanted, y))
    return std::fabs(x - y) <= 1e-6 * std::max({1.0, std::fabs(x), std::fabs(y)});
  // A bool is no number here, so true does not match 1.
  return bound == wanted;
}

ObjectRef RefTo(Component* component) {
  return component ? ObjectRef(&component->gameObject()) : ObjectRef();
}

}  // namespace event_detail
