// Drawing: the subsystem that turns the scene into pictures. The app creates it when a window
// exists (headless runs never do; every render component works without it). Once per frame,
// after LateUpdate, it draws:
//   1. every enabled Camera in order of depth into its part of the screen: clear, then the
//      opaque surfaces (MeshRenderer, SkinnedMeshRenderer) lit by the first enabled Light, the
//      ambient light and the fog of RenderSettings, then the blended ones back to front;
//   2. the interface: every OverlaySource in OverlayList, in order, over the whole screen;
// on a dense screen (Screen::dpi of 375 and more) the cameras first in the order that fill the
// whole screen are drawn into a picture at 300 dpi, stretched over the screen before the rest and
// the interface are drawn on it at the screen's own resolution (see internal/ScaledScene.h); not
// on a software rasteriser, where the stretch costs more than the pixels it saves;
// before them, the pictures asked of cameras with a target texture (Camera::targetTexture), each
// into its texture;
// then reads back the frame for pending captures and presents it. Nothing is drawn while the
// window is hidden. At most one frame waits for the driver while the next is drawn.
//
// A frame whose picture would be the same as the one on the screen is not drawn at all: what it
// would draw (cameras, surfaces, their meshes, materials and textures, the light and fog, the
// interface's quads and texts, the screen's size) is worked out first and compared, so a menu
// with nothing moving costs only its updates. The frame loop may also hold a changed frame back
// (MayHoldBack), for scenery that is drawn at a lower rate than the game runs.
//
// Batching: surfaces that share a mesh, sub-mesh and material are drawn in one instanced call
// (sixty coins cost one call), objects outside a camera's view are skipped, and the interface is
// batched through an atlas (see internal/OverlayRenderer.h). Combine static scenery with
// MeshCombiner.
// A detailed mesh seen small (a coin across the level, anything in a map view) is drawn from a
// coarser copy: one made by hand (Mesh::lods), or one whose grid cells stay within about two
// pixels (see internal/GpuResources.h); a swimming body seen that small, from a coarser copy of
// its shape at rest. Opaque surfaces are drawn from near to far, the large
// ones under the rest (the ground, the water) after what stands on them, so that their hidden
// pixels fail the depth test before they are shaded.
//
// Text uses DejaVu Sans (Font::FindDefault); without the font, one log line and boxes for glyphs.
// The window must outlive the renderer.
//
// A lost context: when the window's context has been replaced (RenderWindow::contextGeneration),
// the next frame forgets every GPU object of the old one (the driver freed them with it) and
// makes them again from what stays in memory: shader programs, meshes and their coarser copies,
// textures with their smaller levels (a camera's picture drawn into a texture among them), and the
// interface's atlas with its pictures and glyphs. That first frame waits for what the start lets
// follow a few frames later (the textures' smaller levels), so that it shows the picture the player
// had. The font file is not read again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/render/FrameFigures.h"

class CaptureWriter;
class Font;
class GpuResources;
class RenderWindow;
class World;

class Renderer : public Subsystem {
 public:
  // `fontPath` empty: the default font (Font::FindDefault).
  Renderer(World& world, RenderWindow& window, const std::string& fontPath = "");
  ~Renderer() override;

  void Render() override;
  // The new scene's first drawn frame lets go of the GPU copies it does not use (see
  // internal/GpuResources.h), and once the driver has let go of them too (it keeps what a frame
  // still being drawn uses), the memory goes back to the system.
  void SceneLoaded() override;

  // Writes the next drawn frame to a PNG file. A bare file name (no '/') goes into the app's data
  // folder; several captures asked for in one frame are all written. A file that cannot be
  // written gives one log line.
  void CaptureNextFrame(const std::string& path);
  // The same, but the file is written by a worker thread a little later (CaptureWriter.h), so
  // that captures many times a second keep the frame rate; a capture that finds too many
  // pictures still waiting is dropped with one log line.
  void CaptureNextFrameInBackground(const std::string& path);

  // Figures of the last drawn frame: draw calls (scene and interface), triangles in all and per
  // camera (see FrameFigures.h), and the milliseconds of CPU time the calling thread spent in
  // Render() (waits for the GPU not included).
  int drawCalls() const { return figures_.drawCalls; }
  const FrameFigures& figures() const { return figures_; }
  double cpuMilliseconds() const { return cpuMilliseconds_; }
  // Counts the fragments of each frame into figures() from the next frame on, where the context
  // can (desktop OpenGL with pipeline statistics); each frame is then waited for. For
  // measurements only. Returns whether it can.
  bool CountFragments(bool on);
  // Frames drawn so far.
  int framesDrawn() const { return framesDrawn_; }
  // Whether the last frame left the picture on the screen as it was (nothing changed, or the
  // change was held back).
  bool rested() const { return rested_; }
  // Lets the next frame leave a changed picture undrawn: the one on the screen stays a frame
  // longer. For that frame only; a frame with a capture to take is drawn all the same.
  void MayHoldBack() { holdBack_ = true; }
  // The picture on the screen can no longer be trusted (the window was uncovered, the GL context
  // was made again): the next frame is drawn in full.
  void Invalidate() { pictureShown_ = false; }
  RenderWindow& window() const { return window_; }
  // The share of the screen's width and height the 3D view is drawn at, from 0.25 to 1,
  // whatever the screen; 0 (the default) leaves it to the screen's density and the rasteriser.
  void SetSceneScale(float share) { sceneScale_ = share > 0 ? std::clamp(share, 0.25f, 1.f) : 0; }
  // Times everything was made again on a new context.
  int contextsRebuilt() const { return contextsRebuilt_; }

 private:
  struct Gpu;
  void Rebuild();
  void WriteCaptures();
  void LimitFramesInFlight();

  World& world_;
  RenderWindow& window_;
  std::unique_ptr<Font> font_;
  std::unique_ptr<GpuResources> resources_;  // kept across a lost context: see ContextLost()
  std::unique_ptr<Gpu> gpu_;
  int contextGeneration_ = 0;
  int contextsRebuilt_ = 0;
  bool countingFragments_ = false;
  std::vector<std::string> captures_;
  FrameFigures figures_;
  std::vector<std::string> backgroundCaptures_;
  std::unique_ptr<CaptureWriter> writer_;  // made with the first background capture
  double cpuMilliseconds_ = 0;
  int framesDrawn_ = 0;
  bool sceneBegun_ = false;      // a scene has loaded and not yet been drawn
  int returnIn_ = 0;             // frames until the memory freed for the new scene is returned
  uint64_t shownSignature_ = 0;  // of the picture on the screen, when pictureShown_
  bool pictureShown_ = false;
  bool rested_ = false;
  bool holdBack_ = false;
  float sceneScale_ = 0;
  bool sceneScaleFailed_ = false;  // the context could not draw the 3D view into a picture
};
