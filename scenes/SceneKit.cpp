/*
 * Each helper creates an object under a parent, adds the components it needs and returns a raw
 * pointer, so that calls nest: UiElement or UiFill makes the placed element, and AddImage or
 * AddText puts a picture or a label on it. Objects are created anew through the World on every
 * call; only materials are looked up first and shared. The helpers keep no state of their own.
 */
#include "scenes/SceneKit.h"

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace SceneKit {

GameObject* MeshObject(World& world, const std::string& name, Transform* parent, Mesh* mesh,
                       Material* material, Vector3 position, Quaternion rotation, Vector3 scale) {
  GameObject* o = world.CreateObject(name, parent);
  o->transform().localPosition = position;
  o->transform().localRotation = rotation;
  o->transform().localScale = scale;
  // With either one null the object gets neither component and stays a bare transform, which can
  // still be the parent of others.
  if (mesh && material) {
    o->AddComponent<MeshFilter>()->mesh = mesh;
    o->AddComponent<MeshRenderer>()->material = material;
  }
  return o;
}

Material* SharedMaterial(World& world, const std::string& name, const std::string& shader,
                         Color color) {
  // The name alone is the key: a later call with the same name but another shader or colour gets
  // the first material unchanged. A change made to the returned material shows on everything drawn
  // with it.
  if (Material* m = world.resources.Get<Material>(name)) return m;
  return world.resources.Add(name, std::make_unique<Material>(shader, color, name));
}

GameObject* UiElement(World& world, const std::string& name, Transform* parent, Vector2 anchor,
                      Vector2 pivot, Vector2 position, Vector2 size) {
  GameObject* o = world.CreateObject(name, parent);
  o->AddComponent<RectTransform>()->Place(anchor, pivot, position, size);
  return o;
}

GameObject* UiElement(World& world, const std::string& name, Transform* parent,
                      const UiRect& rect) {
  return UiElement(world, name, parent, rect.anchor, rect.pivot, rect.position, rect.size);
}

GameObject* UiFill(World& world, const std::string& name, Transform* parent) {
  GameObject* o = world.CreateObject(name, parent);
  o->AddComponent<RectTransform>()->Stretch();
  return o;
}

Image* AddImage(GameObject* element, const Sprite* sprite, Color color) {
  auto* image = element->AddComponent<Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

Text* AddText(GameObject* element, const std::string& text, int fontSize, Color color,
              TextAnchor alignment) {
  auto* label = element->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  // A label often lies over a button, and as a pointer target it would take the click meant for
  // the button.
  label->raycastTarget = false;
  return label;
}

}  // namespace SceneKit
