// Merging a group: parts placed by their own matrices, and the filters a group merge takes in
// (switched-on parts only, in hierarchy order).
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Primitives.h"

namespace {

TEST(MeshCombineGroup, EachPartIsPlacedByItsOwnMatrixAndKeepsItsColours) {
  auto red = Primitives::Box();
  red->colors.assign(red->vertices.size(), Color{1, 0, 0, 1});
  auto plain = Primitives::Box();
  Matrix4x4 moved = Matrix4x4::TRS({10, 0, 0}, Quaternion::identity(), {2, 2, 2});
  Mesh broken;
  broken.vertices = {{0, 0, 0}};
  broken.subMeshes = {{0, 1, 2}};  // indices out of range: skipped

  auto merged = MeshCombiner::Combine({{red.get(), Matrix4x4::identity()},
                                       {nullptr, moved},
                                       {&broken, moved},
                                       {plain.get(), moved}});
  ASSERT_EQ(merged->vertexCount(), red->vertexCount() + plain->vertexCount());
  EXPECT_EQ(merged->subMeshCount(), 1);
  EXPECT_TRUE(merged->IsValid());
  const int n = red->vertexCount();
  EXPECT_EQ(merged->vertices[0], red->vertices[0]);
  EXPECT_EQ(merged->vertices[n], moved.MultiplyPoint(plain->vertices[0]));
  EXPECT_EQ(merged->colors[0], (Color{1, 0, 0, 1}));
  EXPECT_EQ(merged->colors[n], Color::white());  // a part without colours is white
  EXPECT_NEAR(merged->bounds.max().x, 11, 1e-4f);
}

TEST(MeshCombineGroup, AGroupTakesItsOwnFilterAndSwitchedOnPartsInHierarchyOrder) {
  World world;
  GameObject *root = nullptr, *a = nullptr, *b = nullptr, *hidden = nullptr, *under = nullptr,
             *deep = nullptr;
  world.Build([&] {
    root = world.CreateObject("Scenery");
    a = world.CreateObject("A", &root->transform());
    hidden = world.CreateObject("Hidden", &root->transform());
    under = world.CreateObject("UnderHidden", &hidden->transform());
    b = world.CreateObject("B", &root->transform());
    deep = world.CreateObject("Deep", &b->transform());
    for (GameObject* o : {root, a, under, b, deep, hidden}) o->AddComponent<MeshFilter>();
    hidden->SetActive(false);
  });
  std::vector<MeshFilter*> expected;
  for (GameObject* o : {root, a, b, deep}) expected.push_back(o->GetComponent<MeshFilter>());
  EXPECT_EQ(MeshCombiner::ActiveFilters(*root), expected);
  // An inactive root still gives its own filter and what is switched on below it.
  root->SetActive(false);
  EXPECT_EQ(MeshCombiner::ActiveFilters(*root), expected);
}

}  // namespace
