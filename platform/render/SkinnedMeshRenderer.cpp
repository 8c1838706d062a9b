/*
 * Gathers waves and offsets from animator clips into a pose stamped with the frame number, then
 * bends a copy of the shared mesh by it. Clips call AddWave and AddOffset; the first addition of a
 * frame drops the previous pose. BakedMesh bakes at most once a frame for an unchanged source, so
 * the clips must have played before its first call in that frame.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"

// Clears on the first addition of a frame and does nothing on later ones, so several clips add up.
void SkinnedMeshRenderer::FreshPose() {
  int frame = world().time.frameCount;
  if (frame == poseFrame_) return;
  poseFrame_ = frame;
  waves_.clear();
  offset_ = Vector3::zero();
}

void SkinnedMeshRenderer::AddWave(const BodyWave& wave) {
  FreshPose();
  waves_.push_back(wave);
}

void SkinnedMeshRenderer::AddOffset(Vector3 offset) {
  FreshPose();
  offset_ += offset;
}

// An old pose stays stored until the next addition, so the stamp decides whether it counts. The
// static empty list gives the returned reference something lasting to refer to.
const std::vector<BodyWave>& SkinnedMeshRenderer::waves() const {
  static const std::vector<BodyWave> kRest;
  return poseFrame_ == world().time.frameCount ? waves_ : kRest;
}

Vector3 SkinnedMeshRenderer::offset() const {
  return poseFrame_ == world().time.frameCount ? offset_ : Vector3::zero();
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  out.Clear();
  if (!sharedMesh) return;
  const Mesh& src = *sharedMesh;
  out.name = src.name;
  out.vertices = src.vertices;
  out.normals = src.normals;
  out.uv = src.uv;
  out.colors = src.colors;
  out.subMeshes = src.subMeshes;
  const std::vector<BodyWave>& pose = waves();
  const Vector3 shift = offset();
  if (pose.empty() && shift == Vector3::zero()) {
    out.bounds = src.bounds;
    return;
  }
  const float front = src.bounds.max().z;
  // The floor avoids dividing by zero for a mesh that is flat along z.
  const float length = std::max(1e-4f, src.bounds.size().z);
  // At most 0.95, so that 1 - stiff, a divisor below, stays at 0.05 or more.
  const float stiff = Mathf::Clamp(stiffFront, 0.0f, 0.95f);
  const Vector3 dir = bendDirection.normalized();
  const bool hasNormals = out.normals.size() == out.vertices.size();
  for (size_t i = 0; i < out.vertices.size(); ++i) {
    Vector3& v = out.vertices[i];
    float s = (front - v.z) / length;
    float bend = 0, slope = 0;  // displacement and its derivative along z
    if (s > stiff) {
      // With z from -2 to 2 and stiff 0.35, a vertex at z = -1 has s = 0.75 and u = 0.4 / 0.65,
      // about 0.62. Squaring u makes the bend and its slope start from zero, without a crease at
      // the stiff part.
      float u = (s - stiff) / (1 - stiff);
      for (const BodyWave& w : pose) {
        float k = 2 * Mathf::PI * w.waves;
        float arg = w.phase - k * s;
        // d/ds of u² sin(arg), then ds/dz = -1 / length.
        float dWds = 2 * u / (1 - stiff);
        bend += w.amplitude * length * u * u * std::sin(arg);
        slope += -w.amplitude * (dWds * std::sin(arg) - u * u * k * std::cos(arg));
      }
    }
    v += dir * bend + shift;
    if (hasNormals && slope != 0) {
      // The surface turns with the slope of the bend (the inverse transpose of the bend's
      // Jacobian, for a bend direction across the body).
      Vector3& n = out.normals[i];
      // With slope 0.5 and both dir and n up, n becomes (0, 1, -0.5) before it is normalized.
      n.z -= slope * Vector3::Dot(dir, n);
      n = n.normalized();
    }
  }
  out.RecalculateBounds();
}

const Mesh* SkinnedMeshRenderer::BakedMesh() {
  if (!sharedMesh) return nullptr;
  const int frame = world().time.frameCount;
  const bool rest = waves().empty() && offset() == Vector3::zero();
  // The pointer catches a swapped mesh, the version a mesh changed in place.
  const bool sameSource = bakedFrom_ == sharedMesh && bakedVersion_ == sharedMesh->version();
  // A body at rest looks the same every frame; a posed one changes with every frame.
  if (sameSource && (bakedFrame_ == frame || (rest && bakedRest_))) return &baked_;
  BakeMesh(baked_);
  baked_.Apply();
  bakedFrom_ = sharedMesh;
  bakedVersion_ = sharedMesh->version();
  bakedFrame_ = frame;
  bakedRest_ = rest;
  return &baked_;
}

namespace {
SkinnedMeshRenderer* FindBody(GameObject& o) {
  return o.GetComponentInChildren<SkinnedMeshRenderer>();
}
}  // namespace

Animator::ClipFunction SkinnedMeshRenderer::WaveClip(float amplitude, float frequency,
                                                     float waves) {
  // Captures by value, since the clip outlives this call. Scaling by weight lets blended clips
  // fade in and out.
  return [amplitude, frequency, waves](GameObject& o, float time, float weight) {
    if (SkinnedMeshRenderer* body = FindBody(o))
      body->AddWave({amplitude * weight, 2 * Mathf::PI * frequency * time, waves});
  };
}

Animator::ClipFunction SkinnedMeshRenderer::FloatClip(float amplitude, float frequency, float bob) {
  return [amplitude, frequency, bob](GameObject& o, float time, float weight) {
    SkinnedMeshRenderer* body = FindBody(o);
    if (!body) return;
    float phase = 2 * Mathf::PI * frequency * time;
    body->AddWave({amplitude * weight, phase, 0.3f});
    // Half the phase makes one bob last two sways: at frequency 0.5, 4 seconds against 2.
    body->AddOffset(Vector3::up() * (bob * weight * std::sin(phase * 0.5f)));
  };
}
