// The level's floor as the map view shows it, drawn once: the seabed, rocks, coral and seaweed
// seen straight from above are drawn by an orthographic camera over the whole floor into a
// picture, and a copy of the map's floor wears that picture. The map then draws one surface for
// all of them instead of every rock and every floor triangle in every frame; what moves (the
// whale, fish, coins) is drawn over it as before. The picture's size follows the map view's on
// the screen, so that the floor stays as sharp as it was drawn, and the picture is drawn again
// when the screen's size changes. It is kept in memory like any texture, so a new GL context
// shows it again without drawing it anew. Scene wiring for the level's map view: it sits on the
// map camera after its UiViewport, so that it sees this frame's size of the map and does nothing
// while there is no map.
#pragma once

#include <memory>

#include "platform/core/Component.h"

class Camera;
class Material;
class Mesh;
class MeshRenderer;
class Texture2D;

class MapFloorPicture : public Component {
 public:
  Camera* painter = nullptr;      // orthographic, over the whole floor; enabled when it first draws
  MeshRenderer* floor = nullptr;  // the floor's copy in the map, drawn once it has its picture
  float floorSize = 200;          // world units across the floor and the picture
  float floorDistance = 90;       // how far below the map camera the floor usually is

  MapFloorPicture();
  ~MapFloorPicture() override;

  void LateUpdate() override;
  const Texture2D* picture() const { return picture_.get(); }

  // Texels a side for a map view `pixelHeight` pixels high with a vertical field of view
  // `fieldOfView` (degrees): as many per world unit as the map has pixels on the floor
  // `floorDistance` below it, in steps of 64 (64 to 2048). Where the whale swims close to the
  // floor the picture is a little softer than the map's pixels; bigger would only cost memory
  // and the time to read it.
  static int SideFor(float pixelHeight, float fieldOfView, float floorSize, float floorDistance);
  // `floor` (a mesh centred on the origin, `size` across) with texture coordinates that span the
  // picture over it and no colours of its own (they are in the picture). The caller owns it.
  static std::unique_ptr<Mesh> Drape(const Mesh& floor, float size);

 private:
  std::unique_ptr<Texture2D> picture_;
  std::unique_ptr<Material> material_;
};
