/*
 * Builds the whole JSON text in one string while World::VisitAll walks the objects. The visitor
 * writes one line per object, with Quote escaping strings, Number formatting coordinates and
 * PathOf joining names up to the root. Nothing in the scene is changed.
 */
#include "platform/app/SceneDump.h"

#include <cstdio>

#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace {

std::string Quote(const std::string& s) {
  std::string out = "\"";
  // Unsigned, so that bytes from 0x80 up, as in UTF-8 names, are not negative: they fail the `<
  // 0x20` test and pass through unchanged.
  for (unsigned char ch : s) {
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (ch < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", ch);
          out += buf;
        } else {
          out += static_cast<char>(ch);
        }
    }
  }
  return out + "\"";
}

std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

std::string PathOf(const GameObject& o) {
  // Recurses to the root first, so the outermost name leads: "Canvas/Panel/Button".
  return o.parent() ? PathOf(*o.parent()) + "/" + o.name : o.name;
}

}  // namespace

std::string DumpScene(const World& world) {
  std::string out = "[";
  bool first = true;
  world.VisitAll([&](GameObject& o) {
    Vector3 p = o.transform().position();
    out += first ? "\n" : ",\n";
    first = false;
    out += "{\"path\": " + Quote(PathOf(o)) + ", \"name\": " + Quote(o.name) +
           ", \"tag\": " + Quote(o.tag) +
           ", \"activeSelf\": " + (o.activeSelf() ? "true" : "false") +
           ", \"active\": " + (o.activeInHierarchy() ? "true" : "false") + ", \"position\": [" +
           Number(p.x) + ", " + Number(p.y) + ", " + Number(p.z) + "], \"components\": [";
    for (size_t i = 0; i < o.components().size(); ++i)
      out += (i ? ", " : "") + Quote(o.components()[i]->ClassName());
    out += "]";
    // Only objects with a Text component get this key; readers must allow for its absence.
    if (const Text* t = o.GetComponent<Text>()) out += ", \"text\": " + Quote(t->text);
    out += "}";
    return true;
  });
  return out + "\n]\n";
}
