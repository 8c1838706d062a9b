/*
 * Builds a fixed scene once, then redraws it from two cameras with plain instanced draw calls. The
 * constructor compiles the shader variants, paints the sand texture, generates the meshes through
 * Builder and Upload, and last assembles the views, whose draws point at those meshes and carry
 * their own model matrices. DrawFrame sets the common state and hands each view to DrawView, which
 * packs the view's matrices into one buffer and walks its draws in order. The main view goes first
 * because the map is cleared and drawn over part of it. A queue of fences, shared by DrawFrame and
 * Finish, keeps the program from running far ahead of the drawing.
 */
#include "BareProbe.h"

#include <epoxy/gl.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

using Mat = std::array<float, 16>;  // column major
struct V3 {
  float x, y, z;
};

V3 Sub(V3 a, V3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V3 Cross(V3 a, V3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(V3 a, V3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
V3 Normalized(V3 a) {
  const float l = std::sqrt(Dot(a, a));
  // A zero vector has no direction; it becomes straight up instead of dividing by zero.
  return l > 0 ? V3{a.x / l, a.y / l, a.z / l} : V3{0, 1, 0};
}

// The product applies b first and then a, so a view-projection is Multiply(projection, view). The
// result has to start at zero because the terms are summed into it.
Mat Multiply(const Mat& a, const Mat& b) {
  Mat m{};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) m[c * 4 + r] += a[k * 4 + r] * b[c * 4 + k];
  return m;
}

// The field of view is the vertical one: 60 degrees gives t = 1 / tan(30°) = 1.73. Depth n in
// front of the eye lands on -1 and depth f on 1 after the division by w, which the -1 in m[11]
// sets to the distance ahead.
Mat Perspective(float fovDegrees, float aspect, float n, float f) {
  const float t = 1 / std::tan(fovDegrees * 0.5f * 3.14159265f / 180);
  Mat m{};
  m[0] = t / aspect;
  m[5] = t;
  m[10] = (f + n) / (n - f);
  m[11] = -1;
  m[14] = 2 * f * n / (n - f);
  return m;
}

// The rows of the rotation are right, up and backward, so the camera looks along its own -z. `up`
// must not be parallel to the line of sight, or the cross product vanishes and no proper right
// axis is left.
Mat LookAt(V3 eye, V3 at, V3 up) {
  const V3 f = Normalized(Sub(at, eye)), s = Normalized(Cross(f, up)), u = Cross(s, f);
  return {s.x, u.x, -f.x, 0, s.y,          u.y,          -f.y,        0,
          s.z, u.z, -f.z, 0, -Dot(s, eye), -Dot(u, eye), Dot(f, eye), 1};
}

// Scales first, then turns about the y axis, then moves to p. A yaw of a quarter turn points the
// model's +z along the world's +x.
Mat Placed(V3 p, V3 scale, float yaw) {
  const float c = std::cos(yaw), s = std::sin(yaw);
  return {c * scale.x, 0, -s * scale.x, 0, 0,   scale.y, 0,   0,
          s * scale.z, 0, c * scale.z,  0, p.x, p.y,     p.z, 1};
}

float FloorHeight(float x, float z) {
  float h =
      -40 + 3 * std::sin(x * 0.05f) * std::cos(z * 0.06f) + 1.2f * std::sin(x * 0.13f + z * 0.09f);
  // Beyond 80 units from the centre the floor climbs as a quadratic bank: nothing is added at 80,
  // 8 units at 90 and 32 at the rim at 100.
  const float edge = std::max(std::fabs(x), std::fabs(z)) - 80;
  return edge > 0 ? h + edge * edge * 0.08f : h;
}

// Vertices: position, normal, uv, colour (11 floats). Triangles are turned so that their front
// faces (counter-clockwise) look along `outward(centroid)`.
struct Builder {
  // The interleaved vertices as they are uploaded; `p` repeats the positions alone so that
  // Triangle can compute with them. Vertex must extend both together, since the index it returns
  // is counted from `p`.
  std::vector<float> v;
  std::vector<unsigned> i;
  std::vector<V3> p;
  unsigned Vertex(V3 pos, V3 n, float u, float w, V3 color) {
    p.push_back(pos);
    v.insert(v.end(), {pos.x, pos.y, pos.z, n.x, n.y, n.z, u, w, color.x, color.y, color.z});
    return static_cast<unsigned>(p.size() - 1);
  }
  template <class Outward>
  void Triangle(unsigned a, unsigned b, unsigned c, Outward outward) {
    const V3 n = Cross(Sub(p[b], p[a]), Sub(p[c], p[a]));
    // A triangle without area has no facing and would draw nothing. The row at a sphere's top pole
    // produces such triangles, as all its vertices coincide there.
    if (Dot(n, n) == 0) return;
    const V3 mid{(p[a].x + p[b].x + p[c].x) / 3, (p[a].y + p[b].y + p[c].y) / 3,
                 (p[a].z + p[b].z + p[c].z) / 3};
    // Exchanging two corners reverses the winding, so callers may give corners in either order and
    // still get faces that survive back-face culling.
    if (Dot(n, outward(mid)) < 0) std::swap(b, c);
    i.insert(i.end(), {a, b, c});
  }
};

// A sphere of `rings` × `segments` (2 × segments × (rings − 1) triangles).
Builder Sphere(int rings, int segments, V3 color) {
  Builder b;
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s <= segments; ++s) {
      // Each ring has segments + 1 vertices: the last repeats the first one's place with u = 1
      // instead of 0, so the texture does not run backwards across the seam.
      const float t = 3.14159265f * r / rings, a = 6.2831853f * s / segments;
      const V3 n{std::sin(t) * std::cos(a), std::cos(t), std::sin(t) * std::sin(a)};
      b.Vertex(n, n, static_cast<float>(s) / segments, static_cast<float>(r) / rings, color);
    }
  // The sphere is centred on the origin, so a triangle's centroid is itself a direction pointing
  // outward.
  auto out = [](V3 m) { return m; };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // `a` is the cell's corner on ring r and `c` the one below it on the next ring. With 24
      // segments a ring holds 25 vertices, so r = 1, s = 2 gives a = 27 and c = 52.
      const unsigned a = r * (segments + 1) + s, c = a + segments + 1;
      b.Triangle(a, a + 1, c + 1, out);
      b.Triangle(a, c + 1, c, out);
    }
  return b;
}

