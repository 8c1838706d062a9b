// The game process: reads the command line, opens the data folder and stored settings, builds
// the world with the game's content, and runs the frame loop — headless at exactly 1/60 s per
// frame, optionally driven by an automation script — until the script ends, the game quits or
// the frame limit is reached.
#pragma once

#include <memory>

class GameContent;

// Runs the game; returns the process exit code (automation: 0 passed, 1 a check failed,
// 2 the script cannot be run).
int RunApp(int argc, char** argv, std::unique_ptr<GameContent> content);
