#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A silent clip of `seconds` at 1000 frames per second (a frame of sound is a millisecond).
std::unique_ptr<AudioClip> Clip(const std::string& name, double seconds) {
  // The sample count sets the length: 0.5 s gives 500 samples at 1000 per second. The vector
  // starts out zeroed, which makes the clip silent.
  return AudioClip::FromSamples(name, std::vector<float>(static_cast<size_t>(seconds * 1000)), 1000,
                                1);
}

// The world must stay the first member: audio and object are initialised from it, and members are
// initialised in the order they are declared.
struct Sources : ::testing::Test {
  World world;
  AudioSystem& audio = world.Get<AudioSystem>();
  std::unique_ptr<AudioClip> music = Clip("music", 10);
  std::unique_ptr<AudioClip> half = Clip("half", 0.5);
  std::unique_ptr<AudioClip> click = Clip("click", 0.1);
  // The sources of a test all sit on this one object, so switching it off or destroying it reaches
  // them together.
  GameObject* object = world.CreateObject("Speaker");

  Sources() { world.log.echo = false; }
  AudioSource* Source(AudioClip* clip, bool playOnAwake = false) {
    AudioSource* s = nullptr;
    // The fields are set inside Build because components wake when it ends. With playOnAwake set,
    // the source is therefore already playing its clip when this returns.
    world.Build([&] {
      s = object->AddComponent<AudioSource>();
      s->clip = clip;
      s->playOnAwake = playOnAwake;
    });
    return s;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
};

TEST_F(Sources, OneShotsOverlapEachOtherAndLeaveTheOwnClipPlaying) {
  AudioSource* s = Source(music.get());
  s->Play();
  Frames(3);
  s->PlayOneShot(click.get());
  // Both clicks start between frames 3 and 4, so frames 4 to 9 are their six: one runs before the
  // first count, five after it.
  s->PlayOneShot(click.get(), 0.5f);
  Frames(1);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 4 * kFrame, 1e-5);
  EXPECT_EQ(s->oneShotCount(), 2u);

  Frames(5);  // the clicks (0.1 s) end after 6 frames; the music goes on
  EXPECT_EQ(s->oneShotCount(), 0u);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 9 * kFrame, 1e-5);
}

TEST_F(Sources, PlayRestartsFromTheStartAndLiftsAPause) {
  AudioSource* s = Source(music.get());
  s->Play();
  Frames(10);
  ASSERT_NEAR(s->time(), 10 * kFrame, 1e-5);
  s->PlayOneShot(click.get());
  // Play on a source that already plays puts its position back to 0 at once, without waiting for a
  // frame.
  s->Play();
  EXPECT_EQ(s->time(), 0);
  EXPECT_EQ(s->oneShotCount(), 1u);  // a restart does not cut the one-shots
  Frames(2);
  EXPECT_NEAR(s->time(), 2 * kFrame, 1e-5);

  s->Pause();
  // Play after Pause is not a resume: it clears the pause and starts at 0, where UnPause would go
  // on from 2 frames.
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
}

// Music still being made on another thread is handed to its source at once: the source counts
// as playing it and waits silent at the start, a one-shot of it is over at once, and once the
// samples come the clip plays from its start, with its length, and ends after it.
TEST_F(Sources, AClipMadeLaterPlaysFromItsStartOnceItsSamplesCome) {
  std::promise<std::vector<float>> samples;
  auto later = AudioClip::Later("song", samples.get_future(), 1000, 1);
  ASSERT_NE(later, nullptr);
  AudioSource* s = Source(later.get(), true);
  AudioSource* shots = Source(nullptr);
  shots->PlayOneShot(later.get());
  Frames(30);
  EXPECT_FALSE(later->made());
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
  EXPECT_EQ(shots->oneShotCount(), 0u);
  EXPECT_TRUE(audio.WasPlayed("song"));

  samples.set_value(std::vector<float>(500, 0.25f));  // half a second
  Frames(1);
  EXPECT_TRUE(later->made());
  EXPECT_EQ(later->samples(), 500);
  EXPECT_EQ(later->data().front(), 8192);
  EXPECT_NEAR(s->time(), kFrame, 1e-5);
  Frames(29);
  EXPECT_FALSE(s->isPlaying());

  EXPECT_EQ(AudioClip::Later("x", std::promise<std::vector<float>>().get_future(), 1000, 3),
            nullptr);
  auto waited = AudioClip::Later("y", std::async([] { return std::vector<float>(10); }), 1000, 1);
  waited->WaitUntilMade();
  EXPECT_EQ(waited->samples(), 10);
}