// The model matrix arrives as four per-instance columns in attributes 4 to 7, which DrawView
// points into the instance buffer. The factor 25 on the uv repeats the sand every 8 units of the
// 200-unit floor. vFog.a is the share of its own colour a vertex keeps: at about 91 units d is 1
// and 37 % remains. vRipple carries only the phases of the waves, which change linearly over a
// flat surface and so can be interpolated; the waves themselves are formed per pixel.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform float uTime;
out vec3 vShade;
out vec2 vUv;
out vec4 vFog;
out vec3 vRipple;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(model) * aNormal);
  vec3 light = vec3(0.38, 0.48, 0.56) + vec3(0.9, 1.0, 1.1) * max(dot(n, vec3(0.43, 0.87, 0.25)), 0.0);
  vShade = aColor * light;
  vUv = aUv * 25.0;
  float d = length(world.xyz - uEye) * 0.011;
  vFog = vec4(mix(vec3(0.08, 0.42, 0.56), vec3(0.01, 0.1, 0.2), clamp(-world.y / 55.0, 0.0, 1.0)),
              exp(-d * d));
  vec2 p = world.xz * 0.12;
  vRipple = vec3(p.x * 3.1 + uTime * 1.3, p.y * 2.7 - uTime * 1.1, (p.x + p.y) * 5.3 + uTime * 2.1);
  gl_Position = uViewProj * world;
}
)";

