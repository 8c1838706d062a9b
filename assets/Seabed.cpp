#include "assets/Seabed.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "assets/ColorMix.h"
#include "assets/MeshBuilder.h"
#include "assets/Noise.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

namespace {

constexpr int kCells = 96;
constexpr int kTileCells = 12;  // 8 × 8 tiles

// Appends vertex v of `from`, with its normal, uv and colour, to `to`.
void CopyVertex(const Mesh& from, int v, Mesh& to) {
  to.vertices.push_back(from.vertices[v]);
  to.normals.push_back(from.normals[v]);
  to.uv.push_back(from.uv[v]);
  to.colors.push_back(from.colors[v]);
}

// Cells [i0, i0 + n) × [j0, j0 + n) of the floor's grid as a mesh of their own.
std::unique_ptr<Mesh> Tile(const Mesh& floor, int i0, int j0, int n, const std::string& name) {
  auto tile = std::make_unique<Mesh>(name);
  const int row = kCells + 1;
  for (int j = j0; j <= j0 + n; ++j)
    for (int i = i0; i <= i0 + n; ++i) {
      const int v = j * row + i;
      CopyVertex(floor, v, *tile);
    }
  // The same triangles as the floor's cells, so the tile matches the floor where they meet.
  const std::vector<int> all = floor.triangles();
  std::vector<int> indices;
  for (int j = j0; j < j0 + n; ++j)
    for (int i = i0; i < i0 + n; ++i) {
      const size_t cell = static_cast<size_t>(j * kCells + i) * 6;
      for (size_t k = cell; k < cell + 6; ++k) {
        const int v = all[k], vi = v % row - i0, vj = v / row - j0;
        indices.push_back(vj * (n + 1) + vi);
      }
    }
  tile->SetTriangles(std::move(indices));
  tile->RecalculateBounds();
  return tile;
}

// The same cells drawn coarser: every second grid point inside, every one along the border, so
// that the edges are exactly those of the full tile beside it and no crack opens between them.
// Each 2 × 2 block of cells becomes a fan from a corner off the border over the points its
// outline keeps.
std::unique_ptr<Mesh> CoarseTile(const Mesh& floor, int i0, int j0, int n,
                                 const std::string& name) {
  auto tile = std::make_unique<Mesh>(name);
  const int row = kCells + 1;
  std::vector<int> index(static_cast<size_t>((n + 1) * (n + 1)), -1);
  auto at = [&](int i, int j) {
    int& k = index[static_cast<size_t>(j * (n + 1) + i)];
    if (k < 0) {
      const int v = (j0 + j) * row + i0 + i;
      k = tile->vertexCount();
      CopyVertex(floor, v, *tile);
    }
    return k;
  };
  auto onBorder = [n](int i, int j) { return i == 0 || j == 0 || i == n || j == n; };
  // The floor's own winding, so the coarse triangles face up the same way.
  const std::vector<int> all = floor.triangles();
  auto turn = [&](int a, int b, int c) {
    const Vector3 p = floor.vertices[a], q = floor.vertices[b], r = floor.vertices[c];
    return (q.x - p.x) * (r.z - p.z) - (q.z - p.z) * (r.x - p.x);
  };
  const bool clockwiseFromAbove = turn(all[0], all[1], all[2]) < 0;
  std::vector<int> indices;
  // Around a block counter-clockwise (seen from above, x right and z up): corners and mid-points.
  const int outline[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
  for (int bj = 0; bj < n; bj += 2)
    for (int bi = 0; bi < n; bi += 2) {
      std::vector<std::pair<int, int>> points;
      for (const auto& o : outline) {
        const int i = bi + o[0], j = bj + o[1];
        const bool corner = o[0] != 1 && o[1] != 1;
        if (corner || onBorder(i, j)) points.emplace_back(i, j);
      }
      size_t apex = 0;
      while (onBorder(points[apex].first, points[apex].second) && apex + 1 < points.size()) ++apex;
      const size_t m = points.size();
      for (size_t k = 1; k + 1 < m; ++k) {
        const auto& b = points[(apex + k) % m];
        const auto& c = points[(apex + k + 1) % m];
        int ia = at(points[apex].first, points[apex].second), ib = at(b.first, b.second),
            ic = at(c.first, c.second);
        // The outline runs counter-clockwise; the floor may wind the other way.
        if (clockwiseFromAbove) std::swap(ib, ic);
        indices.insert(indices.end(), {ia, ib, ic});
      }
    }
  tile->SetTriangles(std::move(indices));
  tile->RecalculateBounds();
  return tile;
}

float Smooth(float edge0, float edge1, float x) {
  float t = Mathf::Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

float FloorHeight(float x, float z, float size, uint32_t seed) {
  const float half = size / 2;
  float hills = (Noise::Fractal(x / 45 + 100, z / 45 + 100, seed, 4) - 0.5f) * 7;
  float warp = Noise::Value(x / 20 + 50, z / 20 + 50, seed + 7) * 3;
  float ripples = 0.3f * std::sin((x * 0.8f + z * 0.35f) / 2.2f + warp);
  // Banks: the floor climbs steeply over the last fifth towards each edge.
  float edge = std::max(std::fabs(x), std::fabs(z)) / half;
  float bank = std::pow(Smooth(0.78f, 1.0f, edge), 1.5f) * 0.12f * size;
  return hills + ripples + bank;
}

}  // namespace

float Seabed::HeightAt(float x, float z) const {
  if (!mesh || size <= 0) return 0;
  const int n =
      static_cast<int>(std::lround(std::sqrt(static_cast<float>(mesh->vertexCount())))) - 1;
  if (n < 1) return 0;
  const int row = n + 1;
  float gx = Mathf::Clamp((x / size + 0.5f) * n, 0.0f, static_cast<float>(n));
  float gz = Mathf::Clamp((z / size + 0.5f) * n, 0.0f, static_cast<float>(n));
  int i = std::min(n - 1, static_cast<int>(gx)), j = std::min(n - 1, static_cast<int>(gz));
  float fx = gx - i, fz = gz - j;
  auto h = [&](int di, int dj) { return mesh->vertices[(j + dj) * row + i + di].y; };
  // Each cell is split along its diagonal from (i, j) to (i + 1, j + 1), as the mesh is.
  if (fx >= fz) return h(0, 0) + fx * (h(1, 0) - h(0, 0)) + fz * (h(1, 1) - h(1, 0));
  return h(0, 0) + fz * (h(0, 1) - h(0, 0)) + fx * (h(1, 1) - h(0, 1));
}

Seabed MakeSeabed(World& world, uint32_t seed, float size) {
  const std::string name = "Seabed/" + std::to_string(seed) + "/" + std::to_string(size);
  Seabed seabed;
  seabed.size = size;
  if (Mesh* mesh = world.resources.Get<Mesh>(name)) {
    seabed.mesh = mesh;
    for (int t = 0;; ++t) {
      Mesh* tile = world.resources.Get<Mesh>(name + "/tile" + std::to_string(t));
      if (!tile) break;
      seabed.tiles.push_back(tile);
      seabed.coarseTiles.push_back(
          world.resources.Get<Mesh>(name + "/tile" + std::to_string(t) + "/coarse"));
    }
    return seabed;
  }
  MeshBuilder mb;
  const Color sand{0.86f, 0.78f, 0.6f, 1}, hollow{0.66f, 0.6f, 0.48f, 1},
      bank{0.55f, 0.55f, 0.52f, 1};
  for (int j = 0; j <= kCells; ++j)
    for (int i = 0; i <= kCells; ++i) {
      float x = (static_cast<float>(i) / kCells - 0.5f) * size;
      float z = (static_cast<float>(j) / kCells - 0.5f) * size;
      float y = FloorHeight(x, z, size, seed);
      float edge = std::max(std::fabs(x), std::fabs(z)) / (size / 2);
      Color c = MixColor(hollow, sand, Smooth(-3.0f, 2.0f, y));
      c = MixColor(c, bank, Smooth(0.8f, 0.95f, edge));
      float speck = Noise::Random01(i, j, seed + 13);
      c = MixColor(c, speck > 0.5f ? Color{1, 0.95f, 0.85f, 1} : hollow,
                   std::fabs(speck - 0.5f) * 0.2f);
      mb.Vertex({x, y, z}, {x / 8, z / 8}, c);
    }
  const int row = kCells + 1;
  for (int j = 0; j < kCells; ++j)
    for (int i = 0; i < kCells; ++i) {
      int a = j * row + i, b = a + 1, c = a + row + 1, d = a + row;
      // The diagonal a–c is the one HeightAt interpolates across.
      mb.Triangle(a, b, c, Vector3::up());
      mb.Triangle(a, c, d, Vector3::up());
    }
  seabed.mesh = world.resources.Add<Mesh>(name, mb.Build("Seabed"));
  for (int j = 0; j < kCells; j += kTileCells)
    for (int i = 0; i < kCells; i += kTileCells) {
      const std::string tile = name + "/tile" + std::to_string(seabed.tiles.size());
      seabed.tiles.push_back(
          world.resources.Add<Mesh>(tile, Tile(*seabed.mesh, i, j, kTileCells, "SeabedTile")));
      seabed.coarseTiles.push_back(world.resources.Add<Mesh>(
          tile + "/coarse", CoarseTile(*seabed.mesh, i, j, kTileCells, "SeabedTileCoarse")));
    }
  return seabed;
}
