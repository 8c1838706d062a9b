// The pause menu's confirmation "RestartDialog" before restarting the level. For now it is the
// frame alone: the dim backdrop and the panel "Dialog" with its title, in the middle of the screen,
// inactive until it is opened.
#pragma once

#include "scenes/SceneKitUi.h"

class Transform;
class World;
struct InterfaceAssets;

struct RestartDialog : SceneKit::DialogFrame {};

RestartDialog BuildRestartDialog(World& world, const InterfaceAssets& assets, Transform* canvas);
