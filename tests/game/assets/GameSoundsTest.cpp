#include "assets/GameSounds.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(early->name, late->name);
    EXPECT_EQ(early->data(), late->data()) << early->name;
    EXPECT_GT(early->samples(), 0) << early->name;
    EXPECT_EQ(SoundClip(ahead, s), early);
    EXPECT_EQ(SoundClip(asked, s), late);
  }
  EXPECT_EQ(SoundClip(asked, Sound::Underwater)->name, "Underwater_Audio");
  EXPECT_EQ(ahead.resources.Get<AudioClip>("StarChime"), SoundClip(ahead, Sound::StarChime));
}
