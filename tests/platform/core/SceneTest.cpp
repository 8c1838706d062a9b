#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"

namespace {

// Asks for a scene load and notes, in a flag the test owns (the loader goes with its scene),
// whether its own scene was still there right after asking.
struct Loader : Component {
  std::string target;
  bool* stillHere = nullptr;
  void Update() override {
    world().LoadScene(target);
    // The load waits for the end of the frame: this scene's objects are still here.
    *stillHere = world().Find("Menu") != nullptr;
  }
};

struct Scenes : ::testing::Test {
  World world;
  std::vector<std::string> loaded;
  bool menuStillHereAfterAsking = false;
  Scenes() {
    world.log.echo = false;
    world.RegisterScene("MainMenu", [this](World& w) {
      Loader* loader = w.CreateObject("Menu")->AddComponent<Loader>();
      loader->target = "Level";
      loader->stillHere = &menuStillHereAfterAsking;
    });
    world.RegisterScene("Level", [](World& w) { w.CreateObject("Whale")->tag = "Car"; });
    world.RegisterPrefab("Prefabs/Music", [](World& w) {
      GameObject* m = w.CreateObject("Music");
      m->tag = "Music";
      w.CreateObject("Source", &m->transform());
      return m;
    });
    world.sceneLoaded.AddListener([this](const std::string& n) { loaded.push_back(n); });
  }
};

TEST_F(Scenes, LoadIsDeferredAndReplacesAllButPersistentObjects) {
  world.LoadSceneNow("MainMenu");
  EXPECT_EQ(world.sceneName(), "MainMenu");
  GameObject* music = world.Instantiate("Prefabs/Music");
  ASSERT_NE(music, nullptr);
  world.DontDestroyOnLoad(music);
  world.Frame(1.0 / 60.0);
  EXPECT_TRUE(menuStillHereAfterAsking);
  EXPECT_EQ(world.sceneName(), "Level");
  EXPECT_EQ(world.Find("Menu"), nullptr);
  EXPECT_NE(world.FindWithTag("Car"), nullptr);
  EXPECT_EQ(world.FindWithTag("Music"), music);
  EXPECT_NE(world.Find("Source"), nullptr);
  EXPECT_EQ(loaded, (std::vector<std::string>{"MainMenu", "Level"}));
}

TEST_F(Scenes, ASceneObjectsLoadListenerGoesWithItsSceneAPersistentObjectsStays) {
  world.LoadSceneNow("MainMenu");
  GameObject* music = world.Instantiate("Prefabs/Music");
  world.DontDestroyOnLoad(music);
  std::vector<std::string> heardByMusic, heardByMenu;
  world.sceneLoaded.AddListener(music, [&](const std::string& n) { heardByMusic.push_back(n); });
  world.sceneLoaded.AddListener(world.Find("Menu"),
                                [&](const std::string& n) { heardByMenu.push_back(n); });
  world.Frame(1.0 / 60.0);  // the menu's loader asks for the level
  world.LoadSceneNow("MainMenu");
  EXPECT_EQ(heardByMusic, (std::vector<std::string>{"Level", "MainMenu"}));
  EXPECT_TRUE(heardByMenu.empty());  // the menu was gone before the level was announced
  EXPECT_EQ(world.sceneLoaded.size(), 2u);
}

TEST_F(Scenes, UnknownScenesAndTemplatesAreLoggedAndIgnored) {
  world.LoadSceneNow("MainMenu");
  world.LoadScene("Nowhere");
  EXPECT_EQ(world.Instantiate("Prefabs/Nothing"), nullptr);
  EXPECT_TRUE(world.log.Contains("Nowhere"));
  EXPECT_TRUE(world.log.Contains("Prefabs/Nothing"));
  EXPECT_EQ(world.sceneName(), "MainMenu");
}

TEST_F(Scenes, InstantiatePlacesTheCopy) {
  GameObject* m = world.Instantiate("Prefabs/Music", {1, 2, 3}, Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(m->transform().position(), (Vector3{1, 2, 3}));
  EXPECT_NEAR(m->transform().eulerAngles().y, 90, 1e-3);
}

}  // namespace
