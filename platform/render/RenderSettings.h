// The scene's light and fog settings that are not attached to an object: ambient light and the
// underwater fog, and the rate its picture is drawn at while the player does nothing. Each scene
// sets its own: the values go back to their defaults when a scene is unloaded.
//
// Fog hides distant surfaces by blending them towards the fog colour by their distance from the
// camera (linear between start and end, or exponential by density). Under water the fog colour
// darkens with depth: from `fogColor` at `fogSurfaceHeight` it turns to `fogDeepColor`
// `fogDeepRange` units lower (0: no change with depth).
#pragma once

#include "platform/core/Subsystem.h"
#include "platform/math/Color.h"

class World;

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettingsValues {
  Color ambientLight{0.2f, 0.2f, 0.2f, 1};
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;    // per world unit, exponential modes
  float fogStartDistance = 0;  // world units, linear mode
  float fogEndDistance = 300;  // world units, linear mode
  Color fogDeepColor{0.5f, 0.5f, 0.5f, 1};
  float fogSurfaceHeight = 0;  // world y
  float fogDeepRange = 0;      // world units below the surface; 0 turns depth colour off
  // The most pictures a second drawn while the player touches nothing (0: every frame the
  // picture changes). A menu whose scenery moves by itself may be drawn at a lower rate than the
  // game runs; input is still read every frame, and answered in the next frame at the full rate.
  int idleFrameRate = 0;

  // The fog colour at world height `y`.
  Color FogColorAt(float y) const;
};

class RenderSettings : public Subsystem, public RenderSettingsValues {
 public:
  explicit RenderSettings(World&) {}
  void SceneUnloading() override { static_cast<RenderSettingsValues&>(*this) = {}; }
};