// One fragment shader in three variants, as the game's: untextured, textured, water.
std::string Fragment(const char* defines) {
  // The defines go in after the version line, which has to come first in the source. For water,
  // each phase is wrapped to s in -1..1 and shaped by the parabola 4s(1 - |s|), which peaks at 1
  // for s = 0.5 and spares a sine. The sum of the waves stays within ±1.5, so `bands` runs from 0
  // to 1 and the brightness factor from 0.75 to 1.35.
  return std::string("#version 300 es\nprecision highp float;\n") + defines + R"(
in vec3 vShade;
in vec2 vUv;
in vec4 vFog;
in vec3 vRipple;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec3 rgb = vShade;
#ifdef TEXTURED
  rgb *= texture(uTexture, vUv).rgb;
#endif
#ifdef WATER
  vec3 s = fract(vRipple * 0.15915494) * 2.0 - 1.0;
  vec3 w = 4.0 * s * (1.0 - abs(s));
  float bands = 0.5 + (w.x * w.y + 0.5 * w.z) / 3.0;
  rgb *= 0.75 + 0.6 * bands * bands * bands;
#endif
  fragColor = vec4(mix(vFog.rgb, rgb, vFog.a), 1.0);
}
)";
}

unsigned Program(const std::string& fragment) {
  auto compile = [](GLenum type, const std::string& src) {
    GLuint s = glCreateShader(type);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    // A failed compile only prints its log to stderr; the shader's name is returned all the same.
    if (!ok) {
      char log[1024];
      glGetShaderInfoLog(s, sizeof log, nullptr, log);
      std::fprintf(stderr, "probe shader: %s\n", log);
    }
    return s;
  };
  GLuint p = glCreateProgram();
  GLuint vs = compile(GL_VERTEX_SHADER, kVertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Deleting an attached shader merely marks it; it is released together with the program, so no
  // shader names need to be kept.
  glDeleteShader(vs);
  glDeleteShader(fs);
  return p;
}

}  // namespace

// The vertex array remembers the index buffer and the layout of attributes 0 to 3, so drawing a
// mesh later takes only a bind of its vao. Attributes 4 to 7 are left for DrawView.
BareProbe::Mesh BareProbe::Upload(const std::vector<float>& vertices,
                                  const std::vector<unsigned>& indices) {
  Mesh m;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ibo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * 4, vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * 4, indices.data(), GL_STATIC_DRAW);
  // Counted in floats and matching the order in Builder::Vertex: the colour, for example, starts
  // at float 8, byte 32, of the 44-byte vertex.
  const int sizes[4] = {3, 3, 2, 3}, offsets[4] = {0, 3, 6, 8};
  for (int a = 0; a < 4; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, 44,
                          reinterpret_cast<void*>(static_cast<size_t>(offsets[a]) * 4));
  }
  glBindVertexArray(0);
  m.indexCount = static_cast<int>(indices.size());
  return m;
}

