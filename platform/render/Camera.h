// A perspective camera: it looks along its object's forward direction (+z) with its object's up,
// and draws into `rect`, a part of the screen in normalised coordinates ((0, 0, 1, 1) is the whole
// screen, origin bottom left), as a map view in a corner does. Enabled cameras draw in order of
// `depth`, lowest first, so a camera with a higher depth draws over the ones below it.
//
// A camera that shows the scene small (a map view in a corner) can draw it cheaper: it can draw
// a stand-in of its own for something (a coarser floor) by layers (it draws only the renderers
// whose layer is in its cullingMask), and draw anew only every few frames.
//
// The screen size comes from World::screen, which the window keeps up to date (1280 x 720
// headless), so the conversions below work with or without a renderer.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

class World;

enum class CameraClearFlags {
  SolidColor,  // clear the viewport to backgroundColor and clear depth
  Depth,       // keep the picture below, clear depth only (an overlaid view)
  Nothing
};

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0;
  Rect rect{0, 0, 1, 1};
  // The layers it draws: a renderer on layer n (0 to 31) is drawn when bit n is set.
  uint32_t cullingMask = 0xFFFFFFFFu;
  // Draws its picture anew only every `redrawEvery` frames and shows the kept one in between,
  // turned and shifted as the camera moves for the plane `redrawDistance` ahead of it (the
  // floor under a map view), where things then stay exactly in place; the scene's own motion
  // shows at the slower rate. Only for a camera that clears to its background colour.
  int redrawEvery = 1;
  float redrawDistance = 100;

  // The part of the screen this camera draws into, in pixels (origin bottom left).
  Rect pixelRect() const;
  float aspect() const;
  // World space to the camera's space (x right, y up, z forward; no scale).
  Matrix4x4 worldToCameraMatrix() const;
  // Camera space to clip space (OpenGL conventions, depth -1 at the near plane, 1 at the far),
  // for this camera's aspect on the screen or for a given width / height.
  Matrix4x4 projectionMatrix() const { return projectionMatrix(aspect()); }
  Matrix4x4 projectionMatrix(float aspectRatio) const;
  // A world point as screen pixels (origin bottom left) in x and y, and its distance in front of
  // the camera (world units along the view direction) in z; z is negative behind the camera.
  Vector3 WorldToScreenPoint(Vector3 worldPoint) const;

  // The first enabled camera on an object tagged "MainCamera", or nullptr.
  static Camera* main(const World& world);
};
