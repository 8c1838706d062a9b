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
#include "platform/core/BackgroundWork.h"
#include "platform/render/Texture2D.h"

class Mesh;
class Resources;
struct Sprite;

namespace AssetCache {

using TexturePtr = std::unique_ptr<Texture2D>;
using Textures = std::vector<TexturePtr>;

// The picture `paint()` makes, keeping `paint` to make its pixels again once the renderer has
// let them go (Texture2D::SetPainter). `paint` is one of the generators of Pictures.h, and
// refers to nothing that the texture outlives.
template <class Paint>
TexturePtr Repaintable(Paint paint) {
  TexturePtr texture = paint();
  texture->SetPainter([paint] { return std::move(paint()->pixels()); });
  return texture;
}

Mesh* KeepMesh(Resources& res, std::unique_ptr<Mesh> mesh);
Texture2D* KeepTexture(Resources& res, TexturePtr texture);
// The whole texture as a sprite of the same name.
Sprite* KeepSprite(Resources& res, TexturePtr texture);

// One interface picture of a set of assets: the generator's picture, the texture's name, and
// the field of `Assets` that gets the sprite.
template <class Assets, class Kind = HudPicture>
struct PictureRow {
  Kind picture;
  const char* name;
  Sprite* Assets::*sprite;
};

// Pictures being painted by a few background threads and by whoever takes them. A few lanes
// rather than a thread a picture, and no more than there are cores to spare
// (BackgroundWork::Lanes): each painting thread holds its canvases, and a heap of its own, while
// it works, and more threads than cores only get in the way of the main thread.
using Painting = BackgroundWork::Batch<TexturePtr>;

// Paints every row with `paint(picture, name)` (the painters share nothing); Take() gives them in
// the order of the rows.
template <class Assets, class Kind, std::size_t N, class Painter>
Painting PaintPictures(const PictureRow<Assets, Kind> (&rows)[N], Painter paint) {
  return Painting(N, BackgroundWork::Lanes(3), [&rows, paint](std::size_t i) {
    const Kind picture = rows[i].picture;
    const char* name = rows[i].name;
    return Repaintable([paint, picture, name] { return paint(picture, name); });
  });
}
template <class Assets, std::size_t N>
Painting PaintPictures(const PictureRow<Assets> (&rows)[N]) {
  return PaintPictures(rows,
                       [](HudPicture p, const char* name) { return MakeHudPicture(p, name); });
}

template <class Assets, class Kind, std::size_t N>
void KeepPictures(Resources& res, Assets& assets, const PictureRow<Assets, Kind> (&rows)[N],
                  Textures painted) {
  for (std::size_t i = 0; i < N; ++i)
    assets.*rows[i].sprite = KeepSprite(res, std::move(painted[i]));
}

}  // namespace AssetCache
