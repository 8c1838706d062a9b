/*
 * Assembles GLSL text into the GL programs that draw surfaces, the overlay and a stretched
 * picture, and hands out their ids with their uniform locations. All compiling and linking goes
 * through Build, which joins a version header, defines, an optional prelude and a body, and
 * returns 0 on failure. The overlay program is built in the constructor; the picture and each
 * surface variant are built on first request and then kept, failures included. Construction, first
 * requests and destruction make GL calls, so the context must be current for them; Abandon makes
 * none.
 */
#include "platform/render/internal/ShaderPrograms.h"

#include <epoxy/gl.h>

#include <vector>

#include "platform/core/Log.h"

namespace {

// The fog over a point: its colour (darker with depth) and how much of the surface shows through.
// Worked out per vertex: it changes slowly enough over a grid cell of the seabed or the water,
// and per pixel it would cost a software rasteriser a good part of its frame.
const char* kFog = R"(
uniform vec3 uCameraPos;
uniform vec4 uFog;       // unused, start, end, density
uniform vec3 uFogColor;
uniform vec3 uFogDeep;
uniform vec2 uFogDepth;  // surface height, 1 / depth range (0: no depth colour)
vec4 FogAt(vec3 world) {
  float d = length(world - uCameraPos);
#if FOG == 1
  float f = clamp((uFog.z - d) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0);
#elif FOG == 2
  float f = exp(-uFog.w * d);
#else
  float f = exp(-(uFog.w * d) * (uFog.w * d));
#endif
  return vec4(mix(uFogColor, uFogDeep, clamp((uFogDepth.x - world.y) * uFogDepth.y, 0.0, 1.0)), f);
}
)";

// One body serves all surface variants, switched by the defines that surface() puts in front.
// aModel0 to aModel3 are the columns of the model matrix. A scale of 2 along x gives s2.x = 4, so
// the normal's x is divided by 4 and then doubled by the matrix: half, as the inverse transpose
// requires. The 1e-12 floor avoids dividing by zero when an axis is scaled to nothing. uLightDir
// points from the light towards the scene, hence the minus sign. Fog changes only the colour,
// never alpha.
const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProj;
uniform vec4 uUvTransform;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uColor;
// The surface's colour x light, alpha, times the share of it the fog lets through: a pixel
// multiplies it by its texel and ripple and adds the fog's share (vFog). A plain surface has
// neither, so the fog's share is added here and a pixel only takes its colour.
out vec4 vShade;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef WATER
uniform float uTime;
out vec3 vRipple;  // the phases of the three ripple waves: linear in position, so exact per vertex
#endif
#ifdef FOG_PER_PIXEL
out vec3 vFog;  // the fog colour x its share
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
#ifdef LIT
  // Normals by the inverse transpose of rotation x scale: divide by the squared axis scales.
  vec3 s2 = vec3(dot(aModel0.xyz, aModel0.xyz), dot(aModel1.xyz, aModel1.xyz),
                 dot(aModel2.xyz, aModel2.xyz));
  vec3 n = normalize(mat3(model) * (aNormal / max(s2, vec3(1e-12))));
  vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
#else
  vec3 light = vec3(1.0);
#endif
  vShade = uColor * vec4(aColor.rgb * light, aColor.a);
#ifdef TEXTURED
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef WATER
  vec2 p = world.xz * 0.12;
  vRipple = vec3(p.x * 3.1 + uTime * 1.3, p.y * 2.7 - uTime * 1.1, (p.x + p.y) * 5.3 + uTime * 2.1);
#endif
#if FOG > 0
  vec4 fog = FogAt(world.xyz);
  vShade.rgb *= fog.a;
#ifdef FOG_PER_PIXEL
  vFog = fog.rgb * (1.0 - fog.a);
#else
  vShade.rgb += fog.rgb * (1.0 - fog.a);
#endif
#endif
  gl_Position = uViewProj * world;
}
)";

