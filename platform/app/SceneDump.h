// The scene tree as JSON for the automation `dump` command: one array, one element per object in
// hierarchy order, persistent objects included.
#pragma once

#include <string>

class World;

std::string DumpScene(const World& world);
