/*
 * Saves redrawing a camera's view every frame: the view is drawn once into an off-screen picture a
 * little wider than its rectangle, then shown again for some frames, shifted to match the eye's
 * present position and direction. Showable decides whether the kept picture still serves and,
 * through Reproject, works out which part of it the four screen corners see; Show draws that part.
 * When it does not serve, BeginRedraw supplies the target and a widened projection, the scene is
 * drawn, and Stored must follow before Show has anything to draw. Pictures are kept per camera.
 */
#include "platform/render/internal/ViewCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/internal/ShaderPrograms.h"

namespace {

// The margin drawn round a kept picture, as a share of its longer side: enough for the turn of a
// few frames of a camera that follows a swimmer (a degree or two a frame).
constexpr float kMargin = 0.08f;

}  // namespace

// The buffer holds one quad of four vertices, five floats each: two for the position on screen,
// then three (x, y, w) for the place in the picture. The stride is 20 bytes and the second
// attribute starts at byte 8. Show refills it on every call.
ViewCache::ViewCache(ShaderPrograms& programs) : programs_(programs) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, 4 * 5 * sizeof(float), nullptr, GL_STREAM_DRAW);
  glEnableVertexAttribArray(kPicturePosition);
  glVertexAttribPointer(kPicturePosition, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
  glEnableVertexAttribArray(kPictureSource);
  glVertexAttribPointer(kPictureSource, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                        reinterpret_cast<void*>(2 * sizeof(float)));
  glBindVertexArray(0);
}

ViewCache::~ViewCache() {
  for (auto& [camera, p] : pictures_) Free(p);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
}

// Forgets the GL names without deleting them. With the map empty and both names zero, the
// destructor then makes no GL call.
void ViewCache::Abandon() {
  pictures_.clear();
  vao_ = vbo_ = 0;
}

void ViewCache::Free(Picture& p) {
  if (p.framebuffer) glDeleteFramebuffers(1, &p.framebuffer);
  if (p.color) glDeleteTextures(1, &p.color);
  if (p.depth) glDeleteRenderbuffers(1, &p.depth);
  p = Picture();
}

