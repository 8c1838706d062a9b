#include "platform/render/internal/MeshSimplifier.h"

#include <gtest/gtest.h>

#include <memory>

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
  // The coin is thinner than a grid cell: its top and bottom must not melt into one face whose
  // normals cancel out.
  const Mesh coin = MeshSimplifier::Simplify(*meshes[1], 8);
  int up = 0, down = 0;
  for (size_t i = 0; i < coin.vertices.size(); ++i) {
    if (coin.normals[i].y > 0.9f) {
      ++up;
      EXPECT_GT(coin.vertices[i].y, 0);
    } else if (coin.normals[i].y < -0.9f) {
      ++down;
      EXPECT_LT(coin.vertices[i].y, 0);
    }
  }
  EXPECT_GT(up, 0);
  EXPECT_GT(down, 0);
}

TEST(MeshSimplifier, AnInvalidMeshGivesAnEmptyCopy) {
  auto mesh = Primitives::Box();
  mesh->subMeshes[0][0] = 999;
  const Mesh coarse = MeshSimplifier::Simplify(*mesh, 4);
  EXPECT_TRUE(coarse.vertices.empty());
  EXPECT_EQ(MeshSimplifier::TriangleCount(coarse), 0);
}

}  // namespace
