/*
 * Exercises the sound manager against the logged plays, the state of its audio sources and the two
 * stored switches, where 0 means on and 1 off. Build makes a screen with one source and the toggle
 * buttons, and the music comes from a prefab that the manager instantiates itself. That music
 * object outlives its screen, so several tests chain Build, NextScene and Build to see whether the
 * next screen reuses, stops or resumes it. Music finds it by tag, which works across scenes.
 */
#include "GameState/PrefKeys.h"
#include "Scripts/Sfx.h"
#include "platform/render/Texture2D.h"
#include "tests/game/GameFixture.h"

namespace {

// A menu screen with the sound manager: its source, the two toggle buttons with their four
// looks, and the music template.
struct SoundManager : GameFixture {
  Sfx* sfx = nullptr;
  AudioSource* source = nullptr;
  Image *sfxImage = nullptr, *mfxImage = nullptr;
  Sprite sfxOn, sfxOff, mfxOn, mfxOff;
  // Counts prefab instantiations; it must stay at 1 however many screens with music follow each
  // other.
  int musicMade = 0;

  SoundManager() {
    world.RegisterPrefab("Prefabs/Music", [this](World& w) {
      ++musicMade;
      GameObject* o = w.CreateObject("Music(Clone)");
      o->tag = "Music";
      // 16000 silent samples at 8000 per second make a tune of 2 s, long enough not to wrap round
      // within the position check.
      AudioClip* tune = w.resources.Add(
          "Tune", AudioClip::FromSamples("Tune", std::vector<float>(16000, 0.0f), 8000, 1));
      Source(o, tune)->loop = true;
      return o;
    });
  }
  void Build(bool playBgMusic = true) {
    world.Build([&] {
      GameObject* screen = Object("Screen");
      source = Source(screen);
      sfxImage = Panel("SfxButton", nullptr, {-100, 0}, {80, 80})->GetComponent<Image>();
      mfxImage = Panel("MfxButton", nullptr, {100, 0}, {80, 80})->GetComponent<Image>();
      sfxImage->sprite = &sfxOn;
      mfxImage->sprite = &mfxOn;
      sfx = screen->AddComponent<Sfx>();
      sfx->sfxBtn = sfxImage;
      sfx->mfxBtn = mfxImage;
      sfx->sfxEnabled = &sfxOn;
      sfx->sfxDisabled = &sfxOff;
      sfx->mfxEnabled = &mfxOn;
      sfx->mfxDisabled = &mfxOff;
      sfx->buttonSound = Clip("Click");
      sfx->playBgMusic = playBgMusic;
    });
    Frames(1);
  }
  AudioSource* Music() {
    GameObject* m = world.FindWithTag("Music");
    return m ? m->GetComponent<AudioSource>() : nullptr;
  }
  // Every play operation once, then frames for the delayed one.
  void PlayEverything() {
    sfx->PlayButtonSound();
    sfx->PlayButtonSound("Play");
    sfx->PlaySoundEffect(Clip("Pop"));
    sfx->PlaySoundEffect("Reward", Clip("Pop"));
    sfx->PlaySound(Clip("Jingle"));
    // The float argument picks the overload with a delay; passing true instead, as tests below do,
    // asks for a looping effect on a source of its own.
    sfx->PlaySoundEffect(Clip("Later"), 0.2f);
    sfx->PlaySoundEffectFade(Clip("Swell"), 0, 1, 0.5f, false);
    // 0.3 s outlasts the 0.2 s delay, so Later has been logged by the time the counts are read.
    Seconds(0.3);
  }
};

TEST_F(SoundManager, EffectsPlayOnlyWhileTheSwitchReadsZero) {
  struct Case {
    int stored;
    bool heard;
  };
  for (Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
    SCOPED_TRACE(c.stored);
    ClearScene();
    world.Get<AudioSystem>().ClearPlayed();
    prefs.SetInt(PrefKeys::Sfx, c.stored);
    Build();
    PlayEverything();
    // Two calls each ask for the click and for Pop, hence 2 * n below; the other clips are asked
    // for once.
    const int n = c.heard ? 1 : 0;
    EXPECT_EQ(PlayCount("Click"), 2 * n);
    EXPECT_EQ(PlayCount("Pop"), 2 * n);
    EXPECT_EQ(PlayCount("Jingle"), n);
    EXPECT_EQ(PlayCount("Later"), n);
    EXPECT_EQ(PlayCount("Swell"), n);
    // A looping effect gets its own source either way, silent and bare when effects are off.
    AudioSource* added = sfx->PlaySoundEffect(Clip("Engine"), true);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added, source);
    EXPECT_EQ(added->isPlaying(), c.heard);
    EXPECT_EQ(added->loop, c.heard);
    EXPECT_EQ(added->clip, c.heard ? Clip("Engine") : nullptr);
    // Only a stored 1 shows the off look; 2 keeps the scene's on look.
    EXPECT_EQ(sfxImage->sprite, c.stored == 1 ? &sfxOff : &sfxOn);
  }
}

TEST_F(SoundManager, ADelayedEffectSoundsEvenIfEffectsWentOffMeanwhile) {
  Build();
  sfx->PlaySoundEffect(Clip("Later"), 0.5f);
  // Switched off after the request but before the sound is due: the switch is read when the effect
  // is asked for, not when the delay ends. Silence at 0.4 s and a play by 0.6 s bracket the 0.5 s
  // delay.
  prefs.SetInt(PrefKeys::Sfx, 1);
  Seconds(0.4);
  EXPECT_EQ(PlayCount("Later"), 0);
  Seconds(0.2);
  EXPECT_EQ(PlayCount("Later"), 1);
}