TEST_F(Sources, PauseHoldsEverythingWhereItIsAndUnPauseGoesOn) {
  AudioSource* s = Source(music.get());
  s->Play();
  s->PlayOneShot(click.get());
  Frames(2);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_NEAR(s->time(), 2 * kFrame, 1e-5);
  // Thirty frames are far more than the click's remaining four, so a one-shot that ran on during
  // the pause would be gone by the count below.
  Frames(30);
  EXPECT_NEAR(s->time(), 2 * kFrame, 1e-5);
  EXPECT_EQ(s->oneShotCount(), 1u);  // held, not ended

  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  Frames(4);  // the click had 4 frames left
  EXPECT_NEAR(s->time(), 6 * kFrame, 1e-5);
  EXPECT_EQ(s->oneShotCount(), 0u);

  // Stop rewinds to 0, whereas Pause kept the position.
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
  s->Pause();  // nothing plays: nothing to hold
  s->PlayOneShot(click.get());
  EXPECT_EQ(s->oneShotCount(), 1u);
}

TEST_F(Sources, ClipsEndAfterTheirLengthAtThePitchTheyPlayAtWhateverTheTimeScale) {
  struct Case {
    float pitch;
    bool loop;
    float timeScale;
    int framesPlaying;  // frames after which it still plays
  };
  // Each end is the length divided by pitch: at pitch 2, 0.5 s of sound takes 0.25 s or 15 frames,
  // so 14 is the last count at which it still plays.
  const Case cases[] = {
      {1, false, 1, 29},         // 0.5 s = 30 frames
      {2, false, 1, 14},         // twice as fast
      {0.5f, false, 1, 59},      // half as fast
      {1, false, 0.00005f, 29},  // the paused game's time scale does not slow sound
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " scale " << c.timeScale);
    world.time.timeScale = c.timeScale;
    AudioSource* s = Source(half.get());
    s->pitch = c.pitch;
    s->Play();
    Frames(c.framesPlaying);
    EXPECT_TRUE(s->isPlaying());
    // time() is the position in the clip, not the time elapsed, hence the factor of pitch: 14
    // frames at pitch 2 stand at about 0.467 s.
    EXPECT_NEAR(s->time(), c.framesPlaying * kFrame * c.pitch, 1e-5);
    // Reaching the length ends the clip in that same frame, and the position goes back to 0.
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
  }

  // The last case left the time scale near zero; it is put back before the loop is checked.
  world.time.timeScale = 1;
  AudioSource* looping = Source(half.get());
  looping->loop = true;
  looping->Play();
  Frames(40);
  EXPECT_TRUE(looping->isPlaying());
  // Forty frames are 0.667 s, so one round of 0.5 s is done and the second stands at 0.167 s.
  EXPECT_NEAR(looping->time(), 40 * kFrame - 0.5, 1e-5);
  looping->loop = false;  // the current round is the last
  // From 0.167 s to the end are 0.333 s, or 20 frames: it plays through 19 and ends on the
  // twentieth.
  Frames(19);
  EXPECT_TRUE(looping->isPlaying());
  Frames(1);
  EXPECT_FALSE(looping->isPlaying());
}

