/*
 * Runs two independent jobs over one vector of picture slots: a loader coroutine fills the slots
 * in order, and a chain of timed coroutines shows them. StartVideo starts PlayVideo, which starts
 * ShowText, which starts StartVideo again, each passing on a due time. Awake must size the vector
 * before Start tests it, because an empty one means there is nothing to play.
 */
#include "Scripts/VIdeoPlayerScript.h"

#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/RawImage.h"

namespace {
// "128 MB", or the bytes of a limit below a megabyte.
std::string Megabytes(size_t bytes) {
  constexpr size_t kMiB = size_t{1} << 20;
  return bytes >= kMiB ? std::to_string(bytes / kMiB) + " MB" : std::to_string(bytes) + " bytes";
}

// A wait that ends on the first frame at or after the scaled time `at`.
WaitForSeconds Until(const World& world, double at) {
  return WaitForSeconds(at - world.time.time);
}
}  // namespace

// Defined here, where Texture2D is a complete type: the unique_ptr slots need that to delete their
// pictures, and the header only declares the class.
VIdeoPlayerScript::VIdeoPlayerScript() = default;
VIdeoPlayerScript::~VIdeoPlayerScript() = default;

bool VIdeoPlayerScript::PrefixStaysInside(const std::string& prefix) {
  if (prefix.empty() || prefix[0] != '/') return false;
  // Compares whole parts between slashes: "/a/../b" is refused at its second part, while "/a..b"
  // passes.
  for (size_t start = 1; start <= prefix.size();) {
    size_t end = prefix.find('/', start);
    if (end == std::string::npos) end = prefix.size();
    if (prefix.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

void VIdeoPlayerScript::Awake() {
  rawImage_ = GetComponent<RawImage>();
  if (Transform* bg = transform().Find("Bg")) cover_ = &bg->gameObject();
  if (numberOfFrames < 1) {
    world().log.Error("VIdeoPlayerScript on '" + gameObject().name +
                      "': numberOfFrames must be at least 1; nothing is played");
    return;
  }
  frameSprites.resize(static_cast<size_t>(numberOfFrames));
  StartCoroutine(GetAnimationFrames());
}

void VIdeoPlayerScript::Start() {
  if (!frameSprites.empty()) StartCoroutine(StartVideo(world().time.time + 1));
}

Coroutine VIdeoPlayerScript::GetAnimationFrames() {
  if (!PrefixStaysInside(framePrefix)) {
    world().log.Error("VIdeoPlayerScript on '" + gameObject().name + "': frame prefix '" +
                      framePrefix + "' leads out of the streaming-assets folder; nothing is read");
    co_return;
  }
  TextureLoader& loader = world().Get<TextureLoader>();
  const std::string base = world().application.streamingAssetsPath + framePrefix;
  size_t kept = 0;
  for (size_t i = 0; i < frameSprites.size(); ++i) {
    auto request = loader.Get(base + std::to_string(i + 1) + ".png");
    while (!request->isDone()) co_await NextFrame();
    if (!request->error().empty()) {
      world().log.Error(request->error());
      co_return;
    }
    std::unique_ptr<Texture2D> picture = request->TakeTexture();
    const size_t bytes = static_cast<size_t>(picture->width()) * picture->height() * 4;
    // Each addition to kept has passed this test, so the unsigned subtraction cannot wrap as long
    // as the limit is not lowered during loading. With 128 MB, 32 pictures of 1024 by 1024 fit and
    // the 33rd ends loading.
    if (bytes > frameMemoryLimit - kept) {
      world().log.Error("VIdeoPlayerScript on '" + gameObject().name +
                        "': its pictures would take more than " + Megabytes(frameMemoryLimit) +
                        "; pictures " + std::to_string(i + 1) + " to " +
                        std::to_string(frameSprites.size()) + " are not loaded");
      co_return;
    }
    kept += bytes;
    frameSprites[i] = std::move(picture);
  }
}

Coroutine VIdeoPlayerScript::StartVideo(double at) {
  co_await Until(world(), at);
  SetFadeOut(true);
  StartCoroutine(PlayVideo(at + 1.4));
}

Coroutine VIdeoPlayerScript::PlayVideo(double at) {
  for (;;) {
    co_await Until(world(), at);
    if (animFrameNum == 0 && cover_) cover_->SetActive(false);
    if (rawImage_) rawImage_->texture = frameSprites[static_cast<size_t>(animFrameNum)].get();
    if (animFrameNum + 1 < static_cast<int>(frameSprites.size())) {
      ++animFrameNum;
      // With three pictures and the first due at 2.4, the others are due at 2.52 and 2.64 and the
      // cover at 3.14.
      at += 0.12;
      continue;
    }
    StartCoroutine(ShowText(at + 0.5));
    // Back to slot 0 for the next run, whose first step relies on that value to hide the cover.
    animFrameNum = 0;
    co_return;
  }
}

Coroutine VIdeoPlayerScript::ShowText(double at) {
  co_await Until(world(), at);
  if (cover_) cover_->SetActive(true);
  // Started before the wait below, so the 2.8 s do not delay the next run; with a repeat time of 2
  // it is announced 0.8 s before FadeOut is cleared.
  StartCoroutine(StartVideo(at + repeatAfterTime));
  co_await Until(world(), at + 2.8);
  SetFadeOut(false);
}

void VIdeoPlayerScript::SetFadeOut(bool value) {
  if (gameObject().name != "FreeMode") return;
  if (GameObject* bg = world().Find("SceneBg"))
    if (auto* animator = bg->GetComponent<Animator>()) animator->SetBool("FadeOut", value);
}
