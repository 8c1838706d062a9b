/*
 * Moves the joystick and the move button to the other side by mirroring placements recorded in
 * Awake, before Start first applies the setting. ControlsChanged rereads the stored choice and
 * works from those records, so repeated calls do not flip the layout back.
 */
#include "Scripts/ControlsLayoutScript.h"

#include "GameState/ControlSettings.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/RectTransform.h"

ControlsLayoutScript::Placement ControlsLayoutScript::Record(RectTransform* element) {
  // A null element gives an empty record, which Put skips.
  if (!element) return {};
  return {element, element->anchorMin, element->pivot, element->anchoredPosition(),
          element->sizeDelta};
}

void ControlsLayoutScript::Put(const Placement& p, bool mirrored) {
  if (!p.element) return;
  if (!mirrored) {
    p.element->Place(p.anchor, p.pivot, p.position, p.size);
    return;
  }
  // Anchor, pivot and offset flip together: anchor x 0 with offset 150 becomes anchor x 1 with
  // offset -150, the same gap from the other edge.
  p.element->Place({1 - p.anchor.x, p.anchor.y}, {1 - p.pivot.x, p.pivot.y},
                   {-p.position.x, p.position.y}, p.size);
}

void ControlsLayoutScript::Awake() {
  joystickPlacement_ = Record(joystick);
  moveButtonPlacement_ = Record(moveButton);
}

void ControlsLayoutScript::Start() {
  ControlsChanged();
}

void ControlsLayoutScript::ControlsChanged() {
  const bool left = ControlSettings::Read(world().Get<Prefs>()).leftHanded;
  Put(joystickPlacement_, left);
  Put(moveButtonPlacement_, left);
}

const MethodTable& ControlsLayoutScript::Methods() const {
  static const MethodTable table{Method("ControlsChanged", &ControlsLayoutScript::ControlsChanged)};
  return table;
}
