#include "assets/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/World.h"

// Each sound is made once per run and kept under its name, so that a scene that loads again
// does not make it again; made ahead on a background thread, each is the same sound as made when
// first asked for, whichever is asked for first.
TEST(GameSounds, MadeOnceAndTheSameWhetherMadeAheadOrNot) {
  World ahead(1), asked(1);
  SynthesiseSoundsAhead(ahead);
  for (Sound s : {Sound::Fanfare, Sound::Click, Sound::Underwater, Sound::Music}) {
    AudioClip* early = SoundClip(ahead, s);
    AudioClip* late = SoundClip(asked, s);
    ASSERT_NE(early, nullptr);
    ASSERT_NE(late, nullptr);
    early->WaitUntilMade();  // the music still being made comes at once, without its samples
    EXPECT_EQ(early->name, late->name);
    EXPECT_EQ(early->data(), late->data()) << early->name;
    EXPECT_GT(early->samples(), 0) << early->name;
    EXPECT_EQ(SoundClip(ahead, s), early);
    EXPECT_EQ(SoundClip(asked, s), late);
  }
  EXPECT_EQ(SoundClip(asked, Sound::Underwater)->name, "Underwater_Audio");
  EXPECT_EQ(ahead.resources.Get<AudioClip>("StarChime"), SoundClip(ahead, Sound::StarChime));

  // A menu's first sound brings the menus' others, not the level's, which stay with the
  // background thread until a level asks for one of them.
  World menu(1);
  SynthesiseSoundsAhead(menu);
  ASSERT_NE(SoundClip(menu, Sound::Click), nullptr);
  EXPECT_NE(menu.resources.Get<AudioClip>("DialogOut"), nullptr);
  EXPECT_EQ(menu.resources.Get<AudioClip>("Eat"), nullptr);
  EXPECT_EQ(SoundClip(menu, Sound::Eat)->data(), SoundClip(asked, Sound::Eat)->data());
  EXPECT_NE(menu.resources.Get<AudioClip>("FailJingle"), nullptr);
}

namespace {

// The largest step between neighbouring samples in [from, to).
int LargestStep(const std::vector<int16_t>& s, size_t from, size_t to) {
  int most = 0;
  for (size_t i = from + 1; i < to; ++i) most = std::max(most, std::abs(s[i] - s[i - 1]));
  return most;
}

// How different the sound is from itself `shift` samples later, as the RMS of the difference
// over the RMS of the sound (about 1.4 for unrelated halves, 0 for a repeat); every 7th sample.
double SelfDifference(const std::vector<int16_t>& s, size_t shift) {
  double diff = 0, level = 0;
  for (size_t i = 0; i + shift < s.size(); i += 7) {
    const double a = s[i], b = s[i + shift];
    diff += (a - b) * (a - b);
    level += a * a;
  }
  return level > 0 ? std::sqrt(diff / level) : 0;
}

}  // namespace

// The menus' music and the level's ambience are long enough not to tire: the music plays 90 s
// and more before it comes round, and no stretch of it comes back whole any sooner (shifted by
// any whole number of seconds, it differs from itself); the ambience plays 20 s and more. Each
// loops without a click: the step from its last sample to its first is no bigger than the steps
// either side of the seam.
TEST(GameSounds, MusicAndAmbienceAreLongAndLoopWithoutASeam) {
  World world(1);
  SynthesiseSoundsAhead(world);
  struct Case {
    Sound sound;
    double leastSeconds;
  };
  for (const Case& c : {Case{Sound::Music, 90}, Case{Sound::Underwater, 20}}) {
    AudioClip* clip = SoundClip(world, c.sound);
    ASSERT_NE(clip, nullptr);
    clip->WaitUntilMade();
    SCOPED_TRACE(clip->name);
    EXPECT_GE(clip->length(), c.leastSeconds);
    const std::vector<int16_t>& s = clip->data();
    const size_t n = s.size(), near = 200;
    const int seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, std::max(LargestStep(s, n - near, n), LargestStep(s, 0, near)));
    if (c.sound != Sound::Music) continue;
    const size_t second = static_cast<size_t>(clip->frequency);
    for (size_t shift = second; shift + second < n; shift += second)
      ASSERT_GT(SelfDifference(s, shift), 0.3) << "repeats after " << shift / second << " s";
  }
}
