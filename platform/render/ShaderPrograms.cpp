#include "platform/render/ShaderPrograms.h"

#include <epoxy/gl.h>

#include <vector>

#include "platform/core/Log.h"

namespace {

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
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // Normals by the inverse transpose of rotation x scale: divide by the squared axis scales.
  vec3 s2 = vec3(dot(aModel0.xyz, aModel0.xyz), dot(aModel1.xyz, aModel1.xyz),
                 dot(aModel2.xyz, aModel2.xyz));
  vNormal = mat3(model) * (aNormal / max(s2, vec3(1e-12)));
  vWorld = world.xyz;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aColor;
  gl_Position = uViewProj * world;
}
)";

const char* kSurfaceFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec4 uFog;       // mode (0 off, 1 linear, 2 exp, 3 exp squared), start, end, density
uniform vec3 uFogColor;
uniform vec3 uFogDeep;
uniform vec2 uFogDepth;  // surface height, depth range (0: no depth colour)
uniform float uTime;
out vec4 fragColor;
void main() {
  vec4 albedo = uColor * vColor * texture(uTexture, vUv);
  vec3 rgb = albedo.rgb;
#if defined(LIT)
  vec3 n = normalize(vNormal);
  rgb *= uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
#elif defined(WATER)
  // The surface from below: slow crossing ripples and the bright bands they focus.
  vec2 p = vWorld.xz * 0.12;
  float r = sin(p.x * 3.1 + uTime * 1.3) * sin(p.y * 2.7 - uTime * 1.1) +
            0.5 * sin((p.x + p.y) * 5.3 + uTime * 2.1);
  float bands = 0.5 + 0.5 * r / 1.5;
  rgb *= 0.75 + 0.6 * bands * bands * bands;
#endif
  if (uFog.x > 0.5) {
    float d = length(vWorld - uCameraPos);
    float f = uFog.x < 1.5 ? clamp((uFog.z - d) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0)
            : uFog.x < 2.5 ? exp(-uFog.w * d)
                           : exp(-(uFog.w * d) * (uFog.w * d));
    vec3 fogColor = uFogDepth.y > 0.0
        ? mix(uFogColor, uFogDeep, clamp((uFogDepth.x - vWorld.y) / uFogDepth.y, 0.0, 1.0))
        : uFogColor;
    rgb = mix(fogColor, rgb, f);
  }
  fragColor = vec4(rgb, albedo.a);
}
)";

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

const char* kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace

ShaderPrograms::ShaderPrograms(bool desktopGl, Log& log)
    : header_(desktopGl ? "#version 330 core\n"
                        : "#version 300 es\nprecision highp float;\nprecision mediump int;\n"),
      log_(log) {
  const char* defines[kSurfaceShaderCount] = {"#define LIT\n", "", "#define WATER\n"};
  const char* names[kSurfaceShaderCount] = {"Lit", "Unlit", "Water"};
  for (int i = 0; i < kSurfaceShaderCount; ++i) {
    SurfaceProgram& p = surface_[i];
    p.id = Build(kSurfaceVertex, kSurfaceFragment, defines[i], names[i]);
    if (!p.id) continue;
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
  }
  overlay_.id = Build(kOverlayVertex, kOverlayFragment, "", "interface");
  if (overlay_.id) {
    overlay_.screen = glGetUniformLocation(overlay_.id, "uScreen");
    overlay_.texture = glGetUniformLocation(overlay_.id, "uTexture");
  }
}

ShaderPrograms::~ShaderPrograms() {
  for (SurfaceProgram& p : surface_)
    if (p.id) glDeleteProgram(p.id);
  if (overlay_.id) glDeleteProgram(overlay_.id);
}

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
                               const char* what) {
  auto compile = [&](GLenum type, const char* body) -> GLuint {
    GLuint s = glCreateShader(type);
    std::string src = header_ + defines + body;
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      std::vector<char> info(2048);
      glGetShaderInfoLog(s, static_cast<GLsizei>(info.size()), nullptr, info.data());
      log_.Error(std::string("shader '") + what + "' did not compile: " + info.data());
      glDeleteShader(s);
      return 0;
    }
    return s;
  };
  GLuint vs = compile(GL_VERTEX_SHADER, vertex);
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
  GLuint program = 0;
  if (vs && fs) {
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      std::vector<char> info(2048);
      glGetProgramInfoLog(program, static_cast<GLsizei>(info.size()), nullptr, info.data());
      log_.Error(std::string("shader '") + what + "' did not link: " + info.data());
      glDeleteProgram(program);
      program = 0;
    }
  }
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  return program;
}
