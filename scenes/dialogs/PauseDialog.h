// The pause menu "PauseDialog", opened by the HUD's pause button and by the back key. For now it is
// the frame alone: the dim backdrop and the panel "Dialog" with its title, in the middle of the
// screen, inactive until it is opened.
#pragma once

#include "scenes/SceneKitUi.h"

class Transform;
class World;
struct InterfaceAssets;

struct PauseDialog : SceneKit::DialogFrame {};

PauseDialog BuildPauseDialog(World& world, const InterfaceAssets& assets, Transform* canvas);
