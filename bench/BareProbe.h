// The yardstick of the level benchmark: a bare OpenGL ES 3 program, no engine, drawing a frame as
// large as level 10's was before the renderer learnt to spare work: 111 draw calls and about
// 97,000 triangles, a full screen of textured seabed, sea creatures and the water surface under
// fog, and the same again from high above in a map view in a corner, with nothing culled,
// nothing sorted and every mesh at full detail. Its shaders do what the game's do (light and fog
// per vertex, the water's ripples per pixel), so a frame of it costs what brute force costs on
// this machine; the benchmark prints the level's frame rate beside the probe's, measured in
// turns in the same process, so that the load of a shared machine falls out of the ratio.
//
// Needs a current GL context (its own window's) for its whole life.
#pragma once

#include <vector>

class BareProbe {
 public:
  BareProbe(int width, int height);
  ~BareProbe();
  BareProbe(const BareProbe&) = delete;
  BareProbe& operator=(const BareProbe&) = delete;

  // Draws one frame at `time` seconds and hands it to the rasteriser; like the game's renderer it
  // lets one frame run on while the next is drawn.
  void DrawFrame(float time);
  // Waits until everything handed over has been drawn.
  void Finish();

  int drawCalls() const { return drawCalls_; }
  long triangles() const { return triangles_; }

 private:
  struct Mesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
  };
  struct Draw {
    const Mesh* mesh;
    unsigned program;
    std::vector<float> models;  // 16 floats per instance
  };
  struct View {
    int x, y, width, height;
    float eye[3];
    float viewProj[16];
    std::vector<Draw> draws;
  };

  Mesh Upload(const std::vector<float>& vertices, const std::vector<unsigned>& indices);
  void DrawView(const View& view, float time);

  int width_, height_;
  unsigned lit_ = 0, litTextured_ = 0, water_ = 0;
  unsigned texture_ = 0, instances_ = 0;
  std::vector<Mesh> tiles_;
  Mesh surface_, fish_, coin_, whale_;
  std::vector<View> views_;
  std::vector<float> instanceData_;
  std::vector<void*> inFlight_;  // fences of frames handed over, oldest first
  int drawCalls_ = 0;
  long triangles_ = 0;
};
