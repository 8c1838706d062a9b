// Named methods of a component class, for delayed calls, named messages, button bindings and
// tween completion calls. Each class lists its callable methods once:
//
//   const MethodTable& LevelManagerScript::Methods() const {
//     static const MethodTable table{Method("LevelFailed", &LevelManagerScript::LevelFailed)};
//     return table;
//   }
//
// A method takes no argument or one int, float, bool or string, or a scene object or one of its
// components (a button that passes the input field beside it). A call whose argument does not
// fit is made with the nearest sensible conversion (int <-> float) or the type's default value;
// an object argument that is gone, or carries no component of the wanted type, arrives as null.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/ObjectRef.h"

class Component;
class GameObject;

// A bound argument; an object is held weakly, so a binding never keeps a destroyed one alive.
using MessageArg = std::variant<std::monostate, int, float, bool, std::string, ObjectRef>;

namespace message_arg {
int AsInt(const MessageArg& a);
float AsFloat(const MessageArg& a);
bool AsBool(const MessageArg& a);
// An object argument reads as the object's name.
std::string AsString(const MessageArg& a);
// The object `a` names; null when it names none or the object is gone.
GameObject* AsObject(const MessageArg& a);
// Calls `visit` on the components of the object `a` names, in order, until it returns true.
void VisitComponents(const MessageArg& a, const std::function<bool(Component&)>& visit);
// The first component of type C on the object `a` names, or null.
template <class C>
C* AsComponent(const MessageArg& a) {
  C* found = nullptr;
  VisitComponents(a, [&found](Component& c) { return (found = dynamic_cast<C*>(&c)) != nullptr; });
  return found;
}
}  // namespace message_arg

// "LevelClicked(3)", "Say(\"hi\")", "PlayClicked": a method with its bound argument, as
// automation scripts and their error lines write it; an object argument is written by its name
// in angle brackets, "ToAndroidClipBoard(<ShareField>)", which scripts do not read back.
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
template <class T>
MethodTable::Entry Method(const char* name, void (T::*fn)(GameObject*)) {
  return {name, [fn](Component& c, const MessageArg& a) {
            (static_cast<T&>(c).*fn)(message_arg::AsObject(a));
          }};
}
// A method that takes a component (C derives from Component) is passed that component of the
// bound object.
template <class T, class C>
MethodTable::Entry Method(const char* name, void (T::*fn)(C*)) {
  return {name, [fn](Component& c, const MessageArg& a) {
            (static_cast<T&>(c).*fn)(message_arg::AsComponent<C>(a));
          }};
}
