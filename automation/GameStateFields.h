// The game state (Constansts) as automation scripts read and write it: the fields that
// `set state` and `expect state` may name, each with the values it may hold. A level number
// is 1 to 11 and a whale 0 to 2, as the menus would set them; anything else is refused before
// a script runs, so no level starts on a number it has no content for.
#pragma once

#include <vector>

#include "platform/app/GameContent.h"

std::vector<StateField> GameStateFields();
