/*
 * Mixes the two fog colours by depth, clamped at both ends: surface 0, range 50 and y -25 give the
 * halfway colour.
 */
#include "platform/render/RenderSettings.h"

#include <algorithm>

Color RenderSettingsValues::FogColorAt(float y) const {
  if (fogDeepRange <= 0) return fogColor;
  float t = std::clamp((fogSurfaceHeight - y) / fogDeepRange, 0.0f, 1.0f);
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(fogColor.r, fogDeepColor.r), mix(fogColor.g, fogDeepColor.g),
          mix(fogColor.b, fogDeepColor.b), mix(fogColor.a, fogDeepColor.a)};
}
