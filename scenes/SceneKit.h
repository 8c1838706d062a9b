// Small helpers for building scenes in code: objects with a mesh, interface elements with their
// layout, and sound clips kept in the run's resources. They only create and wire; behaviour
// lives in the components. The look (SceneKitLook.h) and the interface pieces built with it
// (SceneKitUi.h) are part of the same kit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Overlay2D.h"

class GameObject;
class Image;
class Material;
class Mesh;
class RectTransform;
struct Sprite;
class Text;
class Transform;
class World;

namespace SceneKit {

// An object at a local pose, with a mesh drawn in `material` when both are given.
GameObject* MeshObject(World& world, const std::string& name, Transform* parent, Mesh* mesh,
                       Material* material, Vector3 position = {},
                       Quaternion rotation = Quaternion::identity(),
                       Vector3 scale = Vector3::one());

// A material kept in the run's resources under `name` (made once).
Material* SharedMaterial(World& world, const std::string& name, const std::string& shader,
                         Color color);

// An interface element: anchored at `anchor` (both anchor points), pivot `pivot`, placed at
// `position` from the anchor, `size` canvas units.
GameObject* UiElement(World& world, const std::string& name, Transform* parent, Vector2 anchor,
                      Vector2 pivot, Vector2 position, Vector2 size);
// The same placement as one value, for builders that take it.
struct UiRect {
  Vector2 anchor, pivot, position, size;
};
GameObject* UiElement(World& world, const std::string& name, Transform* parent, const UiRect& rect);
// An element that fills its parent.
GameObject* UiFill(World& world, const std::string& name, Transform* parent);
Image* AddImage(GameObject* element, const Sprite* sprite, Color color = Color::white());
Text* AddText(GameObject* element, const std::string& text, int fontSize, Color color,
              TextAnchor alignment = TextAnchor::MiddleCenter);

}  // namespace SceneKit
