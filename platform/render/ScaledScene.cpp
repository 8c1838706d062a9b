/*
 * Draws the 3D view into an off-screen picture with its own depth buffer, then stretches it over
 * the screen. Bind comes first, the caller draws its cameras, and Show goes back to the
 * framebuffer Bind found and covers it. The picture is kept between frames and made again when its
 * size changes.
 */
#include "platform/render/internal/ScaledScene.h"

#include <epoxy/gl.h>

#include "platform/render/internal/ShaderPrograms.h"

float ScaledScene::ScaleFor(float dpi) {
  // Below a fifth less the picture would only soften for a few pixels saved; under half, what
  // was sharp at arm's length starts to blur.
  if (dpi <= kSharpDpi) return 1;
  // With 300 dpi as the sharp density, 320 dpi gives 0.94 and stays at 1, 400 gives 0.75, and 640
  // gives 0.47, raised to 0.5.
  const float scale = kSharpDpi / dpi;
  if (scale > 0.8f) return 1;
  return scale < 0.5f ? 0.5f : scale;
}

ScaledScene::~ScaledScene() {
  Release();
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void ScaledScene::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteTextures(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  width_ = height_ = 0;
}

void ScaledScene::Abandon() {
  // Zeroed names keep the destructor from deleting objects of a new context that carry the same
  // numbers.
  framebuffer_ = colour_ = depth_ = vao_ = 0;
  width_ = height_ = 0;
}

bool ScaledScene::Bind(int width, int height) {
  GLint screen = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
  // Remembered rather than taken to be 0: on some platforms the screen has another framebuffer
  // name.
  screen_ = screen;
  if (width != width_ || height != height_) {
    Release();
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool made = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE &&
                      programs_.picture().id;
    if (!made) {
      glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen_));
      Release();
      return false;
    }
    // Stored after the check, so that after a failure the size stays 0 and the next Bind tries
    // again.
    width_ = width;
    height_ = height;
    return true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

void ScaledScene::Show(int width, int height, unsigned sampler) {
  // A tiling GPU need not write the picture's depth out to memory: nothing reads it again.
  if (!epoxy_is_desktop_gl() || epoxy_gl_version() >= 43) {
    // This has to come before the rebinding below, as it acts on the framebuffer that is bound.
    const GLenum depth = GL_DEPTH_ATTACHMENT;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen_));
  if (!vao_) glGenVertexArrays(1, &vao_);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, width, height);
  const PictureProgram& p = programs_.picture();
  glUseProgram(p.id);
  glUniform1i(p.texture, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glBindSampler(0, sampler);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindSampler(0, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
}
