// What the automation script runner needs from the interface to act like a player: where to put
// a finger to tap a button or press an element by the handler it is bound to, where the joystick
// is, canvas coordinates on screen, and the text labels that checks read. These only look; the
// runner then queues real pointer events, so every action goes through the same paths as a
// player's finger.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector3.h"

class GameObject;
class Text;
class World;

// The centre (screen pixels) of the button that a tap bound to `handler` ("PlayClicked",
// "LevelClicked(3)") should hit: an active, enabled, interactable Button whose onClick has that
// binding, whose centre is on screen and not covered (a press there reaches this button). When
// several qualify, the one drawn on top. False with `error` saying why otherwise.
bool FindClickTarget(World& world, const std::string& handler, Vector2& screenPoint,
                     std::string& error);
// The same for the element whose onPointerDown (`down`) or onPointerUp binding is `handler`.
bool FindPointerTarget(World& world, const std::string& handler, bool down, Vector2& screenPoint,
                       std::string& error);
// Something a finger can use right now: where to put it (screen pixels) and every handler its
// event is bound to, written as scripts write them ("LevelClicked(3)", "SetActive(false)").
struct UiTarget {
  Vector2 screenPoint;
  std::vector<std::string> handlers;
};
// Every button that a tap at its centre would click now (active, enabled, interactable, on
// screen, not covered, bound to something), in draw order.
std::vector<UiTarget> FindClickTargets(World& world);
// Every element with a pointer-down binding that a press at its centre would reach now.
std::vector<UiTarget> FindPressTargets(World& world);
// The centre and radius (screen pixels) of the active, interactable on-screen joystick.
bool FindJoystick(World& world, Vector2& centre, float& radiusPixels, std::string& error);
// A point in the canvas units of the first canvas drawn (origin at the bottom left of the safe
// area, which the canvas covers) in screen pixels.
Vector2 CanvasToScreen(World& world, Vector2 canvasPoint);
// The first text label on the active object of that name or below it (a Text, or the label of an
// InputField, brought up to date with the field). nullptr when there is none. Valid until the
// object is destroyed.
const Text* FindText(World& world, const std::string& objectName);
// The same below a given object (for checks that name a component class).
const Text* FindTextIn(GameObject& object);