// The constant in Wave is 1 / (2 pi). Wave(0) is 0 and Wave(pi / 2) is -1, so it is sine with its
// sign turned, still within -1 to 1. That keeps r within -1.5 to 1.5 and bands within 0 to 1, so
// the ripple scales the colour by 0.75 to 1.35. vFog is added after the ripple and texel, so that
// they do not tint the fog.
const char* kSurfaceFragment = R"(
in vec4 vShade;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef WATER
in vec3 vRipple;
// A sine-like wave of period 2 pi from two parabolas: a fraction of the cost of sin() per pixel.
vec3 Wave(vec3 x) {
  vec3 s = fract(x * 0.15915494) * 2.0 - 1.0;
  return 4.0 * s * (1.0 - abs(s));
}
#endif
#ifdef FOG_PER_PIXEL
in vec3 vFog;
#endif
out vec4 fragColor;
void main() {
  vec4 albedo = vShade;
#ifdef TEXTURED
  albedo *= texture(uTexture, vUv);
#endif
  vec3 rgb = albedo.rgb;
#ifdef WATER
  // The surface from below: slow crossing ripples and the bright bands they focus.
  vec3 w = Wave(vRipple);
  float r = w.x * w.y + 0.5 * w.z;
  float bands = 0.5 + r / 3.0;
  rgb *= 0.75 + 0.6 * bands * bands * bands;
#endif
#ifdef FOG_PER_PIXEL
  rgb += vFog;
#endif
  fragColor = vec4(rgb, albedo.a);
}
)";

// Positions share the units of uScreen: with a screen of 800 x 600, (400, 300) lands on clip (0,
// 0). There is no vertical flip, so y = 0 is the bottom edge of clip space.
const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texture is sampled for every pixel, so a plain coloured shape needs a white texel to keep
// its vertex colour.
const char* kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// One triangle over the whole viewport, its corners made from the vertex number: no buffers.
const char* kPictureVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  vUv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Vertices 0, 1 and 2 sit at (-1, -1), (3, -1) and (-1, 3). vUv therefore runs from 0 to 2 along
// the triangle but from 0 to 1 over the visible part, which shows the texture exactly once.
const char* kPictureFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv); }
)";

// Whether a shader compiled or a program linked (`status` read with `get`); if not, the driver's
// reason goes to the log. Shaders and programs have query functions of the same shape.
bool Succeeded(GLuint object, GLenum status, PFNGLGETSHADERIVPROC get,
               PFNGLGETSHADERINFOLOGPROC getLog, const char* what, const char* step, Log& log) {
  GLint ok = 0;
  get(object, status, &ok);
  if (ok) return true;
  // Zero-filled, so the text ends properly even if the driver writes nothing; a longer message is
  // cut to fit.
  std::vector<char> info(2048);
  getLog(object, static_cast<GLsizei>(info.size()), nullptr, info.data());
  log.Error(std::string("shader '") + what + "' " + step + ": " + info.data());
  return false;
}

}  // namespace

// header_ must be set before Build runs, as it opens each source: GLSL wants #version first, and
// ES fragment shaders have no default float precision.
ShaderPrograms::ShaderPrograms(bool desktopGl, Log& log)
    : header_(desktopGl ? "#version 330 core\n"
                        : "#version 300 es\nprecision highp float;\nprecision mediump int;\n"),
      log_(log) {
  overlay_.id = Build(kOverlayVertex, kOverlayFragment, "", "interface",
                      [](unsigned) { return std::string(); });
  if (overlay_.id) {
    overlay_.screen = glGetUniformLocation(overlay_.id, "uScreen");
    overlay_.texture = glGetUniformLocation(overlay_.id, "uTexture");
  }
}

// The flag is set before building, so a failed build is logged once and not repeated on each call;
// the caller then gets id 0.
const PictureProgram& ShaderPrograms::picture() {
  if (pictureBuilt_) return picture_;
  pictureBuilt_ = true;
  picture_.id = Build(kPictureVertex, kPictureFragment, "", "stretched picture",
                      [](unsigned) { return std::string(); });
  if (picture_.id) picture_.texture = glGetUniformLocation(picture_.id, "uTexture");
  return picture_;
}

// Forgets the ids without deleting them, for when their context is already gone. Surfaces and the
// picture are rebuilt on the next request, but the overlay is built only by the constructor and
// stays at its default values.
void ShaderPrograms::Abandon() {
  surfaces_.clear();
  overlay_ = {};
  picture_ = {};
  pictureBuilt_ = false;
}