// The order matters: programs and meshes must exist before the views, because each draw stores a
// program name and a pointer to a mesh.
BareProbe::BareProbe(int width, int height) : width_(width), height_(height) {
  lit_ = Program(Fragment(""));
  litTextured_ = Program(Fragment("#define TEXTURED\n"));
  water_ = Program(Fragment("#define WATER\n"));
  glGenBuffers(1, &instances_);

  // Sand: speckled and rippled, mipmapped.
  std::vector<unsigned char> sand(256 * 256 * 4);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const float ripple = 0.5f + 0.5f * std::sin(y * 0.3f + std::sin(x * 0.05f) * 3);
      const float grain = static_cast<float>((x * 7919 + y * 104729) % 61) / 61;
      // The brightness stays between 0.75 and just under 1, so the products below fit into a byte.
      const float k = 0.75f + 0.15f * ripple + 0.1f * grain;
      unsigned char* p = &sand[(y * 256 + x) * 4];
      p[0] = static_cast<unsigned char>(220 * k);
      p[1] = static_cast<unsigned char>(200 * k);
      p[2] = static_cast<unsigned char>(150 * k);
      p[3] = 255;
    }
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, sand.data());
  // The smaller levels are made from level 0, so this must follow the upload; the minifying filter
  // below reads them.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

  // The sea floor: 200 × 200 units of 96 × 96 cells, cut into 6 × 6 tiles of 512 triangles.
  const float cell = 200.0f / 96;
  for (int tj = 0; tj < 6; ++tj)
    for (int ti = 0; ti < 6; ++ti) {
      // Each tile is a mesh of its own with 17 × 17 vertices and indices from zero, so
      // neighbouring tiles repeat the vertices on their common edge.
      Builder b;
      for (int j = 0; j <= 16; ++j)
        for (int i = 0; i <= 16; ++i) {
          // Positions come from the cell's number in the whole floor, so i = 16 of one tile and i
          // = 0 of the next give the same place and height, and no crack opens between them.
          const float x = -100 + (ti * 16 + i) * cell, z = -100 + (tj * 16 + j) * cell;
          const float h = FloorHeight(x, z);
          // The slope is the height difference across one whole unit, which is why the y component
          // is simply 1 before normalising.
          const V3 n = Normalized({FloorHeight(x - 0.5f, z) - FloorHeight(x + 0.5f, z), 1,
                                   FloorHeight(x, z - 0.5f) - FloorHeight(x, z + 0.5f)});
          b.Vertex({x, h, z}, n, (x + 100) / 200, (z + 100) / 200, {1, 0.95f, 0.8f});
        }
      auto up = [](V3) { return V3{0, 1, 0}; };
      for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
          const unsigned a = j * 17 + i, c = a + 17;
          b.Triangle(a, a + 1, c + 1, up);
          b.Triangle(a, c + 1, c, up);
        }
      // Stored row by row along z, the order that the `tile` lambda below counts on.
      tiles_.push_back(Upload(b.v, b.i));
    }
  {
    Builder b;  // the water surface, 16 × 16 cells, seen from below
    for (int j = 0; j <= 16; ++j)
      for (int i = 0; i <= 16; ++i)
        b.Vertex({-100 + i * 12.5f, 0.5f, -100 + j * 12.5f}, {0, -1, 0}, 0, 0,
                 {0.55f, 0.85f, 0.95f});
    auto down = [](V3) { return V3{0, -1, 0}; };
    for (int j = 0; j < 16; ++j)
      for (int i = 0; i < 16; ++i) {
        const unsigned a = j * 17 + i, c = a + 17;
        b.Triangle(a, a + 1, c + 1, down);
        b.Triangle(a, c + 1, c, down);
      }
    surface_ = Upload(b.v, b.i);
  }
  Builder fish = Sphere(17, 24, {1.0f, 0.6f, 0.3f});     // 768 triangles
  Builder coin = Sphere(11, 24, {1.0f, 0.82f, 0.2f});    // 480
  Builder whale = Sphere(37, 48, {0.35f, 0.45f, 0.6f});  // 3,456
  fish_ = Upload(fish.v, fish.i);
  coin_ = Upload(coin.v, coin.i);
  whale_ = Upload(whale.v, whale.i);

  // The views: the follow camera behind and above the whale, and the map from 70 units above it.
  const V3 whaleAt{0, -20, -46};
  // The draws keep the addresses of elements of tiles_ and of the mesh members, so tiles_ must not
  // grow or be reordered once a view has been built.
  auto tile = [&](int i, int j) { return &tiles_[static_cast<size_t>(j * 6 + i)]; };
  auto instance = [](std::vector<float>& to, const Mat& m) {
    to.insert(to.end(), m.begin(), m.end());
  };
  const Mat identity = Placed({0, 0, 0}, {1, 1, 1}, 0);
  auto add = [&](View& v, const Mesh* mesh, unsigned program, std::vector<Mat> models) {
    Draw d{mesh, program, {}};
    for (const Mat& m : models) instance(d.models, m);
    v.draws.push_back(std::move(d));
  };
  // Adds `calls` draws of `each` instances, scattered ahead of the whale by remainders of a
  // running number, so every run places them alike. n = 1 gives offsets of 7, -2 and 61, hence (7,
  // -22, 15), turned by one radian. The seed must not be negative, as the remainders would then
  // leave their ranges.
  auto creatures = [&](View& v, int calls, int each, const Mesh* mesh, unsigned program, V3 scale,
                       int seed) {
    for (int c = 0; c < calls; ++c) {
      std::vector<Mat> models;
      for (int k = 0; k < each; ++k) {
        const int n = seed + c * each + k;
        const V3 at{whaleAt.x + static_cast<float>((n * 37) % 61 - 30),
                    whaleAt.y + static_cast<float>((n * 17) % 13 - 6),
                    whaleAt.z + 8 + static_cast<float>((n * 53) % 71)};
        models.push_back(Placed(at, scale, static_cast<float>(n)));
      }
      add(v, mesh, program, models);
    }
  };
  const V3 fishSize{0.2f, 0.25f, 0.65f}, coinSize{0.6f, 0.6f, 0.08f}, whaleSize{1.3f, 1.2f, 3.5f};

  // Main: the floor ahead (5 rows of 6 tiles), the surface, the whale, 22 pairs of fish and 6
  // of coins: 60 calls, 59 k triangles.
  View main{0, 0, width, height, {whaleAt.x, whaleAt.y + 5, whaleAt.z - 14}, {}, {}};
  const Mat mainVp = Multiply(Perspective(60, static_cast<float>(width) / height, 0.3f, 400),
                              LookAt({main.eye[0], main.eye[1], main.eye[2]},
                                     {whaleAt.x, whaleAt.y + 2.5f, whaleAt.z}, {0, 1, 0}));
  std::copy(mainVp.begin(), mainVp.end(), main.viewProj);
  // Row 0 is left out: it ends at z = -66.7, behind the eye at z = -60, which looks towards +z.
  for (int j = 1; j < 6; ++j)
    for (int i = 0; i < 6; ++i) add(main, tile(i, j), litTextured_, {identity});
  add(main, &surface_, water_, {identity});
  add(main, &whale_, litTextured_, {Placed(whaleAt, whaleSize, 0)});
  creatures(main, 22, 2, &fish_, litTextured_, fishSize, 0);
  creatures(main, 6, 2, &coin_, lit_, coinSize, 50);

  // Map: the whole floor, the whale, 8 pairs of fish and 6 of coins: 51 calls, 40 k triangles.
  const int mx = static_cast<int>(std::lround(0.79 * width)),
            my = static_cast<int>(std::lround(0.46 * height));
  // The corners are rounded and the size taken as their difference. At 1280 × 720 the map starts
  // at (1011, 331), counted from the bottom left, and is 243 × 231 pixels.
  View map{mx,
           my,
           static_cast<int>(std::lround(0.98 * width)) - mx,
           static_cast<int>(std::lround(0.78 * height)) - my,
           {whaleAt.x, whaleAt.y + 70, whaleAt.z},
           {},
           {}};
  // The eye looks straight down, so +z serves as up; the y axis would be parallel to the line of
  // sight. The eye is at y = 50 and the open floor about 90 units below it, well inside the depth
  // range of 50 to 200.
  const Mat mapVp = Multiply(Perspective(60, static_cast<float>(map.width) / map.height, 50, 200),
                             LookAt({map.eye[0], map.eye[1], map.eye[2]}, whaleAt, {0, 0, 1}));
  std::copy(mapVp.begin(), mapVp.end(), map.viewProj);
  for (Mesh& t : tiles_) add(map, &t, litTextured_, {identity});
  add(map, &whale_, litTextured_, {Placed(whaleAt, whaleSize, 0)});
  creatures(map, 8, 2, &fish_, litTextured_, fishSize, 100);
  creatures(map, 6, 2, &coin_, lit_, coinSize, 200);
  views_ = {std::move(main), std::move(map)};

  // The views never change after this, so the totals are counted once. Sixteen floats make one
  // instance, and a mesh's triangles count once per instance.
  for (const View& v : views_)
    for (const Draw& d : v.draws) {
      ++drawCalls_;
      triangles_ +=
          static_cast<long>(d.mesh->indexCount / 3) * static_cast<long>(d.models.size() / 16);
    }
}

