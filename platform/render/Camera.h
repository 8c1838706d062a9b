// A perspective camera: it looks along its object's forward direction (+z) with its object's up,
// and draws into `rect`, a part of the screen in normalised coordinates ((0, 0, 1, 1) is the whole
// screen, origin bottom left), as a map view in a corner does. Enabled cameras draw in order of
// `depth`, lowest first, so a camera with a higher depth draws over the ones below it.
//
// A camera that shows the scene small (a map view in a corner) can draw it cheaper: it can draw
// a stand-in of its own for something (a coarser floor) by layers (it draws only the renderers
// whose layer is in its cullingMask).
//
// A camera with a targetTexture draws a picture instead: into that texture, once when asked
// (RenderIntoTexture), for something that does not move and is then shown through a material
// every frame for the cost of one surface (the floor of a map view, seen from above).
//
// The screen size comes from World::screen, which the window keeps up to date (1280 x 720
// headless), so the conversions below work with or without a renderer.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

class Texture2D;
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
  // Orthographic: no perspective; the view reaches `orthographicSize` world units from its centre
  // to its top and bottom edges, near and far alike (`fieldOfView` does not apply).
  bool orthographic = false;
  float orthographicSize = 5;
  // Whether the fog of RenderSettings is drawn: off for a picture that is fogged where it is
  // shown.
  bool fog = true;
  // Draws into this texture, never onto the screen (`rect` and `depth` do not apply), and only
  // when asked: in the next frame drawn after RenderIntoTexture(), the picture is drawn at the
  // texture's size and read back into its pixels, so that it lasts as any texture does (through
  // a lost GL context too) and shows wherever a material uses it. Headless, nothing is drawn
  // and the texture keeps its pixels. Not owned.
  Texture2D* targetTexture = nullptr;
  void RenderIntoTexture() { renderIntoTexture_ = true; }
  bool renderIntoTexturePending() const { return renderIntoTexture_; }
  // The renderer has drawn the picture asked for.
  void TextureRendered() { renderIntoTexture_ = false; }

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

 private:
  bool renderIntoTexture_ = false;
};
