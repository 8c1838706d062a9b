// Named methods of a component class, for delayed calls, named messages, button bindings and
// tween completion calls. Each class lists its callable methods once:
//
//   const MethodTable& LevelManagerScript::Methods() const {
//     static const MethodTable table{Method("LevelFailed", &LevelManagerScript::LevelFailed)};
//     return table;
//   }
//
// A method takes no argument or one int, float, bool or string. A call whose argument does not
// fit is made with the nearest sensible conversion (int <-> float) or the type's default value.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

class Component;
class GameObject;

using MessageArg = std::variant<std::monostate, int, float, bool, std::string>;

namespace message_arg {
int AsInt(const MessageArg& a);
float AsFloat(const MessageArg& a);
bool AsBool(const MessageArg& a);
std::string AsString(const MessageArg& a);
}  // namespace message_arg

// "LevelClicked(3)", "Say(\"hi\")", "PlayClicked": a method with its bound argument, as
// automation scripts and their error lines write it.
std::string DescribeHandler(const std::string& method, const MessageArg& arg);
// Reads "Name" or "Name(arg)" with an int, a float, true/false or a string in double quotes
// ("Name()" is the same as "Name"). False for anything else.
bool ParseHandler(const std::string& text, std::string& method, MessageArg& arg);

class MethodTable {
 public:
  struct Entry {
    std::string name;
    std::function<void(Component&, const MessageArg&)> call;
  };

  MethodTable() = default;
  MethodTable(std::initializer_list<Entry> entries) : entries_(entries) {}
  // A derived class's table that also answers its base class's names.
  MethodTable(const MethodTable& base, std::initializer_list<Entry> entries);

  // The entry for `name`, or nullptr.
  const Entry* Find(const std::string& name) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

template <class T>
MethodTable::Entry Method(const char* name, void (T::*fn)()) {
  return {name, [fn](Component& c, const MessageArg&) { (static_cast<T&>(c).*fn)(); }};
}
template <class T>
MethodTable::Entry Method(const char* name, void (T::*fn)(int)) {
  return {name, [fn](Component& c, const MessageArg& a) {
            (static_cast<T&>(c).*fn)(message_arg::AsInt(a));
          }};
}
template <class T>
MethodTable::Entry Method(const char* name, void (T::*fn)(float)) {
  return {name, [fn](Component& c, const MessageArg& a) {
            (static_cast<T&>(c).*fn)(message_arg::AsFloat(a));
          }};
}
template <class T>
MethodTable::Entry Method(const char* name, void (T::*fn)(bool)) {
  return {name, [fn](Component& c, const MessageArg& a) {
            (static_cast<T&>(c).*fn)(message_arg::AsBool(a));
          }};
}
template <class T>
MethodTable::Entry Method(const char* name, void (T::*fn)(const std::string&)) {
  return {name, [fn](Component& c, const MessageArg& a) {
            (static_cast<T&>(c).*fn)(message_arg::AsString(a));
          }};
}