ShaderPrograms::~ShaderPrograms() {
  for (auto& [key, p] : surfaces_)
    if (p.id) glDeleteProgram(p.id);
  if (overlay_.id) glDeleteProgram(overlay_.id);
  if (picture_.id) glDeleteProgram(picture_.id);
}

const SurfaceProgram& ShaderPrograms::surface(SurfaceShader shader, bool textured, int fogMode) {
  // Packs the variant into one number: textured Water with fog mode 1 gives 2 * 8 + 4 + 1 = 21.
  const int key = static_cast<int>(shader) * 8 + (textured ? 4 : 0) + (fogMode & 3);
  auto it = surfaces_.find(key);
  if (it != surfaces_.end()) return it->second;
  // Both tables are indexed by the enum's value, so their order must follow SurfaceShader.
  const char* names[kSurfaceShaderCount] = {"Lit", "Unlit", "Water"};
  const char* kinds[kSurfaceShaderCount] = {"#define LIT\n", "", "#define WATER\n"};
  // Fog is added per pixel only where a pixel changes the surface's colour (a texel, a ripple).
  const bool fogPerPixel = (fogMode & 3) && (textured || shader == SurfaceShader::Water);
  const std::string defines = std::string(kinds[static_cast<int>(shader)]) +
                              (textured ? "#define TEXTURED\n" : "") + "#define FOG " +
                              std::to_string(fogMode & 3) + "\n" +
                              (fogPerPixel ? "#define FOG_PER_PIXEL\n" : "");
  // The entry exists before the build, so a variant that fails is remembered with id 0 and not
  // compiled again.
  SurfaceProgram& p = surfaces_[key];
  p.id = Build(kSurfaceVertex, kSurfaceFragment, defines, names[static_cast<int>(shader)],
               [&](unsigned type) {
                 // Only the vertex shader calls FogAt. In mode 1, a start of 10 and an end of 50
                 // leave half of the surface's colour at distance 30.
                 return std::string(fogMode > 0 && type == GL_VERTEX_SHADER ? kFog : "");
               });
  if (!p.id) return p;
  // A uniform that the variant does not use gets location -1, which glUniform calls silently
  // ignore.
  auto at = [&](const char* n) { return glGetUniformLocation(p.id, n); };
  p.viewProj = at("uViewProj");
  p.uvTransform = at("uUvTransform");
  p.color = at("uColor");
  p.texture = at("uTexture");
  p.lightDir = at("uLightDir");
  p.lightColor = at("uLightColor");
  p.ambient = at("uAmbient");
  p.cameraPos = at("uCameraPos");
  p.fog = at("uFog");
  p.fogColor = at("uFogColor");
  p.fogDeep = at("uFogDeep");
  p.fogDepth = at("uFogDepth");
  p.time = at("uTime");
  return p;
}

// Names match exactly, case included. An unknown name still sets `out`, to Lit, so a caller may
// ignore the result and draw.
bool ShaderPrograms::Parse(const std::string& name, SurfaceShader& out) {
  if (name == "Lit")
    out = SurfaceShader::Lit;
  else if (name == "Unlit")
    out = SurfaceShader::Unlit;
  else if (name == "Water")
    out = SurfaceShader::Water;
  else {
    out = SurfaceShader::Lit;
    return false;
  }
  return true;
}

unsigned ShaderPrograms::Build(const char* vertex, const char* fragment, const std::string& defines,
                               const char* what,
                               const std::function<std::string(unsigned)>& prelude) {
  auto compile = [&](GLenum type, const char* body) -> GLuint {
    GLuint s = glCreateShader(type);
    // The defines must precede the prelude, whose #if tests FOG. Line numbers in the driver's
    // messages count from the top of this joined text.
    std::string src = header_ + defines + prelude(type) + body;
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    if (Succeeded(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, what, "did not compile",
                  log_))
      return s;
    glDeleteShader(s);
    return 0;
  };
  // Both stages are compiled even if the first fails, so one run logs the errors of both.
  GLuint vs = compile(GL_VERTEX_SHADER, vertex);
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
  GLuint program = 0;
  if (vs && fs) {
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    if (!Succeeded(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, what,
                   "did not link", log_)) {
      glDeleteProgram(program);
      program = 0;
    }
  }
  // A linked program keeps its code; shaders still attached are only marked here and freed along
  // with it.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  return program;
}