TEST_F(SoundManager, TheEffectsToggleClicksOnlyWhenSwitchingOnAndAnOddValueBecomesOff) {
  prefs.SetInt(PrefKeys::Sfx, 2);
  Build();
  sfx->SfxClicked();
  // The toggle tests for 0 rather than swapping two values, so 2 becomes 1 and the next press
  // gives 0.
  EXPECT_EQ(prefs.GetInt(PrefKeys::Sfx, 0), 1);
  EXPECT_EQ(sfxImage->sprite, &sfxOff);
  EXPECT_EQ(PlayCount("Click"), 0);
  sfx->SfxClicked();
  EXPECT_EQ(prefs.GetInt(PrefKeys::Sfx, 0), 0);
  EXPECT_EQ(sfxImage->sprite, &sfxOn);
  Frames(1);
  EXPECT_EQ(PlayCount("Click"), 1);
  sfx->SfxClicked();
  EXPECT_EQ(PlayCount("Click"), 1);
}

TEST_F(SoundManager, MusicIsMadeOncePersistentAndFollowsItsSwitch) {
  Build();
  ASSERT_NE(Music(), nullptr);
  EXPECT_EQ(musicMade, 1);
  GameObject* music = world.FindWithTag("Music");
  EXPECT_EQ(music->name, "Music");
  EXPECT_TRUE(music->persistent());
  EXPECT_TRUE(Music()->isPlaying());
  Seconds(0.05);
  // Music restarted by the next screen would begin at 0 again, so a later position shows that it
  // was left running.
  const float position = Music()->time();  // the tune is 2 s long

  // The next screen finds the same music and lets it play on.
  NextScene();
  Build();
  EXPECT_EQ(musicMade, 1);
  EXPECT_GT(Music()->time(), position);

  sfx->MfxClicked();
  EXPECT_EQ(prefs.GetInt(PrefKeys::Mfx, 0), 1);
  EXPECT_EQ(mfxImage->sprite, &mfxOff);
  EXPECT_FALSE(Music()->isPlaying());
  sfx->MfxClicked();
  EXPECT_EQ(prefs.GetInt(PrefKeys::Mfx, 0), 0);
  EXPECT_EQ(mfxImage->sprite, &mfxOn);
  EXPECT_TRUE(Music()->isPlaying());
  EXPECT_EQ(PlayCount("Click"), 0);  // the music toggle never clicks
}

TEST_F(SoundManager, WithMusicOffTheMusicIsStillMadeSoThatTheToggleCanPlayIt) {
  prefs.SetInt(PrefKeys::Mfx, 1);
  Build();
  ASSERT_NE(Music(), nullptr);
  EXPECT_FALSE(Music()->isPlaying());
  EXPECT_EQ(mfxImage->sprite, &mfxOff);
  sfx->MfxClicked();
  EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(SoundManager, AScreenWithoutMusicStopsItAndTheNextScreenWithMusicPlaysItAgain) {
  Build();
  NextScene();
  // Stops the surviving music without touching the stored switch, which is why it can start again
  // on a later screen.
  Build(false);
  EXPECT_FALSE(Music()->isPlaying());
  EXPECT_EQ(prefs.GetInt(PrefKeys::Mfx, 0), 0);
  sfx->MfxClicked();  // no music source here: only the switch and the look change
  EXPECT_EQ(prefs.GetInt(PrefKeys::Mfx, 0), 1);
  EXPECT_EQ(mfxImage->sprite, &mfxOff);
  // Puts the switch back to 0; left at 1, it would keep the next screen from playing the music.
  sfx->MfxClicked();
  NextScene();
  Build(true);
  EXPECT_TRUE(Music()->isPlaying());
  EXPECT_EQ(musicMade, 1);
}

TEST_F(SoundManager, FadingOutDipsTheSourceAndLeavesItPlayingAtFullVolume) {
  Build();
  sfx->PlaySoundEffect(Clip("Engine"), true);  // another source on the object, untouched
  source->clip = Clip("Hum");
  source->loop = true;
  source->Play();
  sfx->FadeOutSoundEffect();
  // Caught halfway through the dip; by 0.2 s the volume is back at 1 and the source has not been
  // stopped.
  Seconds(0.1);
  EXPECT_GT(source->volume, 0);
  EXPECT_LT(source->volume, 1);
  Seconds(0.1);
  EXPECT_FLOAT_EQ(source->volume, 1);
  EXPECT_TRUE(source->isPlaying());

  sfx->PlaySoundEffectFade(Clip("Swell"), 0.2f, 0.8f, 0.3f, true);
  EXPECT_FLOAT_EQ(source->volume, 0.2f);
  // Waits beyond the 0.3 s fade from 0.2 to 0.8, so the volume read next is the settled one.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(source->volume, 0.8f);  // stays at the end value
  EXPECT_EQ(source->clip, Clip("Swell"));

  sfx->StopAllSoundEffect();
  // Covers both the screen's own source and the one added for Engine.
  for (AudioSource* s : source->gameObject().GetComponents<AudioSource>())
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
