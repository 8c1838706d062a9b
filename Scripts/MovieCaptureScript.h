// A capture aid: each press of the key "p" saves a single shot "Level<levelNum>-<count>.png"
// (count from 1), and with `takeShots` on a series "Video<num>.png" (num from 0) is saved about
// 24 times a second of game time, from the first frame `takeShots` is on until the scene is
// left; switching it off later does not stop the series, and a paused game (time scale 0)
// pauses it while single shots still work. Files go into the app's data folder and are written
// in the background so that the series keeps the frame rate; a new run of the scene starts the
// numbers again and overwrites earlier files. Headless, nothing is drawn: each name is formed
// and logged, and nothing is captured. It changes nothing in the game.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

class Image;
struct Sprite;

class MovieCaptureScript : public Component {
 public:
  std::vector<const Sprite*> sprites;  // declared for the scene; nothing uses it
  Image* spr = nullptr;                // declared for the scene; nothing uses it
  bool takeShots = false;              // switch for the series
  int levelNum = 1;                    // level number in the single shots' names

  void Update() override;

 private:
  Coroutine Capture();
  void Shoot(const std::string& fileName);

  [[maybe_unused]] float timer = 0;  // declared; nothing uses it
  int num = 0;                       // next shot of the series
  bool takingShots = false;          // the series has begun
  int count = 1;                     // next single shot
};
