// The level-complete screen "LevelCompleteDialog", opened when the objective is met. For now it is
// the frame alone: the dim backdrop and the panel "Dialog" with its title, in the middle of the
// screen, inactive until it is opened.
#pragma once

#include "scenes/SceneKitUi.h"

class Transform;
class World;
struct InterfaceAssets;

struct LevelCompleteDialog : SceneKit::DialogFrame {};

LevelCompleteDialog BuildLevelCompleteDialog(World& world, const InterfaceAssets& assets,
                                             Transform* canvas);
