// The scene tree as JSON for the automation `dump` command: one array, one element per object in
// hierarchy order, persistent objects included.
#pragma once

#include <functional>
#include <optional>
#include <string>

class GameObject;
class World;

std::string DumpScene(const World& world,
                      const std::function<std::optional<std::string>(GameObject&)>& textOf);
