// The dialog "WatchVideoDialog" that offers a video to go on after a failed level: the dim
// backdrop and the panel "Dialog", waiting below the screen, with its offer and the watch and
// no-thanks buttons. The scene sets the fail dialog it brings back.
#pragma once

#include "scenes/SceneKitUi.h"

class Transform;
class WatchVideoDialogScript;
class World;
struct InterfaceAssets;

struct WatchVideoDialog : SceneKit::ScriptedDialog<WatchVideoDialogScript> {};

WatchVideoDialog BuildWatchVideoDialog(World& world, const InterfaceAssets& assets,
                                       Transform* canvas);