// Plays on the given frame from Update, as game code does.
struct PlaysInUpdate : Component {
  AudioSource* source = nullptr;
  AudioClip* shot = nullptr;
  int frame = 0;
  void Update() override {
    // The test for equality makes it play on one frame only. The first call of Frame has
    // frameCount 1.
    if (world().time.frameCount != frame) return;
    source->Play();
    source->PlayOneShot(shot);
  }
};

TEST_F(Sources, ASoundStartedDuringAFrameAdvancesFromTheNextOne) {
  AudioSource* s = Source(half.get());
  auto* player = object->AddComponent<PlaysInUpdate>();
  player->source = s;
  player->shot = click.get();
  player->frame = 1;
  Frames(1);
  EXPECT_TRUE(s->isPlaying());
  // The source began in the Update of frame 1, and that frame's time is not credited to it.
  EXPECT_EQ(s->time(), 0);
  Frames(6);  // the click lasts 6 frames counted from frame 2
  EXPECT_NEAR(s->time(), 6 * kFrame, 1e-5);
  EXPECT_EQ(s->oneShotCount(), 0u);
  // With the 6 frames before, this makes 30 since the start, the full 0.5 s of the clip.
  Frames(24);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(Sources, TheGlobalPauseHoldsEverySourceAndDropsOneShotsAskedForMeanwhile) {
  AudioSource* a = Source(music.get());
  AudioSource* b = Source(half.get());
  a->Play();
  a->PlayOneShot(click.get());
  Frames(2);
  audio.SetPaused(true);
  EXPECT_TRUE(audio.paused());
  // Play is accepted during the global pause: it is logged and the source waits at 0, to run once
  // the pause is lifted. A one-shot asked for now is lost.
  b->Play();                    // starts silent, held at 0
  b->PlayOneShot(click.get());  // logged, not kept
  Frames(120);
  EXPECT_TRUE(a->isPlaying());  // the global pause does not change isPlaying
  EXPECT_NEAR(a->time(), 2 * kFrame, 1e-5);
  EXPECT_EQ(a->oneShotCount(), 1u);
  EXPECT_EQ(b->time(), 0);
  EXPECT_EQ(b->oneShotCount(), 0u);
  // Two plays from each source, the dropped one-shot among them.
  EXPECT_EQ(audio.played().size(), 4u);

  audio.SetPaused(false);
  Frames(30);
  // The 120 paused frames leave no trace: 2 before and 30 after give 32.
  EXPECT_NEAR(a->time(), 32 * kFrame, 1e-5);
  EXPECT_EQ(a->oneShotCount(), 0u);
  EXPECT_FALSE(b->isPlaying());  // its 0.5 s have now passed
}

TEST_F(Sources, EveryPlayIsLoggedWithClipSourceTimeVolumeAndPitch) {
  AudioSource* s = Source(music.get());
  s->volume = 0.5f;
  s->pitch = 1.25f;
  Frames(6);
  s->Play();
  s->PlayOneShot(click.get(), 0.5f);
  s->mute = true;
  s->PlayOneShot(click.get());
  // An entry keeps the volume as it was at the call, so lifting the mute here leaves the entry
  // before it at 0.
  s->mute = false;
  s->volume = 3;  // heard at most at full volume
  s->PlayOneShot(click.get(), -1);

  const auto& played = audio.played();
  ASSERT_EQ(played.size(), 4u);
  EXPECT_EQ(played[0].clip, "music");
  EXPECT_EQ(played[0].source, "Speaker");
  EXPECT_NEAR(played[0].time, 6 * kFrame, 1e-9);
  EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(played[0].pitch, 1.25f);
  EXPECT_FALSE(played[0].oneShot);
  EXPECT_EQ(played[1].clip, "click");
  // The source's volume times the one-shot's own scale: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(played[1].volume, 0.25f);
  EXPECT_TRUE(played[1].oneShot);
  EXPECT_EQ(played[2].volume, 0);  // muted
  EXPECT_EQ(played[3].volume, 0);  // a negative scale is silence
  EXPECT_TRUE(audio.WasPlayed("click"));
  EXPECT_FALSE(audio.WasPlayed("half"));

  audio.ClearPlayed();
  EXPECT_FALSE(audio.WasPlayed("music"));
  // A null clip is neither played nor added to the play log. It leaves a line in the world's log,
  // and the second call adds no other.
  s->PlayOneShot(nullptr);
  s->PlayOneShot(nullptr);
  EXPECT_TRUE(audio.played().empty());
  EXPECT_EQ(world.log.lines().size(), 1u);  // one line for a source without a clip
}

TEST_F(Sources, AnInactiveSourceIsSilentAndPlaysOnAwakeEachTimeItIsEnabled) {
  AudioSource* ambience = Source(music.get(), true);
  EXPECT_TRUE(ambience->isPlaying());
  Frames(5);
  ambience->PlayOneShot(click.get());

  object->SetActive(false);  // the pause menu switches the ambience off
  EXPECT_FALSE(ambience->isPlaying());
  // A source counts with the system only while it is active and enabled; going inactive also drops
  // its one-shots.
  EXPECT_EQ(audio.sourceCount(), 0u);
  EXPECT_EQ(ambience->oneShotCount(), 0u);
  ambience->Play();
  ambience->PlayOneShot(click.get());
  EXPECT_FALSE(ambience->isPlaying());
  // The two are the automatic play on waking and the click before the object was switched off.
  EXPECT_EQ(audio.played().size(), 2u);  // ignored, not logged

  object->SetActive(true);  // ... and on again: the ambience starts over
  EXPECT_TRUE(ambience->isPlaying());
  EXPECT_EQ(ambience->time(), 0);
  ASSERT_EQ(audio.played().size(), 3u);

  ambience->SetEnabled(false);
  EXPECT_FALSE(ambience->isPlaying());
  // The flag is read at each enabling, so clearing it now keeps the source silent when it is
  // enabled again.
  ambience->playOnAwake = false;
  ambience->SetEnabled(true);
  EXPECT_FALSE(ambience->isPlaying());

  ambience->Play();
  ambience->clip = half.get();  // swapping the clip ends the old one's sound
  EXPECT_FALSE(ambience->isPlaying());
  // A frame runs with the other clip in place; putting the first one back afterwards does not
  // revive its sound.
  Frames(1);
  ambience->clip = music.get();
  EXPECT_FALSE(ambience->isPlaying());

  ambience->Play();
  EXPECT_EQ(audio.sourceCount(), 1u);
  world.Destroy(object);
  // Destruction waits for the end of a frame, so the source leaves the count only once frames have
  // run.
  Frames(2);
  EXPECT_EQ(audio.sourceCount(), 0u);
}

TEST_F(Sources, InstallingANewSystemStopsTheOldOnesSoundsAndSourcesMoveOver) {
  AudioSource* s = Source(music.get());
  s->Play();
  s->PlayOneShot(click.get());
  // From here the test asks `fresh`, since the fixture's `audio` still refers to the system that
  // was replaced. The source needs no new set-up to play through the new one.
  AudioSystem& fresh = world.Install(std::make_unique<AudioSystem>(world));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->oneShotCount(), 0u);
  s->Play();
  Frames(3);
  EXPECT_NEAR(s->time(), 3 * kFrame, 1e-5);
  EXPECT_TRUE(fresh.WasPlayed("music"));
}

TEST(AudioSystemVolume, IsClampedToTheUnitRange) {
  World world;
  AudioSystem& audio = world.Get<AudioSystem>();
  EXPECT_EQ(audio.volume(), 1);
  audio.SetVolume(0.3f);
  EXPECT_FLOAT_EQ(audio.volume(), 0.3f);
  // Values outside 0 to 1 are brought to the nearer end, not refused: 2 gives 1, and -1 gives 0.
  audio.SetVolume(2);
  EXPECT_EQ(audio.volume(), 1);
  audio.SetVolume(-1);
  EXPECT_EQ(audio.volume(), 0);
}

}  // namespace
