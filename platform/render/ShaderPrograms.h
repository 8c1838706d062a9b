// Internal to the renderer: the GLSL programs for surfaces ("Lit", "Unlit", "Water") and for the
// interface overlay, compiled once for the context at hand (GLSL ES 3.00 or GLSL 3.30 core).
// A program that does not compile is logged once and left out (id 0): what uses it is not drawn.
#pragma once

#include <string>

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

class ShaderPrograms {
 public:
  ShaderPrograms(bool desktopGl, Log& log);
  ~ShaderPrograms();
  ShaderPrograms(const ShaderPrograms&) = delete;
  ShaderPrograms& operator=(const ShaderPrograms&) = delete;

  const SurfaceProgram& surface(SurfaceShader s) const { return surface_[static_cast<int>(s)]; }
  const OverlayProgram& overlay() const { return overlay_; }
  // The shader for a material's shader name; false (and Lit) for an unknown name.
  static bool Parse(const std::string& name, SurfaceShader& out);

 private:
  unsigned Build(const char* vertex, const char* fragment, const std::string& defines,
                 const char* what);
  std::string header_;
  Log& log_;
  SurfaceProgram surface_[kSurfaceShaderCount];
  OverlayProgram overlay_;
};
