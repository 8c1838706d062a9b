// The scene tree as JSON for the automation `dump` command: one array, one element per object in
// hierarchy order, persistent objects included; interface elements with their rectangle on the
// screen (pixels, origin top left) and whether they are interactable now.
#pragma once

#include <string>

class World;

std::string DumpScene(World& world);
