// The game's content as the app sees it: its title, every scene and object template, the scene
// the game starts in, and for automation scripts the game state by field name, the seek bot and
// the random player's rules.
#include "AdsScripts/AdsManager.h"
#include "GameState/SceneNames.h"
#include "Scripts/MusicObject.h"
#include "assets/GameSounds.h"
#include "assets/InterfaceAssets.h"
#include "assets/LevelAssets.h"
#include "assets/MenuAssets.h"
#include "automation/GameSoakRules.h"
#include "automation/GameStateFields.h"
#include "automation/SeekBot.h"
#include "platform/app/GameContent.h"
#include "platform/core/World.h"
#include "scenes/Scenes.h"

namespace {

// Every scene by name and every object template by resource path, once at start-up.
void RegisterScenes(World& world) {
  world.RegisterScene(SceneNames::Boot, BuildBootScene);
  world.RegisterScene(SceneNames::LoadingScene, BuildLoadingScene);
  world.RegisterScene(SceneNames::MainMenu, BuildMainMenuScene);
  world.RegisterScene(SceneNames::ModeSelectionScene, BuildModeSelectionScene);
  world.RegisterScene(SceneNames::SelectionScene, BuildSelectionScene);
  world.RegisterScene(SceneNames::LevelSelection, BuildLevelSelectionScene);
  world.RegisterScene(SceneNames::Level, BuildLevelScene);
  world.RegisterPrefab("Prefabs/Blood", BuildBloodTemplate);
  world.RegisterPrefab(MusicObject::kTemplate, BuildMusicTemplate);
  world.RegisterPrefab(AdsManager::kTemplate, BuildAdsManagerTemplate);
}

class WhaleContent : public GameContent {
 public:
  std::string title() const override { return "Whale"; }
  void StartMaking(World& world) override {
    PaintLevelAssetsAhead(world);
    PaintInterfaceAssetsAhead(world);
    PaintMenuAssetsAhead(world);
    SynthesiseSoundsAhead(world);
  }
  void Register(World& world) override { RegisterScenes(world); }
  std::string firstScene() const override { return SceneNames::Boot; }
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
