// A level's start point: 0.05 s of game time after its first frame it moves the player whale
// (the active object named "Whale") onto itself, position and heading. Without an active
// "Whale" at that moment nothing moves.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"

class PlayerSpawnerScript : public Component {
 public:
  void Start() override;

 private:
  Coroutine PlaceWhale();
};
