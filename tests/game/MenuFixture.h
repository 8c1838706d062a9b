// Scene tests of the menus: the ads' scene fixture (the real coordinator template with its
// stand-in networks, on a fresh data folder) whose world also knows every scene name of the
// game (each an empty scene, so that a screen's load can be seen by name) and the music
// template; both templates are counted as they are made.
#pragma once

#include <string>
#include <vector>

#include "tests/game/AdsGameFixture.h"

struct MenuFixture : AdsScene {
  int musicMade = 0, adsMade = 0;

  MenuFixture() {
    for (const char* name : {"MainMenu", "ModeSelectionScene", "SelectionScene", "LevelSelection",
                             "Level", "LoadingScene"})
      world.RegisterScene(name, [](World&) {});
    world.RegisterPrefab("Prefabs/Music", [this](World& w) {
      ++musicMade;
      GameObject* o = w.CreateObject("Music(Clone)");
      o->tag = "Music";
      AudioClip* tune = w.resources.Get<AudioClip>("Tune");
      if (!tune)
        tune = w.resources.Add(
            "Tune", AudioClip::FromSamples("Tune", std::vector<float>(16000, 0.0f), 8000, 1));
      auto* s = o->AddComponent<AudioSource>();
      s->clip = tune;
      s->loop = true;
      return o;
    });
    world.RegisterPrefab("Prefabs/AdsManager", [this](World& w) {
      ++adsMade;
      return BuildAdsManagerTemplate(w);
    });
  }

  // The persistent coordinator, as the main menu makes it when no screen has yet, with its
  // networks' first ads loaded.
  AdsManager* Ads() {
    if (GameObject* o = world.Find("AdsManager")) return o->GetComponent<AdsManager>();
    Make();
    return ads;
  }
  AudioSource* Music() {
    GameObject* m = world.FindWithTag("Music");
    return m ? m->GetComponent<AudioSource>() : nullptr;
  }
  // Runs frames until the scene loaded by the end of a frame is `name`; false after `seconds`.
  bool LoadsWithin(const std::string& name, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) {
      Frames(1);
      if (world.sceneName() == name) return true;
    }
    return false;
  }
};
