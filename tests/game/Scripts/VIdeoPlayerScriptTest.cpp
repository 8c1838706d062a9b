// The frame-sequence player against its timeline: every frame of a few cycles is compared with
// a model of the schedule (pictures, cover, the background's "FadeOut"), for several clip
// lengths, a missing picture, pictures past the memory limit and an element of another name; and
// prefixes that would read outside the streaming-assets folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Scripts/VIdeoPlayerScript.h"
#include "platform/render/Animator.h"
#include "platform/render/CaptureWriter.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/RawImage.h"
#include "tests/TempFolder.h"
#include "tests/game/GameFixture.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct State {
  int picture = 0;  // number of the picture on the raw image; 0 for none or an empty slot
  bool cover = true;
  bool fadeOut = false;
  bool operator==(const State&) const = default;
};

// The schedule written down for the clip: what is on screen at time t after the first frame.
struct Timeline {
  struct Event {
    double at;
    int picture = -1;  // -1: not a picture event
    int cover = -1;    // 0 hidden, 1 shown
    int fade = -1;
  };
  std::vector<Event> events;

  Timeline(int n, double r, int missingFrom, bool freeMode, double until) {
    for (double announce = 1.0; announce < until;) {
      if (freeMode) events.push_back({announce, -1, -1, 1});
      const double first = announce + 1.4;
      events.push_back({first, -1, 0, -1});
      for (int k = 1; k <= n; ++k)
        events.push_back({first + 0.12 * (k - 1), missingFrom && k >= missingFrom ? 0 : k});
      const double cover = first + 0.12 * (n - 1) + 0.5;
      events.push_back({cover, -1, 1, -1});
      if (freeMode) events.push_back({cover + 2.8, -1, -1, 0});
      announce = cover + r;
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.at < b.at; });
  }
  State At(double t) const {
    State s;
    for (const Event& e : events) {
      if (e.at > t) break;
      if (e.picture >= 0) s.picture = e.picture;
      if (e.cover >= 0) s.cover = e.cover == 1;
      if (e.fade >= 0) s.fadeOut = e.fade == 1;
    }
    return s;
  }
  // Whether an event falls within a frame of t, where a frame's rounding may put it either side.
  bool NearEvent(double t) const {
    for (const Event& e : events)
      if (std::fabs(e.at - t) < kFrame + 1e-6) return true;
    return false;
  }
};

struct FramePlayer : GameFixture {
  TempFolder folder{"streaming-assets"};
  std::string assets = folder.string();
  TextureLoader& loader = world.Get<TextureLoader>();
  GameObject *element = nullptr, *cover = nullptr;
  RawImage* raw = nullptr;
  Animator* background = nullptr;

  FramePlayer() {
    std::filesystem::create_directories(assets + "/clip");
    world.application.streamingAssetsPath = assets;
  }
  // Pictures 1..n of "/clip/frame", each 4 x 4 with its number in the red channel; `missing`
  // is left out.
  void Pictures(int n, int missing = 0) {
    CaptureWriter writer;
    for (int i = 1; i <= n; ++i)
      if (i != missing) Picture(writer, assets + "/clip/frame" + std::to_string(i) + ".png", i);
  }  // the writer finishes every picture before it goes
  static void Picture(CaptureWriter& writer, const std::string& path, int number) {
    std::vector<uint8_t> rgba(4 * 4 * 4, 255);
    for (size_t p = 0; p < rgba.size(); p += 4) rgba[p] = static_cast<uint8_t>(number * 10);
    ASSERT_TRUE(writer.Write(path, 4, 4, rgba));
  }
  void Build(const std::string& name, int n, float r, const std::string& prefix = "/clip/frame",
             size_t memoryLimit = 0) {
    world.Build([&] {
      background = Object("SceneBg")->AddComponent<Animator>();
      element = Panel(name, nullptr, {0, 0}, {320, 180});
      raw = element->AddComponent<RawImage>();
      cover = Panel("Bg", element, {0, 0}, {320, 180});
      auto* player = element->AddComponent<VIdeoPlayerScript>();
      player->numberOfFrames = n;
      player->repeatAfterTime = r;
      player->framePrefix = prefix;
      if (memoryLimit) player->frameMemoryLimit = memoryLimit;
    });
  }
  State Observe() const {
    State s;
    if (raw->texture)
      s.picture = static_cast<int>(std::lround(raw->texture->GetPixel(0, 0).r * 25.5f));
    s.cover = cover->activeSelf();
    s.fadeOut = background->GetBool("FadeOut");
    return s;
  }
  // The first frame (the element's Start), then `seconds` more; the worker is given time before
  // every frame so that when pictures arrive does not depend on the machine's speed.
  struct Sample {
    double t;
    State state;
  };
  std::vector<Sample> Run(double seconds) {
    loader.WaitForWorker();
    Frames(1);
    const double start = world.time.time;
    std::vector<Sample> samples;
    while (world.time.time - start < seconds) {
      loader.WaitForWorker();
      Frames(1);
      samples.push_back({world.time.time - start, Observe()});
    }
    return samples;
  }
  void ExpectTimeline(const std::vector<Sample>& samples, const Timeline& timeline) {
    size_t checked = 0;
    for (const Sample& s : samples) {
      if (timeline.NearEvent(s.t)) continue;
      ++checked;
      const State expected = timeline.At(s.t);
      if (!(s.state == expected)) {
        ADD_FAILURE() << "at " << s.t << " s: picture " << s.state.picture << " cover "
                      << s.state.cover << " fade " << s.state.fadeOut << ", expected picture "
                      << expected.picture << " cover " << expected.cover << " fade "
                      << expected.fadeOut;
        return;
      }
    }
    EXPECT_GT(checked, samples.size() / 2);
    // The cover goes in the very frame picture 1 comes (the last picture stayed behind it).
    for (size_t i = 1; i < samples.size(); ++i) {
      if (samples[i - 1].state.cover && !samples[i].state.cover) {
        EXPECT_EQ(samples[i].state.picture, 1) << samples[i].t;
      }
    }
  }
};

