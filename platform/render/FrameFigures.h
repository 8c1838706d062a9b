// What the renderer drew in its last frame, for benchmarks and for finding where a frame's time
// goes: draw calls and triangles, for the whole frame and for each camera. Triangles count every
// instance drawn (sixty coins in one call are sixty coins' triangles), from the copy of each mesh
// that was actually drawn. Fragments are counted only on request, since the counting waits for
// each frame to be drawn. Last, what the GPU holds of the scene's textures and meshes.
#pragma once

#include <string>
#include <vector>

struct FrameFigures {
  struct PerCamera {
    std::string name;  // the camera's object
    int drawCalls = 0;
    long triangles = 0;
  };
  int drawCalls = 0;  // scene and interface
  // The size in pixels the 3D view was drawn at: the screen's, or less on a dense screen, where
  // it is stretched over the screen under the interface.
  int sceneWidth = 0, sceneHeight = 0;
  long triangles = 0;              // scene
  std::vector<PerCamera> cameras;  // in drawing order
  // Pixels rasterised for the whole frame (scene and interface) and those of them that passed
  // the depth test; -1 unless counted (Renderer::CountFragments).
  long fragments = -1, fragmentsPassed = -1;
  // What the GPU copies of textures and meshes take after the frame (the interface's atlas and
  // the cameras' pictures drawn into textures aside).
  long gpuBytes = 0;
};
