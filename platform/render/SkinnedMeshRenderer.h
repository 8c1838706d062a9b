// Draws a body that bends as it swims: the whale's body and tail (or a fish's) are bent by
// vertex animation of `sharedMesh`, with no skeleton. The body lies along the mesh's z axis with
// the head at the front (+z); animator clips add travelling waves to this frame's pose, and the
// renderer draws the bent copy (BakeMesh).
//
// A wave of amplitude a (a fraction of the body length) and phase p moves a vertex at body
// position s (0 at the head, 1 at the tail tip) along `bendDirection` by
//   a × length × w(s) × sin(p − 2π × waves × s),   w(s) = ((s − stiffFront) / (1 − stiffFront))²
// for s past the stiff front part and 0 before it, so the head stays steady and the tail swings
// most. Normals tilt with the slope of the bend. A pose lasts for the frame in which it was made:
// a frame without clips draws the body at rest.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/render/Animator.h"
#include "platform/render/Mesh.h"

class Material;

struct BodyWave {
  float amplitude = 0;  // fraction of the body length
  float phase = 0;      // radians
  float waves = 0.5f;   // wave lengths along the body
};

class SkinnedMeshRenderer : public Component {
 public:
  Mesh* sharedMesh = nullptr;    // not owned
  Material* material = nullptr;  // not owned
  int layer = 0;                 // 0 to 31: drawn by the cameras whose cullingMask has it
  // Mesh-space direction in which the body bends: up for a whale's tail beat, right for a fish.
  Vector3 bendDirection = Vector3::up();
  // Part of the body, from the head, that does not bend (0 to just under 1).
  float stiffFront = 0.35f;

  // Adds a wave / a whole-body offset (mesh space) to this frame's pose.
  void AddWave(const BodyWave& wave);
  void AddOffset(Vector3 offset);
  // This frame's pose (empty when no clip has played in this frame).
  const std::vector<BodyWave>& waves() const;
  Vector3 offset() const;

  // `sharedMesh` bent by this frame's pose, written into `out` (arrays replaced).
  void BakeMesh(Mesh& out) const;
  // The renderer's working copy, baked again when the pose or the mesh changed.
  const Mesh* BakedMesh();

  // Clips for an Animator on this object or a parent of it. A swim/idle clip beats the body
  // `frequency` times per second with amplitude × weight; a float clip sways the body gently
  // and lets it bob up and down by `bob` (mesh units) with the weight.
  static Animator::ClipFunction WaveClip(float amplitude, float frequency, float waves = 0.5f);
  static Animator::ClipFunction FloatClip(float amplitude, float frequency, float bob);

 private:
  void FreshPose();
  int poseFrame_ = -1;
  std::vector<BodyWave> waves_;
  Vector3 offset_;
  Mesh baked_;
  // What baked_ was made from, to skip baking again for the same pose.
  const Mesh* bakedFrom_ = nullptr;
  uint32_t bakedVersion_ = 0;
  int bakedFrame_ = -2;
  bool bakedRest_ = false;
};
