/*
 * Blends a list of clips by weights that their conditions drive, and calls each clip's function
 * with its time and weight. Enabling the component registers it with AnimatorSystem, which calls
 * Advance() each frame. Advance() first asks the conditions and moves the fades, then shares out
 * the weights, and only then plays, so that clips see the weights of the same frame.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/render/internal/AnimatorSystem.h"

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

void Animator::AddClip(const std::string& name, ClipFunction clip) {
  // A replacement base clip takes over the old one's place in the play order and starts with
  // weight and time at 0.
  if (hasBase_) {
    for (Clip& c : clips_)
      if (!c.when) c = Clip{name, std::move(clip), {}, 0};
    return;
  }
  hasBase_ = true;
  clips_.push_back(Clip{name, std::move(clip), {}, 0});
}

void Animator::AddClip(const std::string& name, ClipFunction clip, Condition when,
                       float fadeSeconds) {
  clips_.push_back(Clip{name, std::move(clip), std::move(when), std::max(0.0f, fadeSeconds)});
}

Animator::Condition Animator::WhileBool(const std::string& parameter, bool value) {
  return [parameter, value](Animator& a, float) { return a.GetBool(parameter) == value; };
}

Animator::Condition Animator::WhileFloatAbove(const std::string& parameter, float threshold) {
  return [parameter, threshold](Animator& a, float) { return a.GetFloat(parameter) > threshold; };
}

Animator::Condition Animator::AfterTrigger(const std::string& parameter, float seconds) {
  return [parameter, seconds, remaining = 0.0f](Animator& a, float dt) mutable {
    if (a.ConsumeTrigger(parameter)) {
      remaining = seconds;
      return true;
    }
    remaining -= dt;
    return remaining > 1e-5f;  // not fooled by the round-off of summed frame times
  };
}

const Animator::Clip* Animator::FindClip(const std::string& name) const {
  for (const Clip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

float Animator::ClipWeight(const std::string& name) const {
  const Clip* c = FindClip(name);
  return c ? c->weight : 0.0f;
}

float Animator::ClipTime(const std::string& name) const {
  const Clip* c = FindClip(name);
  return c ? c->time : 0.0f;
}

void Animator::Advance(float dt) {
  // Scaled before anything else, so `speed` affects fades and AfterTrigger() countdowns as well as
  // clip times.
  dt *= speed;
  // Targets and fades first, for every conditional clip ...
  float sum = 0;
  for (Clip& c : clips_) {
    if (!c.when) continue;
    // Asked every frame, even at weight 0, because AfterTrigger() counts time in this call. With a
    // fade of 0.25 s and frames of 0.1 s the weight goes 0.4, 0.8, 1.
    float target = c.when(*this, dt) ? 1.0f : 0.0f;
    if (c.fadeSeconds <= 0)
      c.weight = target;
    else if (c.weight < target)
      c.weight = std::min(target, c.weight + dt / c.fadeSeconds);
    else
      c.weight = std::max(target, c.weight - dt / c.fadeSeconds);
    // Sums of frame times drift; a fade that is all but done is done.
    if (std::fabs(c.weight - target) < 1e-4f) c.weight = target;
    sum += c.weight;
  }
  // ... then the shares: the base clip takes what is left, an excess is scaled away.
  const float scale = sum > 1 ? 1 / sum : 1;
  for (Clip& c : clips_) {
    if (c.when)
      c.weight = std::min(1.0f, c.weight * scale);
    else
      c.weight = std::max(0.0f, 1 - sum);
  }
  // Play in order added; a clip may change parameters or other objects, never the clip list.
  for (Clip& c : clips_) Play(c, dt);
}

void Animator::Play(Clip& c, float dt) {
  if (c.weight <= 0) {
    if (c.wasPlaying) c.play(gameObject(), c.time, 0);
    c.wasPlaying = false;
    c.time = 0;
    return;
  }
  // Time is added only from the second frame on, so a clip's first call gets time 0.
  if (c.wasPlaying) c.time += dt;
  c.wasPlaying = true;
  c.play(gameObject(), c.time, c.weight);
}

void Animator::OnEnable() {
  world().Get<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
  if (auto* s = world().TryGet<AnimatorSystem>()) s->Remove(this);
}