// Cameras are compared by address and never read, so a picture can be freed after its camera is
// gone.
void ViewCache::Keep(const std::vector<Camera*>& cameras) {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (std::find(cameras.begin(), cameras.end(), it->first) == cameras.end()) {
      Free(it->second);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
}

bool ViewCache::Showable(const Camera& camera, const Eye& eye) {
  auto it = pictures_.find(&camera);
  if (it == pictures_.end()) return false;
  Picture& p = it->second;
  // With redrawEvery = 3, a picture stored at age 0 is reused at ages 0 and 1 and refused at 2:
  // one drawing serves three frames. A value of 1 or less never reuses. Reproject comes last
  // because it overwrites the corners.
  if (!p.drawn || p.age + 1 >= camera.redrawEvery || p.width != eye.width + 2 * p.margin ||
      p.height != eye.height + 2 * p.margin || !Reproject(p, eye))
    return false;
  ++p.age;
  return true;
}

// Sends a ray through each screen corner to the plane fixed by Stored, and projects the hit point
// with the matrix the picture was drawn with. Points on that plane land exactly; nearer or farther
// ones drift as the eye moves.
bool ViewCache::Reproject(Picture& p, const Eye& eye) {
  const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const Matrix4x4& m = p.viewProj;
  for (int k = 0; k < 4; ++k) {
    const Vector3 ray = eye.forward + eye.right * (corners[k][0] * eye.tanHalfHeight * eye.aspect) +
                        eye.up * (corners[k][1] * eye.tanHalfHeight);
    const float towards = Vector3::Dot(p.planeNormal, ray);
    // The ray runs along the plane or away from it, so there is no usable hit and the division
    // below would blow up.
    if (towards <= 1e-4f) return false;
    const float along = Vector3::Dot(p.planeNormal, p.planePoint - eye.position) / towards;
    if (along <= 0) return false;
    const Vector3 q = eye.position + ray * along;
    auto row = [&](int r) {
      return m.at(r, 0) * q.x + m.at(r, 1) * q.y + m.at(r, 2) * q.z + m.at(r, 3);
    };
    const float x = row(0), y = row(1), w = row(3);
    // Off the picture: it no longer covers the rectangle.
    constexpr float kSlack = 1.0001f;
    if (w <= 0 || std::fabs(x) > w * kSlack || std::fabs(y) > w * kSlack) return false;
    // Scaled by how squarely the ray meets the plane, the corners' (x, y, w) are linear across
    // the screen, so that the per-pixel division lands each pixel exactly.
    p.corners[k * 3] = x * towards;
    p.corners[k * 3 + 1] = y * towards;
    p.corners[k * 3 + 2] = w * towards;
  }
  return true;
}

ViewCache::Target ViewCache::BeginRedraw(const Camera& camera, const Eye& eye,
                                         const Matrix4x4& projection) {
  // The target bound now need not be framebuffer 0, so it is remembered for Stored to bind again.
  GLint screen = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
  screen_ = static_cast<unsigned>(screen);
  Picture& p = pictures_[&camera];
  const int margin = static_cast<int>(std::ceil(kMargin * std::max(eye.width, eye.height)));
  const int w = eye.width + 2 * margin, h = eye.height + 2 * margin;
  if (!p.framebuffer || p.width != w || p.height != h) {
    Free(p);
    p.width = w;
    p.height = h;
    p.margin = margin;
    glGenTextures(1, &p.color);
    glBindTexture(GL_TEXTURE_2D, p.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &p.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, p.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glGenFramebuffers(1, &p.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, p.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, p.depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, screen_);
    if (!complete) {
      // Drawn straight to the screen every frame instead.
      Free(p);
      // Without an entry, Stored only rebinds the screen and Show draws nothing for this camera.
      pictures_.erase(&camera);
      return {0, 0, 0, projection};
    }
  }
  // Until Stored runs, a half-drawn picture must not be shown.
  p.drawn = false;
  glBindFramebuffer(GL_FRAMEBUFFER, p.framebuffer);
  // The same pixels per unit as on the screen, over a field wider by the margin.
  Matrix4x4 wide = projection;
  // For a 1000 x 600 view the margin is 80, the picture 1160 x 760, and the scales shrink by
  // 1000/1160 and 600/760.
  wide.at(0, 0) *= static_cast<float>(eye.width) / static_cast<float>(w);
  wide.at(1, 1) *= static_cast<float>(eye.height) / static_cast<float>(h);
  return {p.framebuffer, w, h, wide};
}

// `viewProj` must be the matrix really used for the drawing, widened projection included, or the
// corners will miss.
void ViewCache::Stored(const Camera& camera, const Matrix4x4& viewProj, const Eye& eye) {
  glBindFramebuffer(GL_FRAMEBUFFER, screen_);
  auto it = pictures_.find(&camera);
  if (it == pictures_.end()) return;
  Picture& p = it->second;
  p.viewProj = viewProj;
  p.planeNormal = eye.forward;
  p.planePoint = eye.position + eye.forward * camera.redrawDistance;
  p.age = 0;
  // Sets the corners for the first Show. A redrawDistance of zero or less puts no plane ahead of
  // the eye, so the picture stays unshown.
  p.drawn = Reproject(p, eye);
}

// Fills the current viewport, so the caller sets that first, with texture unit 0 active. Blending
// and culling are left off afterwards; only the depth test is turned back on.
void ViewCache::Show(const Camera& camera) {
  auto it = pictures_.find(&camera);
  const PictureProgram& program = programs_.picture();
  if (it == pictures_.end() || !it->second.drawn || !program.id) return;
  const Picture& p = it->second;
  const float positions[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  float vertices[4 * 5];
  for (int k = 0; k < 4; ++k) {
    vertices[k * 5] = positions[k][0];
    vertices[k * 5 + 1] = positions[k][1];
    vertices[k * 5 + 2] = p.corners[k * 3];
    vertices[k * 5 + 3] = p.corners[k * 3 + 1];
    vertices[k * 5 + 4] = p.corners[k * 3 + 2];
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(program.id);
  glUniform1i(program.texture, 0);
  // A sampler object left on the unit would override the texture's own nearest filtering and edge
  // clamping.
  glBindSampler(0, 0);
  glBindTexture(GL_TEXTURE_2D, p.color);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof vertices, vertices);
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  glBindVertexArray(0);
  glEnable(GL_DEPTH_TEST);
}
