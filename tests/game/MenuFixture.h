// Scene tests of the menus: a GameFixture whose world knows every scene name of the game (each
// an empty scene, so that a screen's load can be seen by name) and the two object templates the
// main menu creates, the ad coordinator and the music, counted as they are made.
#pragma once

#include <string>
#include <vector>

#include "AdsScripts/AdsManager.h"
#include "GameFixture.h"

struct MenuFixture : GameFixture {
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
      GameObject* o = w.CreateObject("AdsManager(Clone)");
      o->AddComponent<AdsManager>();
      return o;
    });
  }

  // The persistent coordinator, as a screen finds it (made here when no screen has yet).
  AdsManager* Ads() {
    GameObject* o = world.Find("AdsManager");
    if (!o) {
      o = world.Instantiate("Prefabs/AdsManager");
      world.DontDestroyOnLoad(o);
      o->name = "AdsManager";
    }
    return o->GetComponent<AdsManager>();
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
