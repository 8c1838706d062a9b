// What a button click or a pointer press does: an ordered list of actions, bound by the scene.
// An action is a named method of a component (the design's "PlayClicked", "LevelClicked(3)"),
// activating or deactivating an object, or a plain callback. The bound names stay readable, so
// that automation can find "the button bound to LevelClicked(3)".
//
// Targets are held weakly: an action whose object has been destroyed does nothing. Actions added
// or removed while the event runs take effect from its next run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/MethodTable.h"
#include "platform/core/ObjectRef.h"

class Component;
class GameObject;

class UiEvent {
 public:
  // Calls target->Call(method, arg) on each run. `target` must be attached to an object.
  void AddListener(Component* target, const std::string& method, MessageArg arg = {});
  // target->SetActive(value) on each run; listed under the name "SetActive" with a bool argument.
  void AddSetActive(GameObject* target, bool value);
  // A plain callback, listed under `label`.
  void AddCallback(std::function<void()> callback, std::string label);
  void RemoveAllListeners() { actions_.clear(); }

  // Runs every action in the order they were added.
  void Invoke();

  // Whether an action is bound to `method`; an empty `arg` matches any argument, otherwise the
  // bound argument must be equal (3 and 3.0 are equal).
  bool HasMethod(const std::string& method, const MessageArg& arg = {}) const;
  // The bound names in order (one per action).
  std::vector<std::string> methodNames() const;
  size_t size() const { return actions_.size(); }

 private:
  struct Action {
    std::string name;
    MessageArg arg;
    ObjectRef object;                // the target's object, to notice its destruction
    Component* component = nullptr;  // for method calls
    std::function<void()> callback;  // for callbacks
    bool setActive = false;          // for SetActive actions
  };
  std::vector<Action> actions_;
};

// "LevelClicked(3)", "Say(\"hi\")", "PlayClicked": how handlers are written in scripts and errors.
std::string DescribeHandler(const std::string& method, const MessageArg& arg);
// Reads "Name" or "Name(arg)" with an int, a float, true/false or a string in double quotes
// ("Name()" is the same as "Name"). False for anything else.
bool ParseHandler(const std::string& text, std::string& method, MessageArg& arg);
