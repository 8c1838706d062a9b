// The objective dialog "ObjectiveDialog" of a career level: its backdrop (shown when the panel
// slides in), a tap-anywhere area behind the panel, and the panel "Dialog" with the title, the
// typed objective "ObjectiveText" and the OK button, waiting off screen above. Its component
// runs it from the level's start; OK shows `gameplayUI` and plays `buttonSound`.
#pragma once

class AudioSource;
class AutoType;
class GameObject;
class ObjectiveDialogScript;
class Text;
class Transform;
class World;
struct InterfaceAssets;

struct ObjectiveDialog {
  GameObject* root = nullptr;
  ObjectiveDialogScript* script = nullptr;
  GameObject* bg = nullptr;
  GameObject* emptyArea = nullptr;
  GameObject* panel = nullptr;
  Text* title = nullptr;
  Text* text = nullptr;
  AutoType* typing = nullptr;
  GameObject* okButton = nullptr;
};

ObjectiveDialog BuildObjectiveDialog(World& world, const InterfaceAssets& assets, Transform* canvas,
                                     GameObject* gameplayUI, AudioSource* buttonSound);
