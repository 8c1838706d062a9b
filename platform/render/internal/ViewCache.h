// Internal to the renderer: the pictures of cameras that are drawn anew only every few frames
// (Camera::redrawEvery), kept in textures and shown in the frames between. A kept picture is
// turned and shifted as the camera moves, for the plane Camera::redrawDistance ahead of it where
// it was drawn: each corner of the camera's rectangle is carried along its ray to that plane and
// looked up in the picture there. It is drawn with a margin all round so that the turned picture
// still covers the rectangle; when it would not, or the picture is older than the camera asks,
// or the rectangle has changed size, the camera is drawn again. Pixels are taken as they are
// (nearest), so a dot a pixel wide stays one pixel, not a smear. Needs a current GL context for
// its whole life.
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

class Camera;
class ShaderPrograms;

class ViewCache {
 public:
  // Where the renderer looks from and into which rectangle of the screen (pixels).
  struct Eye {
    Vector3 position, forward, right, up;
    float tanHalfHeight, aspect;  // of the field of view
    int x, y, width, height;
  };
  // What a redraw draws into: a framebuffer of `width` × `height` and the wider projection that
  // fills it.
  struct Target {
    unsigned framebuffer;
    int width, height;
    Matrix4x4 projection;
  };

  explicit ViewCache(ShaderPrograms& programs);
  ~ViewCache();
  ViewCache(const ViewCache&) = delete;
  ViewCache& operator=(const ViewCache&) = delete;

  // Forgets the pictures of cameras that are not among `cameras` (destroyed or switched off:
  // drawn afresh when they come back).
  void Keep(const std::vector<Camera*>& cameras);
  // Whether `camera`'s kept picture can be shown from `eye` this frame.
  bool Showable(const Camera& camera, const Eye& eye);
  // Makes (or reuses) the picture's framebuffer for a redraw of `camera` with `projection`, and
  // binds it; after drawing, Stored() records the view it was drawn from.
  Target BeginRedraw(const Camera& camera, const Eye& eye, const Matrix4x4& projection);
  void Stored(const Camera& camera, const Matrix4x4& viewProj, const Eye& eye);
  // Draws the kept picture, as seen from the eye of the last Showable() or Stored(), into the
  // viewport (set by the caller). Leaves the depth test on and no sampler bound to unit 0.
  void Show(const Camera& camera);
  // The GL context is gone with every kept picture: forgets them without deleting anything.
  void Abandon();

 private:
  struct Picture {
    unsigned framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0, margin = 0;  // margin in pixels on each side
    Matrix4x4 viewProj;                     // of the drawn picture, margin included
    Vector3 planePoint, planeNormal;        // the plane it is shifted for
    int age = 0;                            // frames since it was drawn
    bool drawn = false;
    std::array<float, 12> corners{};  // where the rectangle's corners are in it (clip x, y, w)
  };
  static bool Reproject(Picture& p, const Eye& eye);
  static void Free(Picture& p);

  ShaderPrograms& programs_;
  std::unordered_map<const Camera*, Picture> pictures_;
  unsigned vao_ = 0, vbo_ = 0;
  unsigned screen_ = 0;  // the framebuffer bound when a redraw began, bound again after it
};