BareProbe::~BareProbe() {
  // Lets pending frames end and drops their fences before the objects they draw with are deleted.
  Finish();
  for (Mesh* m : {&surface_, &fish_, &coin_, &whale_}) {
    glDeleteVertexArrays(1, &m->vao);
    glDeleteBuffers(1, &m->vbo);
    glDeleteBuffers(1, &m->ibo);
  }
  for (Mesh& m : tiles_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  glDeleteTextures(1, &texture_);
  glDeleteBuffers(1, &instances_);
  for (unsigned p : {lit_, litTextured_, water_}) glDeleteProgram(p);
}

void BareProbe::DrawFrame(float time) {
  // Clearing obeys the scissor rectangle and the depth mask, so both are reset before the whole
  // window is cleared.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width_, height_);
  glDepthMask(GL_TRUE);
  glClearColor(0.04f, 0.3f, 0.42f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  for (const View& v : views_) DrawView(v, time);
  glDisable(GL_SCISSOR_TEST);

  // The fence marks the end of this frame's commands, and the flush sends them off without
  // waiting. The first frame leaves one fence and goes on; the second makes two, so the first
  // frame's is waited for and removed while the second frame runs on.
  inFlight_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  glFlush();
  while (inFlight_.size() > 1) {
    GLsync oldest = static_cast<GLsync>(inFlight_.front());
    // The timeout is in nanoseconds, so the wait lasts at most one second; the fence is then
    // dropped whatever the result.
    glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000);
    glDeleteSync(oldest);
    inFlight_.erase(inFlight_.begin());
  }
}

void BareProbe::DrawView(const View& v, float time) {
  glViewport(v.x, v.y, v.width, v.height);
  glScissor(v.x, v.y, v.width, v.height);
  glEnable(GL_SCISSOR_TEST);
  // The scissor confines this to the view's rectangle. The map needs it: its geometry would
  // otherwise be tested against the depths the main view left there.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  instanceData_.clear();
  for (const Draw& d : v.draws)
    instanceData_.insert(instanceData_.end(), d.models.begin(), d.models.end());
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // All matrices of the view are uploaded in one go, in the order of its draws; the loop below
  // finds each draw's share by counting along.
  glBufferData(GL_ARRAY_BUFFER, instanceData_.size() * 4, instanceData_.data(), GL_STREAM_DRAW);
  unsigned bound = 0;
  size_t first = 0;
  for (const Draw& d : v.draws) {
    // Uniforms belong to a program, so they are set whenever the program changes. `bound` starts
    // at 0 in every view, which makes the first draw set them for this view's camera.
    if (d.program != bound) {
      bound = d.program;
      glUseProgram(bound);
      glUniformMatrix4fv(glGetUniformLocation(bound, "uViewProj"), 1, GL_FALSE, v.viewProj);
      glUniform3f(glGetUniformLocation(bound, "uEye"), v.eye[0], v.eye[1], v.eye[2]);
      glUniform1f(glGetUniformLocation(bound, "uTime"), time);
      // A variant without a texture may have no such uniform; the location is then -1, which GL
      // ignores.
      glUniform1i(glGetUniformLocation(bound, "uTexture"), 0);
    }
    if (d.mesh == &surface_)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    glBindVertexArray(d.mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    for (int k = 0; k < 4; ++k) {
      glEnableVertexAttribArray(4 + k);
      // `first` counts floats, so it is turned into bytes, and each column of the matrix lies 16
      // bytes after the last. In the main view the 30 floor tiles take 480 floats, so the water
      // surface's matrix begins at byte 1920.
      glVertexAttribPointer(4 + k, 4, GL_FLOAT, GL_FALSE, 64,
                            reinterpret_cast<void*>(first * 4 + static_cast<size_t>(k) * 16));
      // Advances these attributes once per instance instead of once per vertex.
      glVertexAttribDivisor(4 + k, 1);
    }
    const int count = static_cast<int>(d.models.size() / 16);
    glDrawElementsInstanced(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
    first += d.models.size();
  }
  glBindVertexArray(0);
}

void BareProbe::Finish() {
  // The fences can go without being waited for, since glFinish itself blocks until all earlier
  // commands are done.
  for (void* f : inFlight_) glDeleteSync(static_cast<GLsync>(f));
  inFlight_.clear();
  glFinish();
}
