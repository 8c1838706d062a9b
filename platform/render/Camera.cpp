/*
 * Derives the camera's viewport and matrices afresh from its public fields, its transform and the
 * screen size at each call, so nothing cached can go stale. WorldToScreenPoint() chains them:
 * world to camera space, projection, then viewport pixels.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"

Rect Camera::pixelRect() const {
  Vector2 screen = world().screen.size;
  return {rect.x * screen.x, rect.y * screen.y, rect.width * screen.x, rect.height * screen.y};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  // A viewport without height gives 1 instead of a division by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // The inverse of the camera's rotation and position; its scale is deliberately ignored.
  Quaternion inv = Quaternion::Inverse(transform().rotation());
  Vector3 p = transform().position();
  Matrix4x4 m = Matrix4x4::TRS(Vector3::zero(), inv, Vector3::one());
  // A point maps to inv * (x - p), which is inv * x + inv * (-p); the second term is the
  // translation column.
  Vector3 t = inv * (-p);
  m.at(0, 3) = t.x;
  m.at(1, 3) = t.y;
  m.at(2, 3) = t.z;
  return m;
}

Matrix4x4 Camera::projectionMatrix(float aspectRatio) const {
  float n = nearClipPlane, f = farClipPlane;
  Matrix4x4 p;
  p.m.fill(0);
  if (aspectRatio <= 0) aspectRatio = 1;
  if (orthographic) {
    const float size = orthographicSize > 0 ? orthographicSize : 1;
    p.at(0, 0) = 1 / (size * aspectRatio);
    p.at(1, 1) = 1 / size;
    p.at(2, 2) = 2 / (f - n);
    p.at(2, 3) = -(f + n) / (f - n);
    p.at(3, 3) = 1;
    return p;
  }
  float cot = 1.0f / std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  p.at(0, 0) = cot / aspectRatio;
  p.at(1, 1) = cot;
  // Camera space looks along +z, so w is +z and the depth row maps [n, f] to [-1, 1].
  p.at(2, 2) = (f + n) / (f - n);
  // At z = n the row gives n * (n - f) / (f - n) = -n, and dividing by w = n yields -1. The planes
  // must differ.
  p.at(2, 3) = -2 * f * n / (f - n);
  p.at(3, 2) = 1;
  return p;
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
  Vector3 c = worldToCameraMatrix().MultiplyPoint(worldPoint);
  Matrix4x4 p = projectionMatrix();
  Rect r = pixelRect();
  const float w = orthographic ? 1 : c.z;
  // A perspective point level with the camera has no projection, so the viewport's centre stands
  // in.
  if (std::fabs(w) < 1e-6f) return {r.x + r.width * 0.5f, r.y + r.height * 0.5f, c.z};
  float nx = p.at(0, 0) * c.x / w, ny = p.at(1, 1) * c.y / w;
  return {r.x + (nx + 1) * 0.5f * r.width, r.y + (ny + 1) * 0.5f * r.height, c.z};
}

Camera* Camera::main(const World& world) {
  for (GameObject* o : world.FindGameObjectsWithTag("MainCamera"))
    if (Camera* c = o->GetComponent<Camera>(); c && c->enabled()) return c;
  return nullptr;
}
