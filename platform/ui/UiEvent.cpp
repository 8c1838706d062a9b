/*
 * Stores bound actions and runs them in order, and converts handlers between text and a method
 * name with an argument. Each Add method fills one kind of Action, and Invoke tells them apart by
 * the callback, then the setActive flag, then the component. The stored name and argument also let
 * HasMethod find an action.
 */
#include "platform/ui/UiEvent.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// A null target still adds an entry that HasMethod and size count, but Invoke passes over it.
void UiEvent::AddListener(Component* target, const std::string& method, MessageArg arg) {
  Action a;
  a.name = method;
  a.arg = std::move(arg);
  a.component = target;
  if (target) a.object = ObjectRef(&target->gameObject());
  actions_.push_back(std::move(a));
}

void UiEvent::AddSetActive(GameObject* target, bool value) {
  Action a;
  a.name = "SetActive";
  a.arg = value;
  a.object = ObjectRef(target);
  a.setActive = true;
  actions_.push_back(std::move(a));
}

void UiEvent::AddCallback(std::function<void()> callback, std::string label) {
  Action a;
  a.name = std::move(label);
  a.callback = std::move(callback);
  actions_.push_back(std::move(a));
}

void UiEvent::Invoke() {
  // A handler may add or remove actions (or rebind this very event); run the list as it was.
  std::vector<Action> actions = actions_;
  for (const Action& a : actions) {
    if (a.callback) {
      a.callback();
    } else if (a.setActive) {
      // The flag decides here, not the name. std::get<bool> relies on AddSetActive having stored a
      // bool.
      if (GameObject* o = a.object.get()) o->SetActive(std::get<bool>(a.arg));
    } else if (a.component && a.object.get()) {
      a.component->Call(a.name, a.arg);
    }
  }
}

namespace {
// Int and float compare as numbers; otherwise the types must agree, so the string "3" does not
// match the int 3. An action bound without an argument matches only when none is wanted.
bool SameArgument(const MessageArg& bound, const MessageArg& wanted) {
  if (std::holds_alternative<std::monostate>(wanted)) return true;
  auto number = [](const MessageArg& a, double& out) {
    if (auto* i = std::get_if<int>(&a)) return out = *i, true;
    if (auto* f = std::get_if<float>(&a)) return out = *f, true;
    return false;
  };
  double x, y;
  if (number(bound, x) && number(wanted, y))
    return std::fabs(x - y) <= 1e-6 * std::max({1.0, std::fabs(x), std::fabs(y)});
  return bound == wanted;
}
}  // namespace

bool UiEvent::HasMethod(const std::string& method, const MessageArg& arg) const {
  for (const Action& a : actions_)
    if (a.name == method && SameArgument(a.arg, arg)) return true;
  return false;
}

std::vector<std::string> UiEvent::methodNames() const {
  std::vector<std::string> names;
  for (const Action& a : actions_) names.push_back(a.name);
  return names;
}

std::string DescribeHandler(const std::string& method, const MessageArg& arg) {
  if (std::holds_alternative<std::monostate>(arg)) return method;
  if (auto* s = std::get_if<std::string>(&arg)) return method + "(\"" + *s + "\")";
  if (auto* b = std::get_if<bool>(&arg)) return method + (*b ? "(true)" : "(false)");
  if (auto* i = std::get_if<int>(&arg)) return method + "(" + std::to_string(*i) + ")";
  char buf[32];
  // to_chars writes the shortest text that reads back as the same float, so 3.0 becomes 3.
  // ParseHandler then yields an int, which SameArgument still matches.
  auto r = std::to_chars(buf, buf + sizeof buf, std::get<float>(arg));
  return method + "(" + std::string(buf, r.ptr) + ")";
}

// method and arg are written only after the whole text has parsed, so a failure leaves them as
// they were.
bool ParseHandler(const std::string& text, std::string& method, MessageArg& arg) {
  size_t open = text.find('(');
  std::string name = text.substr(0, open);
  if (name.empty() || name.find_first_of(" \t\")") != std::string::npos) return false;
  MessageArg value;
  if (open != std::string::npos) {
    if (text.back() != ')') return false;
    // The 2 drops both parentheses: LevelClicked(3) has 15 characters and open is 12, which leaves
    // 1.
    std::string inner = text.substr(open + 1, text.size() - open - 2);
    const char* first = inner.data();
    const char* last = inner.data() + inner.size();
    int i = 0;
    float f = 0;
    // The order settles the type. A number must use up the whole argument, so 3.5 stops the int
    // parse at the point and is then read as a float.
    if (inner.empty()) {
    } else if (inner.size() >= 2 && inner.front() == '"' && inner.back() == '"') {
      value = inner.substr(1, inner.size() - 2);
    } else if (inner == "true" || inner == "false") {
      value = inner == "true";
    } else if (auto ri = std::from_chars(first, last, i); ri.ec == std::errc() && ri.ptr == last) {
      value = i;
    } else if (auto rf = std::from_chars(first, last, f); rf.ec == std::errc() && rf.ptr == last) {
      value = f;
    } else {
      return false;
    }
  }
  method = name;
  arg = value;
  return true;
}
