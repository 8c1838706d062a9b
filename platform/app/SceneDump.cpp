/*
 * Writes the scene tree as JSON text, built by hand in one string while the world visits its
 * objects. The layout check is made once before the walk and looked up for each object, so all
 * rectangles come from the same layout. Strings go through Quote, which keeps the result valid
 * JSON whatever a name or text holds.
 */
#include "platform/app/SceneDump.h"

#include <cstdio>

#include "platform/core/World.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace {

std::string Quote(const std::string& s) {
  std::string out = "\"";
  // Read as unsigned, since a signed char would make UTF-8 bytes from 0x80 up negative, and the
  // test below 0x20 would escape them as control characters.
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
  // Six significant digits, so 1234567 is written 1.23457e+06; the dump is not exact to the bit.
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

std::string Rectangle(const Rect& r) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "[%.6g, %.6g, %.6g, %.6g]", r.x, r.y, r.width, r.height);
  return buf;
}

}  // namespace

std::string DumpScene(World& world) {
  const LayoutCheck layout(world);
  std::string out = "[";
  bool first = true;
  world.VisitAll([&](GameObject& o) {
    Vector3 p = o.transform().position();
    // The comma goes before every object but the first, so none is left over at the end, which
    // JSON would not allow.
    out += first ? "\n" : ",\n";
    first = false;
    out += "{\"path\": " + Quote(o.path()) + ", \"name\": " + Quote(o.name) +
           ", \"tag\": " + Quote(o.tag) +
           ", \"activeSelf\": " + (o.activeSelf() ? "true" : "false") +
           ", \"active\": " + (o.activeInHierarchy() ? "true" : "false") + ", \"position\": [" +
           Number(p.x) + ", " + Number(p.y) + ", " + Number(p.z) + "], \"components\": [";
    for (size_t i = 0; i < o.components().size(); ++i)
      out += (i ? ", " : "") + Quote(o.components()[i]->ClassName());
    // An object the layout check knows gets its rectangle and state from there. One it does not
    // know but that has a RectTransform gets a rectangle resolved here and is never interactable.
    // Others get neither field.
    out += "]";
    // Interface elements: where they are on the screen, laid out or not, and whether a finger
    // can use them now.
    if (const LayoutElement* e = layout.Find(&o))
      out += ", \"rect\": " + Rectangle(e->rect) +
             ", \"interactable\": " + (e->interactable ? "true" : "false");
    else if (o.GetComponent<RectTransform>())
      out += ", \"rect\": " +
             Rectangle(
                 LayoutCheck::TopDown(ui_layout::Resolve(o).ScreenBounds(), world.screen.size.y)) +
             ", \"interactable\": false";
    if (const Text* t = o.GetComponent<Text>()) out += ", \"text\": " + Quote(t->text);
    out += "}";
    return true;
  });
  return out + "\n]\n";
}
