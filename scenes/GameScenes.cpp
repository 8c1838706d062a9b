// The game's content as the app sees it: its title, every scene and object template, the scene
// the game starts in, and for automation scripts the game state by field name, the seek bot and
// the random player's rules.
#include "assets/InterfaceAssets.h"
#include "assets/LevelAssets.h"
#include "platform/app/GameContent.h"
#include "platform/core/World.h"
#include "scenes/GameSoakRules.h"
#include "scenes/GameSounds.h"
#include "scenes/GameStateFields.h"
#include "scenes/Scenes.h"
#include "scenes/SeekBot.h"

namespace {

// Every scene by name and every object template by resource path, once at start-up.
void RegisterScenes(World& world) {
  world.RegisterScene(kBootScene, BuildBootScene);
  world.RegisterScene("LoadingScene", BuildLoadingScene);
  world.RegisterScene("MainMenu", BuildMainMenuScene);
  world.RegisterScene("ModeSelectionScene", BuildModeSelectionScene);
  world.RegisterScene("SelectionScene", BuildSelectionScene);
  world.RegisterScene("LevelSelection", BuildLevelSelectionScene);
  world.RegisterScene("Level", BuildLevelScene);
  world.RegisterPrefab("Prefabs/Blood", BuildBloodTemplate);
  world.RegisterPrefab("Prefabs/Music", BuildMusicTemplate);
  world.RegisterPrefab("Prefabs/AdsManager", BuildAdsManagerTemplate);
}

class WhaleContent : public GameContent {
 public:
  std::string title() const override { return "Whale"; }
  void StartMaking(World& world) override {
    PaintLevelAssetsAhead(world);
    PaintInterfaceAssetsAhead(world);
    SynthesiseSoundsAhead(world);
  }
  void Register(World& world) override { RegisterScenes(world); }
  std::string firstScene() const override { return kBootScene; }
  std::vector<StateField> StateFields() const override { return GameStateFields(); }
  std::vector<StoredKey> StoredKeys() const override { return GameStoredKeys(); }
  MonkeyRules Monkey() const override { return GameMonkeyRules(); }
  SeekStatus Seek(World& world, const std::string& target, double timeoutSeconds, bool start,
                  std::string& error) override {
    return seekBot_.Step(world, target, timeoutSeconds, start, error);
  }

 private:
  SeekBot seekBot_;
};

}  // namespace

std::unique_ptr<GameContent> CreateGameContent() {
  return std::make_unique<WhaleContent>();
}
