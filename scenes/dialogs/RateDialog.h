// The dialog "RateDialog" that asks the player to rate the game: the dim backdrop and the panel
// "Dialog", waiting below the screen, with the question and the rate and not-now buttons; rate
// opens the store page of the game's package in links.cfg. The scene sets the screen it brings
// back when it closes.
#pragma once

#include "scenes/SceneKitUi.h"

class RateScript;
class Transform;
class World;
struct InterfaceAssets;

struct RateDialog : SceneKit::ScriptedDialog<RateScript> {};

RateDialog BuildRateDialog(World& world, const InterfaceAssets& assets, Transform* canvas);
