// Internal to the renderer: the GLSL programs for surfaces ("Lit", "Unlit", "Water") and for the
// interface overlay and the 3D view stretched over a dense screen, for the context at hand (GLSL
// ES 3.00 or GLSL 3.30 core). Surface programs come in variants (with or without a texture, each
// fog mode) compiled on first use, so that no pixel pays for a texture fetch or a fog formula it
// does not need: on a software rasteriser that is most of a frame. The light and the fog are worked
// out per vertex for the same reason, and folded into two colours a pixel only multiplies and adds:
// surfaces need vertices every few metres for fog to look right near the camera. A program that
// does not compile is logged once and left out (id 0): what uses it is not drawn.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

class Log;

enum class SurfaceShader { Lit = 0, Unlit = 1, Water = 2 };
inline constexpr int kSurfaceShaderCount = 3;

// Vertex attribute locations shared with GpuResources and the instance buffer.
enum AttributeLocation { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3, kModel = 4 };

struct SurfaceProgram {
  unsigned id = 0;
  int viewProj = -1, uvTransform = -1, color = -1, texture = -1;
  int lightDir = -1, lightColor = -1, ambient = -1, cameraPos = -1;
  int fog = -1, fogColor = -1, fogDeep = -1, fogDepth = -1, time = -1;
};

struct OverlayProgram {
  unsigned id = 0;
  int screen = -1, texture = -1;
};

// A picture stretched over the whole viewport: three vertices, no attributes.
struct PictureProgram {
  unsigned id = 0;
  int texture = -1;
};

class ShaderPrograms {
 public:
  ShaderPrograms(bool desktopGl, Log& log);
  ~ShaderPrograms();
  ShaderPrograms(const ShaderPrograms&) = delete;
  ShaderPrograms& operator=(const ShaderPrograms&) = delete;

  // `fogMode`: 0 none, 1 linear, 2 exponential, 3 exponential squared.
  const SurfaceProgram& surface(SurfaceShader shader, bool textured, int fogMode);
  const OverlayProgram& overlay() const { return overlay_; }
  // Built on first use.
  const PictureProgram& picture();
  // The shader for a material's shader name; false (and Lit) for an unknown name.
  static bool Parse(const std::string& name, SurfaceShader& out);
  // The GL context is gone with every program: forgets them without deleting anything.
  void Abandon();

 private:
  // `prelude(GL shader type)` is inserted before the body of each stage.
  unsigned Build(const char* vertex, const char* fragment, const std::string& defines,
                 const char* what, const std::function<std::string(unsigned)>& prelude);
  std::string header_;
  Log& log_;
  std::unordered_map<int, SurfaceProgram> surfaces_;
  OverlayProgram overlay_;
  PictureProgram picture_;
  bool pictureBuilt_ = false;
};
