// What the random player of automation's `monkey` must know of the game: every stored key with
// the values the game may leave in it (as the game keeps them, not as a hand-edited file may
// hold them), the buttons that quit, which buttons lead on, the keys a player presses, and the
// error lines that ordinary play logs.
#pragma once

#include <vector>

#include "platform/app/GameContent.h"

std::vector<StoredKey> GameStoredKeys();
MonkeyRules GameMonkeyRules();