// A missing picture, and pictures past the memory they may take together (here three pictures
// of 4 x 4 fit), leave that one and the later ones empty.
TEST_F(FramePlayer, PlaysItsTimelineWhateverTheClipsLengthAndRest) {
  struct Case {
    int n;
    float r;
    int missing;
    bool overTheLimit;  // the pictures from `missing` on are there, but over the memory limit
  };
  for (Case c : {Case{1, 2, 0, false}, Case{10, 2, 0, false}, Case{10, 2, 3, false},
                 Case{4, 3.5f, 0, false}, Case{10, 2, 4, true}}) {
    SCOPED_TRACE("N " + std::to_string(c.n) + " R " + std::to_string(c.r) + " missing " +
                 std::to_string(c.missing) + (c.overTheLimit ? " over the limit" : ""));
    world.log.Clear();
    Pictures(c.n, c.overTheLimit ? 0 : c.missing);
    Build("FreeMode", c.n, c.r, "/clip/frame", c.overTheLimit ? 3 * 4 * 4 * 4 + 10 : 0);
    const double seconds = 20;
    ExpectTimeline(Run(seconds), Timeline(c.n, c.r, c.missing, true, seconds));
    if (c.overTheLimit) {
      ASSERT_EQ(world.log.lines().size(), 1u);
      EXPECT_EQ(world.log.lines()[0].text,
                "VIdeoPlayerScript on 'FreeMode': its pictures would take more than 202 bytes; "
                "pictures 4 to 10 are not loaded");
    } else if (c.missing) {
      // One line with the loader's reason; the pictures after it were never asked for.
      ASSERT_EQ(world.log.lines().size(), 1u);
      EXPECT_EQ(world.log.lines()[0].text, "'" + assets + "/clip/frame3.png' could not be read: " +
                                               "No such file or directory");
    } else {
      EXPECT_TRUE(world.log.lines().empty());
    }
    ClearScene();
    std::filesystem::remove_all(assets + "/clip");
    std::filesystem::create_directories(assets + "/clip");
  }
}

TEST_F(FramePlayer, OnlyTheFreeModeElementTouchesTheBackground) {
  Pictures(3);
  Build("CareerMode", 3, 1);
  const double seconds = 12;
  ExpectTimeline(Run(seconds), Timeline(3, 1, 0, false, seconds));
  EXPECT_FALSE(background->GetBool("FadeOut"));
}

TEST_F(FramePlayer, APrefixLeadingOutOfTheFolderIsRefusedAndNothingIsRead) {
  for (const char* prefix : {"../x", "/../x", "x", "/clip/../../x", "/.."}) {
    SCOPED_TRACE(prefix);
    world.log.Clear();
    Build("FreeMode", 2, 1, prefix);
    Frames(148);  // picture 1 is due at 2.4 s, the cover back at 3.02 s
    EXPECT_EQ(loader.pending(), 0u);
    ASSERT_EQ(world.log.lines().size(), 1u);
    EXPECT_NE(world.log.lines()[0].text.find("leads out of the streaming-assets folder"),
              std::string::npos);
    EXPECT_EQ(raw->texture, nullptr);
    EXPECT_FALSE(cover->activeSelf());  // the clip plays on, empty
    ClearScene();
  }
}

TEST_F(FramePlayer, AnAbsoluteLookingPrefixStillReadsInsideTheFolder) {
  // A picture outside the folder, named by a prefix that begins with '/': the prefix is read
  // as a path inside the folder, so the outside picture is never loaded.
  TempFolder outsideFolder{"outside"};
  const std::string outside = outsideFolder.string();
  {
    CaptureWriter writer;
    Picture(writer, outside + "/x1.png", 7);
  }
  Build("FreeMode", 1, 1, outside + "/x");
  Run(3);
  EXPECT_EQ(raw->texture, nullptr);
  ASSERT_EQ(world.log.lines().size(), 1u);
  EXPECT_EQ(world.log.lines()[0].text,
            "'" + assets + outside + "/x1.png' could not be read: No such file or directory");
}

}  // namespace
