#include "platform/core/MethodTable.h"

namespace message_arg {

int AsInt(const MessageArg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
  if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
  if (auto* s = std::get_if<std::string>(&a)) {
    try {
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
  return "";
}

}  // namespace message_arg

MethodTable::MethodTable(const MethodTable& base, std::initializer_list<Entry> entries)
    : entries_(entries) {
  entries_.insert(entries_.end(), base.entries_.begin(), base.entries_.end());
}

const MethodTable::Entry* MethodTable::Find(const std::string& name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}
