// The dialog "RateDialog" that asks the player to rate the game: the dim backdrop and the panel
// "Dialog", waiting below the screen, with the question, the field "ShareField" holding the
// game's store link and its copy button, and the rate and not-now buttons. Rate opens the store
// page of the game's package in links.cfg; copy hands the field to the dialog's ShowToast, which
// puts the link on the Android clipboard for the player to pass on. The scene sets the screen it
// brings back when it closes.
#pragma once

#include "scenes/SceneKitUi.h"

class RateScript;
class Transform;
class World;
struct InterfaceAssets;

struct RateDialog : SceneKit::ScriptedDialog<RateScript> {};

RateDialog BuildRateDialog(World& world, const InterfaceAssets& assets, Transform* canvas);
