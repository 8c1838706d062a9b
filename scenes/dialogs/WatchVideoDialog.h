// The dialog "WatchVideoDialog" that offers a video to go on after a failed level. For now it is
// the frame alone: the dim backdrop and the panel "Dialog" with its title, in the middle of the
// screen, inactive until it is opened.
#pragma once

#include "scenes/SceneKitUi.h"

class Transform;
class World;
struct InterfaceAssets;

struct WatchVideoDialog : SceneKit::DialogFrame {};

WatchVideoDialog BuildWatchVideoDialog(World& world, const InterfaceAssets& assets,
                                       Transform* canvas);
