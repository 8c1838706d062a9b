// The level-fail screen "LevelFailDialog", opened after the time-up picture. For now it is the
// frame alone: the dim backdrop and the panel "Dialog" with its title, in the middle of the screen,
// inactive until it is opened.
#pragma once

#include "scenes/SceneKitUi.h"

class Transform;
class World;
struct InterfaceAssets;

struct LevelFailDialog : SceneKit::DialogFrame {};

LevelFailDialog BuildLevelFailDialog(World& world, const InterfaceAssets& assets,
                                     Transform* canvas);
