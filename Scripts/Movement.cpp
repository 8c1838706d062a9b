/*
 * Moves its own object along its axes with the input every frame and, on the P key, saves a
 * numbered screenshot whose counter lives in the stored preferences, so numbering continues across
 * runs.
 */
#include "Scripts/Movement.h"

#include <string>

#include "GameState/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ScreenCapture.h"

void Movement::Update() {
  Input& input = world().Get<Input>();
  // Per frame, not per second, on purpose: a developer tool for nudging the view.
  transform().Translate(Vector3::forward() * speed * input.GetAxis("Vertical"));
  transform().Translate(Vector3::right() * speed * input.GetAxis("Horizontal"));

  if (!input.GetKeyDown("p")) return;
  Prefs& prefs = world().Get<Prefs>();
  // The stored value is the next number to use: with 7 stored, the file is Screenshot7.png and 8
  // is written back.
  int n = prefs.GetInt(PrefKeys::ImgNum, PrefKeys::ImgNumDefault);
  std::string fileName = "Screenshot" + std::to_string(n) + ".png";
  ScreenCapture::CaptureScreenshot(world(), fileName);
  world().log.Info(fileName);
  prefs.SetInt(PrefKeys::ImgNum, n + 1);
}
