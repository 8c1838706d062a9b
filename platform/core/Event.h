// The engine's one event type: button clicks and presses, typing finished, a scene loaded, an ad
// network's callbacks. An event is a member of the class that raises it, and only that class
// (the first template argument) can raise it; anyone may listen:
//
//   class Button : public Component {
//    public:
//     Event<UiSystem> onClick;  // raised by the pointer system, no arguments
//   };
//   Event<World, const std::string&> sceneLoaded;  // raised by the world with the scene's name
//
// A listener is one of
// - a callback, kept until it is removed;
// - a callback tied to a scene object: removed automatically once that object is destroyed, so
//   a listener never reaches a component that is gone;
// - a named method of a component ("PlayClicked", "LevelClicked" with the argument 3), called
//   through the component's method table, tied to the component's object; the event's own
//   arguments are not passed, the bound argument is. A name that the table lacks (a typing
//   error in the scene) is one error line in the log, written when the listener is added;
//   the listener stays listed and does nothing;
// - activating or deactivating an object ("SetActive"), tied to that object.
// Every listener has a name (the method's, "SetActive", or the callback's label), so that
// automation and dumps can find "the button bound to LevelClicked(3)".
//
// Raising runs the listeners in the order they were added. Listeners added or removed while the
// event is being raised take effect from its next raise; one removed during the raise that has
// not been reached yet is skipped.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/MethodTable.h"
#include "platform/core/ObjectRef.h"

class Component;
class GameObject;

namespace event_detail {
// Calls `method` with `arg` on `target` (whose object the caller knows to exist).
void CallMethod(Component* target, const std::string& method, const MessageArg& arg);
// Logs one error line, naming the method and the target, when `target`'s class lacks `method`.
void CheckMethod(const Component* target, const std::string& method);
void SetActive(const ObjectRef& object, bool value);
// Whether a bound argument matches a wanted one: an empty `wanted` matches any, numbers compare
// by value (3 and 3.0 are equal).
bool SameArgument(const MessageArg& bound, const MessageArg& wanted);
ObjectRef RefTo(Component* component);
}  // namespace event_detail

template <class Owner, class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;
  // Identifies one listener for RemoveListener; ids are never reused within an event.
  using ListenerId = int;

  ListenerId AddListener(Callback callback, std::string label = "callback") {
    return Add(std::move(label), {}, {}, false, std::move(callback));
  }
  // Removed once `object` is destroyed (a null object: kept like a plain callback).
  ListenerId AddListener(GameObject* object, Callback callback, std::string label = "callback") {
    return Add(std::move(label), {}, ObjectRef(object), object != nullptr, std::move(callback));
  }
  // The named method of `target`, which must be attached to an object.
  ListenerId AddListener(Component* target, const std::string& method, MessageArg arg = {}) {
    event_detail::CheckMethod(target, method);
    return Add(method, arg, event_detail::RefTo(target), true,
               [target, method, arg](Args...) { event_detail::CallMethod(target, method, arg); });
  }
  // target->SetActive(value), listed as "SetActive" with the bool as its argument.
  ListenerId AddSetActive(GameObject* target, bool value) {
    ObjectRef ref(target);
    return Add("SetActive", value, ref, true,
               [ref, value](Args...) { event_detail::SetActive(ref, value); });
  }
  void RemoveListener(ListenerId id) {
    for (Listener& l : listeners_)
      if (l.id == id) l.removed = true;
    Compact();
  }
  void RemoveAllListeners() {
    for (Listener& l : listeners_) l.removed = true;
    Compact();
  }

  // Whether a live listener is bound to `method` (see event_detail::SameArgument for `arg`).
  bool HasMethod(const std::string& method, const MessageArg& arg = {}) const {
    for (const Listener& l : listeners_)
      if (Live(l) && l.name == method && event_detail::SameArgument(l.arg, arg)) return true;
    return false;
  }
  // The names of the live listeners, in order, with their bound arguments.
  std::vector<std::pair<std::string, MessageArg>> listenerNames() const {
    std::vector<std::pair<std::string, MessageArg>> out;
    for (const Listener& l : listeners_)
      if (Live(l)) out.emplace_back(l.name, l.arg);
    return out;
  }
  // Live listeners.
  size_t size() const {
    size_t n = 0;
    for (const Listener& l : listeners_) n += Live(l) ? 1 : 0;
    return n;
  }

 private:
  friend Owner;
  // Every kind of listener is a callback; the name and argument are what automation reads.
  struct Listener {
    std::string name;
    MessageArg arg;
    ObjectRef object;  // the object whose destruction removes the listener
    bool tied = false;
    Callback call;
    ListenerId id = 0;
    bool removed = false;
  };

  ListenerId Add(std::string name, MessageArg arg, ObjectRef object, bool tied, Callback call) {
    listeners_.push_back(
        {std::move(name), std::move(arg), object, tied, std::move(call), nextId_, false});
    return nextId_++;
  }
  static bool Live(const Listener& l) { return !l.removed && (!l.tied || l.object.get()); }
  void Compact() {
    if (raising_ > 0) return;  // the raise in progress sweeps when it is done
    std::erase_if(listeners_, [](const Listener& l) { return !Live(l); });
  }

  void Raise(Args... args) {
    // The listeners as they were: a listener may add or remove others, or destroy objects.
    const size_t count = listeners_.size();
    ++raising_;
    for (size_t i = 0; i < count; ++i) {
      if (!Live(listeners_[i])) continue;
      Callback call = listeners_[i].call;  // a copy: the list may grow (and move) during the call
      call(args...);
    }
    --raising_;
    Compact();
  }

  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
  int raising_ = 0;
};
