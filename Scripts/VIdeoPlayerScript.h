// Plays a short clip of numbered pictures on the raw image of its object, over and over: the
// pictures `framePrefix`1.png … `framePrefix`N.png of the app's streaming-assets folder are read
// one after the other when the element is created (through the TextureLoader, so no frame ever
// waits for a file), and the clip runs regardless of how far loading has got; a picture that has
// not arrived shows as an empty slot. Between runs the child "Bg" (the cover) is shown.
//
// Timeline, from the element's first frame (R = `repeatAfterTime`, N pictures):
//   1.0 s run announced; 2.4 s cover hidden and picture 1 shown; picture k + 1 at 2.4 + 0.12 k;
//   T = 2.4 + 0.12 (N - 1) + 0.5 cover shown; T + R next run announced; T + R + 1.4 picture 1.
// Every step is timed from when the previous one was due, not from the frame that happened to
// show it, so the clip keeps its 0.12 s a picture at any frame rate (frames of 1/60 s would
// otherwise stretch each to 0.133 s).
//
// The instance whose object is named "FreeMode" also fades the screen's background: it sets the
// bool "FadeOut" of the Animator on "SceneBg" when a run is announced and clears it 2.8 s after
// the cover returns (when R < 2.8 the clear comes after the next run's set: the last one wins).
//
// `framePrefix` is a path inside the streaming-assets folder that begins with '/' (the
// pictures' names follow the folder's path directly). One that would lead out of the folder
// (no leading '/', or a ".." part) is refused with one log line and nothing is read. A picture
// that cannot be read is logged with the loader's error text and ends loading: it and the
// later ones stay empty, and the clip still takes the same time. So does the picture that would
// take the pictures kept past `frameMemoryLimit` bytes (decoded, 4 bytes a pixel), with one line
// naming the limit: twenty pictures at the loader's largest size would take gigabytes.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class RawImage;
class Texture2D;

class VIdeoPlayerScript : public Component {
 public:
  VIdeoPlayerScript();
  ~VIdeoPlayerScript() override;

  int numberOfFrames = 1;     // N, at least 1
  float repeatAfterTime = 2;  // seconds from the cover's return to the next run's announcement
  std::string framePrefix;    // "/FreeMode/frame" names /FreeMode/frame1.png …
  size_t frameMemoryLimit = size_t{128} << 20;  // bytes the decoded pictures may take together

  void Awake() override;
  void Start() override;

  // Whether a prefix names pictures inside the streaming-assets folder.
  static bool PrefixStaysInside(const std::string& prefix);

 private:
  Coroutine GetAnimationFrames();
  // Each sequence acts at the scaled time `at`.
  Coroutine StartVideo(double at);
  Coroutine PlayVideo(double at);
  Coroutine ShowText(double at);
  void SetFadeOut(bool value);

  std::vector<std::unique_ptr<Texture2D>> frameSprites;  // slot k holds picture k + 1
  int animFrameNum = 0;                                  // slot shown next
  RawImage* rawImage_ = nullptr;
  GameObject* cover_ = nullptr;  // the child "Bg"
};
