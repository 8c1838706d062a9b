/*
 * Polls once per frame and lets two independent sources of file names, the key press and an
 * endless coroutine, share one background capture call.
 */
#include "Scripts/MovieCaptureScript.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/ScreenCapture.h"

void MovieCaptureScript::Update() {
  // takingShots is never cleared, so switching takeShots off and on again starts no second
  // coroutine.
  if (takeShots && !takingShots) {
    takingShots = true;
    StartCoroutine(Capture());
  }
  if (world().Get<Input>().GetKeyDown("p")) {
    const std::string name =
        "Level" + std::to_string(levelNum) + "-" + std::to_string(count) + ".png";
    world().log.Info(name);
    Shoot(name);
    ++count;
  }
}

Coroutine MovieCaptureScript::Capture() {
  for (;;) {
    co_await WaitForSeconds(0.04166);
    Shoot("Video" + std::to_string(num) + ".png");
    ++num;
  }
}

void MovieCaptureScript::Shoot(const std::string& fileName) {
  ScreenCapture::CaptureScreenshot(world(), fileName, ScreenCapture::Write::InBackground);
}
