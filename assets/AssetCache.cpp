#include "assets/AssetCache.h"

#include "platform/core/Resources.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"

namespace AssetCache {

Mesh* KeepMesh(Resources& res, std::unique_ptr<Mesh> mesh) {
  std::string name = "Content/" + mesh->name;
  return res.Add<Mesh>(name, std::move(mesh));
}

Texture2D* KeepTexture(Resources& res, TexturePtr texture) {
  std::string name = "Content/" + texture->name;
  return res.Add<Texture2D>(name, std::move(texture));
}

Painting::Painting(std::size_t count, std::size_t lanes, Make make)
    : work_(std::make_shared<Work>()) {
  work_->make = std::move(make);
  work_->made.resize(count);
  for (std::size_t lane = 0; lane < lanes && lane < count; ++lane)
    lanes_.push_back(Paint([work = work_] { work->Run(); }));
}

void Painting::Work::Run() {
  // Each picture is taken by one thread only, and read once every lane has ended.
  for (std::size_t i; (i = next.fetch_add(1)) < made.size();) made[i] = make(i);
}

Textures Painting::Take() {
  work_->Run();
  for (std::future<void>& lane : lanes_) lane.get();
  lanes_.clear();
  return std::move(work_->made);
}

Sprite* KeepSprite(Resources& res, TexturePtr texture) {
  Texture2D* t = KeepTexture(res, std::move(texture));
  auto s = std::make_unique<Sprite>();
  s->name = t->name;
  s->texture = t;
  return res.Add<Sprite>("Content/" + t->name, std::move(s));
}

}  // namespace AssetCache
