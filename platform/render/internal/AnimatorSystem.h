// Advances every enabled Animator once per frame, after Update, in the order they were enabled.
// Animators register themselves; one enabled or disabled while the others play takes effect from
// the next frame on.
#pragma once

#include <vector>

#include "platform/core/Subsystem.h"

class Animator;
class World;

class AnimatorSystem : public Subsystem {
 public:
  explicit AnimatorSystem(World& world) : world_(world) {}
  void Add(Animator* animator);
  void Remove(Animator* animator);
  void PostUpdate() override;

 private:
  World& world_;
  std::vector<Animator*> animators_;
  bool iterating_ = false;
};
