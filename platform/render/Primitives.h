// Simple meshes built in code for scenery, stand-ins and tests: all centred on the origin, with
// normals, texture coordinates and bounds, wound for the engine's left-handed convention.
#pragma once

#include <memory>

#include "platform/math/Vector3.h"

class Mesh;

struct Primitives {
  // A box of the given size.
  static std::unique_ptr<Mesh> Box(Vector3 size = Vector3::one());
  // A sphere of `radius` with `segments` steps around (at least 3) and half as many from pole
  // to pole.
  static std::unique_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16);
  // A disc-like cylinder standing on the y axis (a coin is a flat one).
  static std::unique_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 16);
  // A flat grid in the xz plane facing up, `cellsX` × `cellsZ` quads (two triangles each).
  static std::unique_ptr<Mesh> Plane(float width, float depth, int cellsX = 1, int cellsZ = 1);
};
