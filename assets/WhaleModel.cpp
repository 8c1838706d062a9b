// The player's whale and the baby whale: a round-headed body with the mouth at the front (+z),
// a small dorsal fin, two long flippers and broad swept-back flukes with a notch. Everything is
// white in vertex colour; the skin textures give the colours. The body has many rings along z so
// that the swim bend (vertical tail beats) stays smooth.
#include <cmath>

#include "assets/Fin.h"
#include "assets/MeshBuilder.h"
#include "assets/Models.h"
#include "platform/render/Mesh.h"

BodyShape WhaleBody(float length, float girth) {
  // Shape of an 8-unit whale: the body runs from the snout at z = 4 to the tail stock at
  // z = −2.7; the flukes reach z = −4.
  const float k = length / 8, g = k * girth;
  std::vector<BodyProfileKey> keys = {
      {0.00f, 0.30f, 0.25f, -0.10f}, {0.025f, 0.53f, 0.46f, -0.09f}, {0.07f, 0.72f, 0.64f, -0.06f},
      {0.13f, 0.86f, 0.78f, -0.03f}, {0.22f, 0.95f, 0.88f, 0.00f},   {0.32f, 0.97f, 0.91f, 0.02f},
      {0.44f, 0.92f, 0.87f, 0.04f},  {0.56f, 0.78f, 0.77f, 0.06f},   {0.68f, 0.55f, 0.60f, 0.07f},
      {0.80f, 0.33f, 0.42f, 0.07f},  {0.90f, 0.19f, 0.28f, 0.06f},   {1.00f, 0.12f, 0.18f, 0.05f}};
  for (BodyProfileKey& key : keys) {
    key.halfWidth *= g;
    key.halfHeight *= g;
    key.centreY *= k;
  }
  return BodyShape(keys, 3.85f * k, 6.55f * k);
}

std::unique_ptr<Mesh> MakeWhaleMesh(float length, float girth, const std::string& name) {
  const float k = length / 8, g = k * girth;
  const BodyShape body = WhaleBody(length, girth);
  MeshBuilder mb;
  body.Loft(mb, 46, 28);

  // Flukes: two mirrored halves meeting at the notch, level with the tail stock.
  FinShape fluke;
  fluke.leading = [k](float s) {
    return Vector2(1.8f * k * s, k * (-2.5f - 1.5f * std::pow(s, 1.4f)));
  };
  fluke.trailing = [k](float s) {
    return Vector2(1.8f * k * s, k * (-3.45f - 0.17f * s - 0.38f * std::pow(s, 6.0f)));
  };
  fluke.thickness = [g](float s) { return g * (0.24f * std::pow(1 - s, 0.7f) + 0.01f); };
  fluke.spanSteps = 10;
  MeshBuilder half = MakeFin(fluke);
  const float tailY = body.At(1).centreY;
  for (float side : {1.0f, -1.0f})
    mb.Append(half, Basis({0, tailY, 0}, {side, 0, 0}, {0, 1, 0}, {0, 0, 1}));

  // Flippers: long blades from the lower flanks, swept back and down.
  FinShape flipper;
  flipper.leading = [k](float s) {
    float chord = 0.58f * std::sqrt(std::max(0.0f, 1 - s * s * s)) * (1 - 0.45f * s);
    return Vector2(1.9f * k * s, k * (0.02f + 0.1f * s + chord * 0.5f));
  };
  flipper.trailing = [k](float s) {
    float chord = 0.58f * std::sqrt(std::max(0.0f, 1 - s * s * s)) * (1 - 0.45f * s);
    return Vector2(1.9f * k * s, k * (0.02f + 0.1f * s - chord * 0.5f));
  };
  flipper.thickness = [g](float s) { return g * 0.16f * std::sqrt(1 - 0.8f * s); };
  AppendFinPair(mb, MakeFin(flipper), body, 0.3f, 0.19f, 0.92f, {1, -0.55f, -0.62f});

  // Dorsal fin: a low swept-back hump two thirds of the way back.
  FinShape dorsal;
  dorsal.leading = [k](float s) { return Vector2(0.36f * k * s, k * (0.3f - 0.5f * s)); };
  dorsal.trailing = [k](float s) { return Vector2(0.36f * k * s, k * (-0.2f - 0.22f * s * s)); };
  dorsal.thickness = [g](float s) { return g * 0.12f * (1 - s * 0.85f); };
  dorsal.spanSteps = 4;
  dorsal.chordSteps = 4;
  const float finT = 0.66f;
  Vector3 finRoot(0, body.Surface(finT, 0.5f).y - 0.08f * g, body.ZAt(finT));
  MeshBuilder fin = MakeFin(dorsal);
  // Both sides of the dorsal fin take the colour of the back beneath it.
  for (Vector2& uv : fin.uvs) uv = {0.5f, finT * kBodyV};
  mb.Append(fin, Basis(finRoot, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}));

  return mb.Build(name);
}
