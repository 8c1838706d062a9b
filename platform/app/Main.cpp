/*
 * Hands the game's content to RunApp, whose result becomes the exit code.
 */
#include "platform/app/App.h"
#include "platform/app/GameContent.h"

int main(int argc, char** argv) {
  return RunApp(argc, argv, CreateGameContent());
}
