/*
 * Each function files an object in the resources under its own name and returns the stored
 * pointer.
 */
#include "assets/AssetCache.h"

#include "platform/core/Resources.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"

namespace AssetCache {

Mesh* KeepMesh(Resources& res, std::unique_ptr<Mesh> mesh) {
  // Built before the move: inside the Add call the arguments have no fixed order, and mesh could
  // already be empty when its name is read.
  std::string name = "Content/" + mesh->name;
  return res.Add<Mesh>(name, std::move(mesh));
}

Texture2D* KeepTexture(Resources& res, TexturePtr texture) {
  std::string name = "Content/" + texture->name;
  return res.Add<Texture2D>(name, std::move(texture));
}

Sprite* KeepSprite(Resources& res, TexturePtr texture) {
  Texture2D* t = KeepTexture(res, std::move(texture));
  auto s = std::make_unique<Sprite>();
  s->name = t->name;
  s->texture = t;
  return res.Add<Sprite>("Content/" + t->name, std::move(s));
}

}  // namespace AssetCache
