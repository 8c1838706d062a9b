// The game's content as the app sees it: every scene and object template, the scene the game
// starts in, and the game state by field name for automation scripts.
#include "Scripts/Constansts.h"
#include "platform/app/GameContent.h"
#include "platform/core/World.h"
#include "scenes/Scenes.h"

namespace {

// Every scene by name and every object template by resource path, once at start-up.
void RegisterScenes(World& world) {
  world.RegisterScene(kBootScene, BuildBootScene);
  world.RegisterScene("Level", BuildLevelScene);
  world.RegisterPrefab("Prefabs/Blood", BuildBloodTemplate);
}

class WhaleContent : public GameContent {
 public:
  void Register(World& world) override { RegisterScenes(world); }
  std::string firstScene() const override { return kBootScene; }
  std::optional<std::string> GetState(const std::string& field) const override {
    return Constansts::Get(field);
  }
  bool SetState(const std::string& field, const std::string& value) override {
    return Constansts::Set(field, value);
  }
};

}  // namespace

std::unique_ptr<GameContent> CreateGameContent() {
  return std::make_unique<WhaleContent>();
}
