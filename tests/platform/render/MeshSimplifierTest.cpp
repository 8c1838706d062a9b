#include "platform/render/internal/MeshSimplifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/render/Primitives.h"

namespace {

TEST(MeshSimplifier, CoarseCopiesKeepTheShapeItsSubMeshesAndBothFacesOfAThinCoin) {
  std::unique_ptr<Mesh> meshes[] = {Primitives::Sphere(1, 48), Primitives::Cylinder(1, 0.05f, 64)};
  for (const auto& mesh : meshes) {
    mesh->subMeshes.push_back(mesh->subMeshes[0]);  // a second material over the same faces
    mesh->RecalculateBounds();
    const Mesh coarse = MeshSimplifier::Simplify(*mesh, 8);
    SCOPED_TRACE(mesh->name);
    ASSERT_TRUE(coarse.IsValid());
    ASSERT_EQ(coarse.subMeshCount(), 2);
    EXPECT_GT(MeshSimplifier::TriangleCount(coarse), 0);
    EXPECT_LT(MeshSimplifier::TriangleCount(coarse) * 3, MeshSimplifier::TriangleCount(*mesh));
    EXPECT_EQ(coarse.normals.size(), coarse.vertices.size());
    EXPECT_EQ(coarse.uv.size(), coarse.vertices.size());
    const Vector3 lo = mesh->bounds.min(), hi = mesh->bounds.max();
    for (const Vector3& p : coarse.vertices) {
      EXPECT_GE(p.x, lo.x - 1e-4f);
      EXPECT_LE(p.x, hi.x + 1e-4f);
      EXPECT_GE(p.y, lo.y - 1e-4f);
      EXPECT_LE(p.y, hi.y + 1e-4f);
    }
  }
  // The coin is thinner than a grid cell: its top and bottom must stay two faces, each lit from
  // its own side, not melt into one whose normals cancel out.
  const Mesh coin = MeshSimplifier::Simplify(*meshes[1], 8);
  int up = 0, down = 0;
  const std::vector<int> corners = coin.triangles();
  for (size_t t = 0; t + 2 < corners.size(); t += 3) {
    const Vector3 a = coin.vertices[corners[t]], b = coin.vertices[corners[t + 1]],
                  c = coin.vertices[corners[t + 2]];
    // Front faces wind clockwise: Cross(b - a, c - a) points to the side they face.
    const Vector3 face = Vector3::Cross(b - a, c - a);
    const float lit = coin.normals[corners[t]].y;
    if (face.y > 0 && lit > 0.9f) ++up;
    if (face.y < 0 && lit < -0.9f) ++down;
  }
  EXPECT_GT(up, 0);
  EXPECT_GT(down, 0);
}

// A faceted mesh (each triangle on vertices of its own, as rocks are) stays closed however coarse
// its copy: every edge still has a triangle on each side, so no crack shows the background.
TEST(MeshSimplifier, CoarseCopiesOfAFacetedMeshHaveNoCracks) {
  auto smooth = Primitives::Sphere(1, 24);
  Mesh faceted;
  // Rounded, so that the sphere's seam closes exactly.
  auto round = [](float v) { return std::round(v * 1e4f) / 1e4f; };
  for (int i : smooth->triangles()) {
    const Vector3 p = smooth->vertices[i];
    faceted.vertices.push_back({round(p.x), round(p.y), round(p.z)});
  }
  std::vector<int> own(faceted.vertices.size());
  for (size_t i = 0; i < own.size(); ++i) own[i] = static_cast<int>(i);
  faceted.SetTriangles(own);
  faceted.RecalculateNormals();
  for (int cells : {8, 4, 2}) {
    const Mesh coarse = MeshSimplifier::Simplify(faceted, cells);
    ASSERT_GT(MeshSimplifier::TriangleCount(coarse), 0) << cells;
    // Edges by the places of their ends, with their direction: on a closed surface each one is
    // also run the other way by the triangle beyond it.
    std::set<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>> edges;
    auto at = [&](int v) {
      const Vector3 p = coarse.vertices[v];
      return std::make_tuple(p.x, p.y, p.z);
    };
    const std::vector<int> t = coarse.triangles();
    for (size_t k = 0; k + 2 < t.size(); k += 3)
      for (int e = 0; e < 3; ++e) edges.insert({at(t[k + e]), at(t[k + (e + 1) % 3])});
    for (const auto& [from, to] : edges)
      EXPECT_TRUE(edges.count({to, from})) << cells << " cells: an open edge";
  }
}

TEST(MeshSimplifier, AnInvalidMeshGivesAnEmptyCopy) {
  auto mesh = Primitives::Box();
  mesh->subMeshes[0][0] = 999;
  const Mesh coarse = MeshSimplifier::Simplify(*mesh, 4);
  EXPECT_TRUE(coarse.vertices.empty());
  EXPECT_EQ(MeshSimplifier::TriangleCount(coarse), 0);
}

}  // namespace
