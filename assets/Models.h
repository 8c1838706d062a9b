// The generators behind LevelAssets' models (see LevelAssets.h for what each one is). Every
// function builds a new mesh from fixed seeds, so the same call gives the same mesh on every run.
#pragma once

#include <memory>
#include <string>

#include "assets/BodyShape.h"

class Mesh;

// The whale's body (mouth at the front) for a whale `length` units long; `girth` scales its
// thickness (the baby whale is rounder).
BodyShape WhaleBody(float length, float girth);
std::unique_ptr<Mesh> MakeWhaleMesh(float length, float girth, const std::string& name);

// Prey fish kinds 0 (a slim blue mackerel), 1 (a round orange clownfish) and 2 (a tall yellow
// butterflyfish); the skins of FishSkin(kind) fit them.
BodyShape FishBody(int kind);
std::unique_ptr<Mesh> MakeFishMesh(int kind);

std::unique_ptr<Mesh> MakeCoinMesh();
std::unique_ptr<Mesh> MakeChestMesh();
std::unique_ptr<Mesh> MakeBarrelMesh();
std::unique_ptr<Mesh> MakeOilSlickMesh();
std::unique_ptr<Mesh> MakeNetMesh();

// Boulder `index` (0 to 2, small to large).
std::unique_ptr<Mesh> MakeRockMesh(int index);
// Coral 0 is branching, 1 a fan.
std::unique_ptr<Mesh> MakeCoralMesh(int index);
std::unique_ptr<Mesh> MakeSeaweedMesh();
std::unique_ptr<Mesh> MakeWaterSurfaceMesh(float size);
