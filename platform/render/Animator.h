// Procedural animation driven by named parameters. An animator holds bool, float, int and
// trigger parameters that game code sets ("Swim", "Float", "FadeOut") and a list of clips that
// the scene attaches: each clip is a function of its object, its own play time and its weight.
// The scene decides what a clip does (bend a whale's tail, change an element's alpha), so the
// animator knows nothing about what it animates.
//
// Weights: a conditional clip fades in over its fade time while its condition holds and out as
// fast afterwards; the base clip (added without a condition, such as an idle) gets whatever
// weight the others leave. When the conditional weights add up to more than 1 they are scaled
// down to sum to 1. A clip is played every frame while its weight is above 0, and once more on
// the frame its weight reaches 0, so that an effect always ends exactly at its rest state.
// A clip's time runs (scaled by `speed`) while it plays and starts again from 0 each time it
// fades in from nothing.
//
// Animators advance once per frame after Update (AnimatorSystem), headless too, on scaled time
// unless `unscaledTime` is set; a disabled animator or an inactive object does not advance.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Component.h"

class Animator : public Component {
 public:
  using ClipFunction = std::function<void(GameObject& object, float time, float weight)>;
  using Condition = std::function<bool(Animator& animator, float dt)>;

  float speed = 1;
  bool unscaledTime = false;

  // ---- parameters; unknown names read as false / 0
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(const std::string& name) const;
  // A trigger stays set until a clip condition takes it or ResetTrigger clears it.
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  bool GetTrigger(const std::string& name) const { return triggers_.count(name) != 0; }
  // True, and clears the trigger, when it was set.
  bool ConsumeTrigger(const std::string& name) { return triggers_.erase(name) != 0; }

  // ---- clips
  // The base clip: plays with the weight the conditional clips leave. A later call replaces it.
  void AddClip(const std::string& name, ClipFunction clip);
  // A clip that plays while `when` holds, fading in and out over `fadeSeconds` (0: at once).
  void AddClip(const std::string& name, ClipFunction clip, Condition when,
               float fadeSeconds = 0.25f);
  // Conditions: while a bool parameter has `value`; while a float parameter is above
  // `threshold`; for `seconds` after a trigger was set (the clip takes the trigger).
  static Condition WhileBool(const std::string& parameter, bool value = true);
  static Condition WhileFloatAbove(const std::string& parameter, float threshold);
  static Condition AfterTrigger(const std::string& parameter, float seconds);

  // This frame's weight / play time of the named clip; 0 for an unknown name.
  float ClipWeight(const std::string& name) const;
  float ClipTime(const std::string& name) const;

  // Advances the clips by `dt` seconds and plays them; AnimatorSystem calls it every frame.
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Clip {
    std::string name;
    ClipFunction play;
    Condition when;  // empty for the base clip
    float fadeSeconds = 0;
    float weight = 0;
    float time = 0;
    bool wasPlaying = false;
  };
  void Play(Clip& clip, float dt);
  const Clip* FindClip(const std::string& name) const;

  std::unordered_map<std::string, bool> bools_;
  std::unordered_map<std::string, float> floats_;
  std::unordered_map<std::string, int> ints_;
  std::unordered_set<std::string> triggers_;
  std::vector<Clip> clips_;
  bool hasBase_ = false;
};
