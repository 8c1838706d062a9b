// Internal to the renderer: the 3D view of a dense screen drawn below the screen's resolution and
// stretched over it, so that a phone's pixels go where they show. A screen of more than
// kSharpDpi pixels per inch gets its 3D view at kSharpDpi (a 405 dpi phone's at three quarters of
// its width and height, a little over half its pixels); the interface is drawn over it at the
// screen's own resolution, sharp. A screen that would save less than a fifth of its width, or
// whose density is unknown (a desktop window), is drawn at its own size. On a GPU the stretch is
// nearly free; on a software rasteriser it costs more than the pixels it saves, and the renderer
// does not ask for it there.
//
// The picture is a framebuffer of its own: a colour texture and 24-bit depth, as the window's,
// made when first needed and again when the size changes, and kept while the screen stretches a
// picture of that size. It is stretched by one triangle over the screen, smoothly filtered.
// Needs a current GL context for its whole life.
#pragma once

class ShaderPrograms;

class ScaledScene {
 public:
  // A picture this dense or less is sharp enough at arm's length.
  static constexpr float kSharpDpi = 300;
  // The share of the screen's width and height the 3D view is drawn at on a screen of `dpi`.
  static float ScaleFor(float dpi);

  explicit ScaledScene(ShaderPrograms& programs) : programs_(programs) {}
  ~ScaledScene();
  ScaledScene(const ScaledScene&) = delete;
  ScaledScene& operator=(const ScaledScene&) = delete;

  // Binds a picture of `width` × `height` for drawing. Returns false (nothing bound) where the
  // context cannot make one.
  bool Bind(int width, int height);
  // Binds the framebuffer bound before Bind again and stretches the picture over its `width` ×
  // `height` through `sampler` (linear, clamped to the edge); leaves depth test, blending and
  // face culling off.
  void Show(int width, int height, unsigned sampler);
  // Deletes the picture, where there is one (a screen that stretches nothing).
  void Release();
  // The GL context is gone with the framebuffer: forget it without deleting anything.
  void Abandon();

 private:
  ShaderPrograms& programs_;
  unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0, vao_ = 0;
  int width_ = 0, height_ = 0;
  int screen_ = 0;  // the framebuffer bound before Bind
};
