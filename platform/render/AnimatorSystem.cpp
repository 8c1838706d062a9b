/*
 * Keeps the list of enabled animators and advances them in PostUpdate(). Clips run inside that
 * walk and may enable or disable animators, so the list must tolerate changes meanwhile.
 */
#include "platform/render/internal/AnimatorSystem.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/Animator.h"

void AnimatorSystem::Add(Animator* animator) {
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
    animators_.push_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
  auto it = std::find(animators_.begin(), animators_.end(), animator);
  if (it == animators_.end()) return;
  // While the list is being walked a slot is only emptied; the walk compacts it afterwards.
  if (iterating_)
    *it = nullptr;
  else
    animators_.erase(it);
}

void AnimatorSystem::PostUpdate() {
  iterating_ = true;
  // The count is fixed up front, so animators added during the walk wait for the next frame.
  // Indexing stays valid when push_back reallocates the list.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i)
    if (Animator* a = animators_[i])
      a->Advance(a->unscaledTime ? world_.time.unscaledDeltaTime : world_.time.deltaTime);
  iterating_ = false;
  std::erase(animators_, nullptr);
}
