// The dialog "RateDialog" that asks the player to rate the game. For now it is the frame alone: the
// dim backdrop and the panel "Dialog" with its title, in the middle of the screen, inactive until
// it is opened.
#pragma once

#include "scenes/SceneKitUi.h"

class Transform;
class World;
struct InterfaceAssets;

struct RateDialog : SceneKit::DialogFrame {};

RateDialog BuildRateDialog(World& world, const InterfaceAssets& assets, Transform* canvas);
