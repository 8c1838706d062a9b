// The controls dialog "ControlsDialog": the dim backdrop and the panel "Dialog", waiting below
// the screen, with a row for each of the player's controls (left-handed, steering low / normal /
// high, invert rise and dive, vibration) and the close button. Built after the screen's other
// dialogs, so that it covers the one it is opened from. The scene sets who hears of a change.
#pragma once

#include "scenes/SceneKitUi.h"

class AudioSource;
class ControlsScript;
class Transform;
class World;
struct InterfaceAssets;

struct ControlsDialog : SceneKit::ScriptedDialog<ControlsScript> {};

// `buttonSound` is the screen's click.
ControlsDialog BuildControlsDialog(World& world, const InterfaceAssets& assets, Transform* canvas,
                                   AudioSource* buttonSound);
