/*
 * Turns bound arguments into the types methods take, writes and reads handlers as text, and looks
 * methods up by name. A call finds its table entry, whose stored function converts the argument
 * through the As functions before calling the method. None of these conversions fails: what does
 * not fit becomes 0, false, an empty string or null.
 */
#include "platform/core/MethodTable.h"

#include <charconv>

#include "platform/core/GameObject.h"

namespace message_arg {

int AsInt(const MessageArg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
  if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
  if (auto* s = std::get_if<std::string>(&a)) {
    try {
      // Reads a leading number, so "12abc" gives 12; text without one, or out of int range, throws
      // and gives 0.
      return std::stoi(*s);
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

float AsFloat(const MessageArg& a) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  if (auto* s = std::get_if<std::string>(&a)) {
    try {
      return std::stof(*s);
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

bool AsBool(const MessageArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b;
  if (auto* s = std::get_if<std::string>(&a)) return *s == "true";
  return AsInt(a) != 0;
}

std::string AsString(const MessageArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
  if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
  if (GameObject* o = AsObject(a)) return o->name;
  return "";
}

GameObject* AsObject(const MessageArg& a) {
  auto* ref = std::get_if<ObjectRef>(&a);
  return ref ? ref->get() : nullptr;
}

void VisitComponents(const MessageArg& a, const std::function<bool(Component&)>& visit) {
  if (GameObject* o = AsObject(a))
    for (const auto& c : o->components())
      if (visit(*c)) return;
}

}  // namespace message_arg

std::string DescribeHandler(const std::string& method, const MessageArg& arg) {
  if (std::holds_alternative<std::monostate>(arg)) return method;
  if (auto* s = std::get_if<std::string>(&arg)) return method + "(\"" + *s + "\")";
  if (auto* b = std::get_if<bool>(&arg)) return method + (*b ? "(true)" : "(false)");
  if (auto* i = std::get_if<int>(&arg)) return method + "(" + std::to_string(*i) + ")";
  if (std::holds_alternative<ObjectRef>(arg)) {
    GameObject* o = message_arg::AsObject(arg);
    return method + "(<" + (o ? o->name : std::string("gone")) + ">)";
  }
  char buf[32];
  // Writes the shortest text that reads back as the same float. 3.0 becomes "3", which
  // ParseHandler returns as an int; event lookups still match it, since they compare numbers by
  // value.
  auto r = std::to_chars(buf, buf + sizeof buf, std::get<float>(arg));
  return method + "(" + std::string(buf, r.ptr) + ")";
}

// Writes method and arg only on success, so a failed parse leaves the caller's values alone. For
// "LevelClicked(3)", open is 12 and the size 15, so inner is the one character "3".
bool ParseHandler(const std::string& text, std::string& method, MessageArg& arg) {
  size_t open = text.find('(');
  std::string name = text.substr(0, open);
  if (name.empty() || name.find_first_of(" \t\")") != std::string::npos) return false;
  MessageArg value;
  if (open != std::string::npos) {
    // Also rejects "Name(", for which the length computed below would wrap around.
    if (text.back() != ')') return false;
    std::string inner = text.substr(open + 1, text.size() - open - 2);
    const char* first = inner.data();
    const char* last = inner.data() + inner.size();
    int i = 0;
    float f = 0;
    if (inner.empty()) {
    } else if (inner.size() >= 2 && inner.front() == '"' && inner.back() == '"') {
      value = inner.substr(1, inner.size() - 2);
    } else if (inner == "true" || inner == "false") {
      value = inner == "true";
    } else if (auto ri = std::from_chars(first, last, i); ri.ec == std::errc() && ri.ptr == last) {
      // Int is tried before float and must use up the whole text: "3" stays an int, while "3.5"
      // stops at the point and falls through to float.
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

MethodTable::MethodTable(const MethodTable& base, std::initializer_list<Entry> entries)
    : entries_(entries) {
  // Base entries go after the class's own, and Find returns the first match, so a derived class's
  // entry hides a base entry of the same name.
  entries_.insert(entries_.end(), base.entries_.begin(), base.entries_.end());
}

const MethodTable::Entry* MethodTable::Find(const std::string& name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}
