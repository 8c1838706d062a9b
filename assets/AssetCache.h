// How generated content is made once per run and kept: textures are painted on worker threads
// (pure functions, so they may run alongside one another and the mesh building), then handed to
// world.resources under "Content/" + their name, which owns them for the life of the world.
// Pictures are listed in one table per use (a row: which picture, its name, the field it fills),
// so that nothing has to be kept in the same order in two places.
#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/Pictures.h"

class Mesh;
class Resources;
class Texture2D;
struct Sprite;

namespace AssetCache {

using TexturePtr = std::unique_ptr<Texture2D>;
using Textures = std::vector<TexturePtr>;

// On a worker thread when one can be had; otherwise the work runs when its result is taken.
template <class F>
auto Paint(F&& f) {
  return std::async(std::launch::async | std::launch::deferred, std::forward<F>(f));
}

Mesh* KeepMesh(Resources& res, std::unique_ptr<Mesh> mesh);
Texture2D* KeepTexture(Resources& res, TexturePtr texture);
// The whole texture as a sprite of the same name.
Sprite* KeepSprite(Resources& res, TexturePtr texture);

// One interface picture of a set of assets: the generator's picture, the texture's name, and
// the field of `Assets` that gets the sprite.
template <class Assets>
struct PictureRow {
  HudPicture picture;
  const char* name;
  Sprite* Assets::*sprite;
};

template <class Assets, std::size_t N>
std::future<Textures> PaintPictures(const PictureRow<Assets> (&rows)[N]) {
  return Paint([&rows] {
    Textures t;
    for (const PictureRow<Assets>& row : rows) t.push_back(MakeHudPicture(row.picture, row.name));
    return t;
  });
}

template <class Assets, std::size_t N>
void KeepPictures(Resources& res, Assets& assets, const PictureRow<Assets> (&rows)[N],
                  Textures painted) {
  for (std::size_t i = 0; i < N; ++i)
    assets.*rows[i].sprite = KeepSprite(res, std::move(painted[i]));
}

}  // namespace AssetCache
