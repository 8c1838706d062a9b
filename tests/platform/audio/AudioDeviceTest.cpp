#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// OpenAL Soft reads its output list once, when the library starts, so it is set before main:
// its "null" output mixes without a sound card, so the real device code runs here, silently.
const bool kNullOutput = setenv("ALSOFT_DRIVERS", "null", 1) == 0;

struct Device : ::testing::Test {
  World world;
  std::unique_ptr<AudioClip> tone = AudioClip::FromSamples(
      "tone", std::vector<float>(2 * 8000, 0.25f), 8000, 1);  // 2 s, long enough to keep playing
  std::unique_ptr<AudioClip> click =
      AudioClip::FromSamples("click", std::vector<float>(800), 8000, 1);

  Device() { world.log.echo = false; }
  AudioSource* Source() {
    auto* s = world.CreateObject("Speaker")->AddComponent<AudioSource>();
    s->clip = tone.get();
    return s;
  }
};

TEST_F(Device, ADeviceThatCannotBeOpenedLeavesTheGameRunningSilent) {
  AudioSystem& audio = world.Install(
      std::make_unique<AudioSystem>(world, AudioSystem::Device::OpenAL, "no such sound card"));
  EXPECT_EQ(audio.device(), AudioSystem::Device::Headless);
  EXPECT_TRUE(world.log.Contains("no audio device: running silent"));
  EXPECT_EQ(world.log.lines().size(), 1u);

  AudioSource* s = Source();
  s->Play();
  world.Frame(kFrame);
  EXPECT_TRUE(audio.WasPlayed("tone"));
  EXPECT_NEAR(s->time(), kFrame, 1e-6);
  EXPECT_EQ(audio.voicesPlaying(), 0);
}

// The app opens the device in the background, so that its first frame does not wait for the
// sound card: the frames before it is open keep their sounds' places, and it is heard (or the
// one line says it cannot be) from the first frame after it is.
TEST_F(Device, ADeviceOpenedInTheBackgroundIsTakenAtTheEndOfAFrame) {
  for (const char* name : {"no such sound card", ""}) {
    AudioSystem& audio = world.Install(
        std::make_unique<AudioSystem>(world, AudioSystem::Device::OpenAL, name, true));
    AudioSource* s = Source();
    s->loop = true;
    s->Play();
    int frames = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!world.log.Contains(name[0] ? "no audio device" : "audio device:") &&
           std::chrono::steady_clock::now() < deadline) {
      world.Frame(kFrame);
      ++frames;
      std::this_thread::yield();
    }
    SCOPED_TRACE(name);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), std::fmod(frames * kFrame, tone->length()), 1e-3);
    if (name[0] || audio.device() != AudioSystem::Device::OpenAL) {
      EXPECT_TRUE(world.log.Contains("no audio device: running silent"));
      continue;
    }
    world.Frame(kFrame);
    EXPECT_EQ(audio.voicesPlaying(), 1);
  }
}

struct NullOutput : Device {
  AudioSystem* audio = nullptr;
  void SetUp() override {
    audio = &world.Install(std::make_unique<AudioSystem>(world, AudioSystem::Device::OpenAL));
    if (!kNullOutput || audio->device() != AudioSystem::Device::OpenAL)
      GTEST_SKIP() << "OpenAL Soft's null output is not available";
  }
};

TEST_F(NullOutput, VoicesFollowPlayPauseOneShotsAndTheGlobalPause) {
  AudioSource* s = Source();
  s->Play();
  s->PlayOneShot(tone.get());
  world.Frame(kFrame);
  EXPECT_EQ(audio->voicesPlaying(), 2);

  audio->SetPaused(true);
  world.Frame(kFrame);
  EXPECT_EQ(audio->voicesPlaying(), 0);
  audio->SetPaused(false);
  world.Frame(kFrame);
  EXPECT_EQ(audio->voicesPlaying(), 2);

  s->Pause();
  world.Frame(kFrame);
  EXPECT_EQ(audio->voicesPlaying(), 0);
  s->UnPause();
  world.Frame(kFrame);
  EXPECT_EQ(audio->voicesPlaying(), 2);

  s->Stop();
  world.Frame(kFrame);
  EXPECT_EQ(audio->voicesPlaying(), 0);

  // More one-shots than voices: the newest ones are heard, the source's own voice is kept.
  s->Play();
  for (int i = 0; i < 20; ++i) s->PlayOneShot(tone.get());
  world.Frame(kFrame);
  EXPECT_EQ(s->oneShotCount(), 20u);
  EXPECT_EQ(audio->voicesPlaying(), 17);

  s->gameObject().SetActive(false);
  world.Frame(kFrame);
  EXPECT_EQ(audio->voicesPlaying(), 0);
}

// A sound the game makes is kept once: the device's copy. Another device makes it again, the same.
TEST_F(NullOutput, AMadeSoundIsLetGoOnceTheDeviceHasItAndMadeAgainForAnother) {
  int made = 0;
  auto make = [&made] {
    ++made;
    return std::vector<float>(2 * 8000, 0.25f);
  };
  tone->SetMaker(make);
  const std::vector<int16_t> samples = tone->data();
  AudioSource* s = Source();
  s->Play();
  world.Frame(kFrame);
  EXPECT_EQ(audio->voicesPlaying(), 1);
  EXPECT_FALSE(tone->samplesHeld());
  EXPECT_EQ(tone->samples(), 2 * 8000);
  EXPECT_EQ(made, 0);

  World other;
  other.log.echo = false;
  AudioSystem& second =
      other.Install(std::make_unique<AudioSystem>(other, AudioSystem::Device::OpenAL));
  ASSERT_EQ(second.device(), AudioSystem::Device::OpenAL);
  auto* again = other.CreateObject("Speaker")->AddComponent<AudioSource>();
  again->clip = tone.get();
  again->Play();
  other.Frame(kFrame);
  EXPECT_EQ(second.voicesPlaying(), 1);
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(tone->samplesHeld());
  EXPECT_EQ(tone->data(), samples);
}

}  // namespace
