// The pause menu's confirmation "MainMenuDialog" before leaving for the main menu. For now it is
// the frame alone: the dim backdrop and the panel "Dialog" with its title, in the middle of the
// screen, inactive until it is opened.
#pragma once

#include "scenes/SceneKitUi.h"

class Transform;
class World;
struct InterfaceAssets;

struct MainMenuDialog : SceneKit::DialogFrame {};

MainMenuDialog BuildMainMenuDialog(World& world, const InterfaceAssets& assets, Transform* canvas);
