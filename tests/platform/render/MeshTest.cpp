/*
 * Checks mesh arithmetic with nothing drawn: ready-made shapes and small hand-made meshes are
 * recalculated, spoiled or merged, and the resulting arrays are compared with values worked out
 * here. Winding runs through the tests: a face normal is taken as Cross(b - a, c - a), and one
 * outward check serves both the primitives and a mirrored merge. The merge tests place their parts
 * in a World, whose transforms give the expected positions, while the fixture keeps ownership of
 * the meshes that the filters point to.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Primitives.h"

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Every triangle, wound clockwise from outside, has its face normal pointing away from `centre`.
void ExpectFacesOutwards(const Mesh& m, Vector3 centre) {
  for (const auto& sub : m.subMeshes)
    for (size_t i = 0; i < sub.size(); i += 3) {
      Vector3 a = m.vertices[sub[i]], b = m.vertices[sub[i + 1]], c = m.vertices[sub[i + 2]];
      Vector3 face = Vector3::Cross(b - a, c - a);
      // The sign of the dot product with the line from `centre` to the triangle's middle decides,
      // so `centre` must lie inside the shape. A triangle without area gives 0 and fails too.
      // ASSERT leaves only this helper; the calling test goes on.
      ASSERT_GT(Vector3::Dot(face, (a + b + c) / 3 - centre), 0) << m.name << " triangle " << i;
    }
}

TEST(Mesh, PrimitivesFaceOutwardsAndRecalculatedNormalsAgreeWithTheirWinding) {
  std::unique_ptr<Mesh> meshes[] = {Primitives::Box({2, 1, 3}), Primitives::Sphere(1, 12),
                                    Primitives::Cylinder(0.5f, 0.2f, 10)};
  for (auto& m : meshes) {
    ASSERT_TRUE(m->IsValid());
    ExpectFacesOutwards(*m, Vector3::zero());
  }
  // A box's recalculated normals are its face normals again (its faces share no vertex).
  auto box = Primitives::Box({2, 1, 3});
  // A copy, since the recalculation overwrites the mesh's own array.
  auto normals = box->normals;
  box->RecalculateNormals();
  for (size_t i = 0; i < normals.size(); ++i) ExpectNear(box->normals[i], normals[i]);
  ExpectNear(box->bounds.extents, {1, 0.5f, 1.5f});
  // A plane faces up: seen from above its triangles are clockwise.
  auto plane = Primitives::Plane(4, 2, 3, 2);
  // 3 x 2 cells with two triangles of three indices in each: 36.
  EXPECT_EQ(plane->triangles().size(), 3u * 2 * 6);
  plane->RecalculateNormals();
  for (Vector3 n : plane->normals) ExpectNear(n, Vector3::up());
}

TEST(Mesh, ValidityCatchesBadArraysAndIndices) {
  auto base = [] {
    Mesh m;
    m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    m.SetTriangles({0, 1, 2});
    return m;
  };
  EXPECT_TRUE(base().IsValid());
  struct Case {
    const char* what;
    void (*spoil)(Mesh&);
  } cases[] = {
      {"index out of range", [](Mesh& m) { m.subMeshes[0][2] = 3; }},
      {"negative index", [](Mesh& m) { m.subMeshes[0][0] = -1; }},
      {"half a triangle", [](Mesh& m) { m.subMeshes[0].push_back(0); }},
      {"normals count",
       [](Mesh& m) {
         m.normals = {{0, 1, 0}};
       }},
      {"uv count", [](Mesh& m) { m.uv.resize(4); }},
      {"colour count", [](Mesh& m) { m.colors.resize(2); }},
  };
  for (const Case& c : cases) {
    // A fresh mesh for each case, so that one spoiled array cannot hide the next.
    Mesh m = base();
    c.spoil(m);
    EXPECT_FALSE(m.IsValid()) << c.what;
  }
  // A vertex no triangle uses still gets a usable normal.
  Mesh m = base();
  m.vertices.push_back({5, 5, 5});
  m.RecalculateNormals();
  ExpectNear(m.normals[3], Vector3::up());
}

struct Combining : ::testing::Test {
  World world;
  std::unique_ptr<Mesh> box = Primitives::Box();
  std::unique_ptr<Mesh> twoParts = [] {
    auto m = Primitives::Box();
    auto all = m->subMeshes[0];
    // A box has 36 indices, three for each of its 12 triangles; cutting at 18 leaves six whole
    // triangles on either side.
    m->subMeshes = {std::vector<int>(all.begin(), all.begin() + 18),
                    std::vector<int>(all.begin() + 18, all.end())};
    return m;
  }();

  MeshFilter* Part(Transform* parent, Mesh* mesh, Vector3 pos, Vector3 euler, Vector3 scale) {
    GameObject* o = world.CreateObject("part", parent);
    o->transform().localPosition = pos;
    o->transform().SetLocalEulerAngles(euler);
    o->transform().localScale = scale;
    auto* f = o->AddComponent<MeshFilter>();
    f->mesh = mesh;
    return f;
  }
};

TEST_F(Combining, VerticesStayWhereThePartsWereInTheRootsSpace) {
  GameObject* root = world.CreateObject("root");
  root->transform().localPosition = {10, -2, 3};
  root->transform().SetLocalEulerAngles({0, 90, 0});
  root->transform().localScale = {2, 2, 2};
  std::vector<MeshFilter*> filters = {
      Part(&root->transform(), box.get(), {1, 0, 0}, {0, 30, 0}, {1, 1, 1}),
      Part(nullptr, twoParts.get(), {-4, 1, 2}, {45, 0, 10}, {1, 2, 0.5f}),
      Part(nullptr, nullptr, {}, {}, {1, 1, 1}),  // no mesh: skipped
  };
  auto combined = MeshCombiner::Combine(filters, &root->transform());
  ASSERT_TRUE(combined->IsValid());
  // Two boxes of 24 vertices, four to a face, and of 36 indices; the second box's two sub-meshes
  // end up in the same single one.
  ASSERT_EQ(combined->vertexCount(), 48);
  ASSERT_EQ(combined->subMeshCount(), 1);
  EXPECT_EQ(combined->subMeshes[0].size(), 72u);

  // Drawn at the root, every vertex lands where its part put it in the world.
  int v = 0;
  // `v` runs on across both parts, so the merge has to keep the order of the filters and of their
  // vertices.
  for (MeshFilter* f : {filters[0], filters[1]})
    for (Vector3 p : f->mesh->vertices)
      ExpectNear(root->transform().TransformPoint(combined->vertices[v++]),
                 f->transform().TransformPoint(p), 1e-3f);
  // Normals follow the parts' turn: the first part's +x face now faces the part's right.
  Vector3 worldNormal = root->transform().TransformDirection(combined->normals[0]).normalized();
  ExpectNear(worldNormal, filters[0]->transform().TransformDirection(box->normals[0]).normalized());
}

TEST_F(Combining, AMirroredPartKeepsItsFacesTurnedOutwards) {
  // A scale of -1 along x reverses the winding, so the merge must turn the index order round or
  // the cross products would point inwards.
  auto filter = Part(nullptr, box.get(), {0, 0, 0}, {0, 0, 0}, {-1, 1, 1});
  auto combined = MeshCombiner::Combine({filter}, nullptr);
  ExpectFacesOutwards(*combined, Vector3::zero());
}

}  // namespace
