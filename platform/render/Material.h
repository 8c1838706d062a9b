// How a surface is drawn: a shader by name, a colour and a main texture. Materials are shared
// by every renderer that points at them (they live in world.resources), so changing one changes
// them all; swapping a renderer's material or a material's texture takes effect on the next
// drawn frame.
//
// Shaders: "Lit" (the directional light, ambient light and fog), "Unlit" (colour and texture
// with fog, no light) and "Water" (the water surface seen from below: moving ripples and
// brightness, drawn from both sides). An unknown name is drawn as "Lit" with one log line. A
// colour with alpha below 1 is drawn blended, after the opaque surfaces and back to front.
// Every shader works out light and fog per vertex (cheap enough for a software rasteriser at 60
// frames per second), so a large surface near the camera needs vertices every few metres for its
// fog to look right; only the water's ripples are worked out per pixel.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class Texture2D;

class Material {
 public:
  std::string name;
  std::string shader = "Lit";
  Color color = Color::white();
  // Multiplies the colour; nullptr draws the colour alone. Not owned.
  const Texture2D* mainTexture = nullptr;
  // Texture coordinates are uv × scale + offset (tiling a seabed texture, for example).
  Vector2 mainTextureScale{1, 1};
  Vector2 mainTextureOffset{0, 0};

  Material() = default;
  explicit Material(std::string shaderName, Color c = Color::white(), std::string materialName = "")
      : name(std::move(materialName)), shader(std::move(shaderName)), color(c) {}
};
