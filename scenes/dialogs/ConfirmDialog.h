// A confirmation of the pause menu: the dim backdrop and the panel "Dialog", waiting below the
// screen, with a question and the yes and no buttons. The main-menu and restart dialogs are
// built with it; the scene sets the pause menu each one hides and brings back.
#pragma once

#include <string>

#include "scenes/SceneKitUi.h"

class DialogScript;
class Transform;
class World;
struct InterfaceAssets;

struct ConfirmDialog : SceneKit::ScriptedDialog<DialogScript> {};

// `yesHandler` is the DialogScript method the yes button calls.
ConfirmDialog BuildConfirmDialog(World& world, const InterfaceAssets& assets, Transform* canvas,
                                 const std::string& name, const std::string& title,
                                 const std::string& question, const std::string& yesHandler);
