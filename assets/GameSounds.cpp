#include "assets/GameSounds.h"

#include <cstddef>
#include <future>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "assets/SoundSynth.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/World.h"

namespace {

using Samples = std::vector<float>;

struct Row {
  Sound sound;
  const char* name;
  Samples (*synthesise)();
  bool ahead;  // one of the screens' sounds, made ahead
};

constexpr Row kSounds[] = {
    {Sound::Click, "Click", SoundSynth::Click, true},
    {Sound::TypeTick, "TypeTick", SoundSynth::TypeTick, true},
    {Sound::DialogIn, "DialogIn", [] { return SoundSynth::Whoosh(true); }, true},
    {Sound::DialogOut, "DialogOut", [] { return SoundSynth::Whoosh(false); }, true},
    {Sound::Eat, "Eat", SoundSynth::Eat, true},
    {Sound::Coin, "Coin", SoundSynth::Coin, true},
    {Sound::Barrel, "Barrel", SoundSynth::Barrel, true},
    {Sound::WhaleSong, "WhaleSong", SoundSynth::WhaleSong, true},
    {Sound::Underwater, "Underwater_Audio", [] { return SoundSynth::OceanAmbience(); }, true},
    {Sound::Fanfare, "Fanfare", SoundSynth::Fanfare, true},
    {Sound::StarChime, "StarChime", SoundSynth::StarChime, true},
    {Sound::FailJingle, "FailJingle", SoundSynth::FailJingle, true},
    // The music, minutes long, is made on a thread of its own (MusicAhead), so that the screens'
    // sounds are not held up behind it.
    {Sound::Music, "Music", SoundSynth::Music, false},
};

constexpr bool InOrder() {
  if (std::size(kSounds) != static_cast<std::size_t>(Sound::Music) + 1) return false;
  for (std::size_t i = 0; i < std::size(kSounds); ++i)
    if (static_cast<std::size_t>(kSounds[i].sound) != i) return false;
  return true;
}
static_assert(InOrder(), "kSounds lists every sound once, in the order of the enum");

std::vector<std::size_t> AheadRows() {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < std::size(kSounds); ++i)
    if (kSounds[i].ahead) rows.push_back(i);
  return rows;
}

// The screens' sounds being made, between SynthesiseSoundsAhead and the first SoundClip.
struct SoundsAhead {
  BackgroundWork::Batch<Samples> samples;
  bool taken = false;
};

// The music being made, between SynthesiseSoundsAhead and its first SoundClip.
struct MusicAhead {
  std::future<Samples> samples;
};

constexpr const char* kMusicAhead = "Content/MusicAhead";
constexpr const Row& kMusicRow = kSounds[static_cast<std::size_t>(Sound::Music)];

// The clip, able to make its samples again (the sound device has its own copy).
AudioClip* Keep(Resources& res, const Row& row, std::unique_ptr<AudioClip> clip) {
  clip->SetMaker(row.synthesise);
  return res.Add(row.name, std::move(clip));
}
AudioClip* Keep(Resources& res, const Row& row, const Samples& samples) {
  return Keep(res, row, AudioClip::FromSamples(row.name, samples, SoundSynth::kSampleRate, 1));
}

}  // namespace

void SynthesiseSoundsAhead(World& world) {
  Resources& res = world.resources;
  if (!res.Get<MusicAhead>(kMusicAhead) && !res.Get<AudioClip>(kMusicRow.name))
    res.Add(kMusicAhead,
            std::make_unique<MusicAhead>(MusicAhead{BackgroundWork::Start(kMusicRow.synthesise)}));
  if (res.Get<SoundsAhead>("Content/SoundsAhead")) return;
  const std::vector<std::size_t> rows = AheadRows();
  for (std::size_t r : rows)
    if (res.Get<AudioClip>(kSounds[r].name)) return;  // made already
  res.Add("Content/SoundsAhead",
          std::make_unique<SoundsAhead>(
              SoundsAhead{BackgroundWork::Batch<Samples>(
                              rows.size(), BackgroundWork::Lanes(1),
                              [rows](std::size_t i) { return kSounds[rows[i]].synthesise(); }),
                          false}));
}

AudioClip* SoundClip(World& world, Sound sound) {
  Resources& res = world.resources;
  const Row& row = kSounds[static_cast<std::size_t>(sound)];
  if (AudioClip* made = res.Get<AudioClip>(row.name)) return made;
  // The music that is still being made is handed out as it is: it sounds once it is done, and
  // the menu that asks for it first does not wait for it.
  if (auto* music = res.Get<MusicAhead>(kMusicAhead); music && sound == Sound::Music)
    return Keep(res, row,
                AudioClip::Later(row.name, std::move(music->samples), SoundSynth::kSampleRate, 1));
  if (auto* ahead = res.Get<SoundsAhead>("Content/SoundsAhead");
      ahead && !ahead->taken && row.ahead) {
    ahead->taken = true;
    std::vector<Samples> samples = ahead->samples.Take();
    const std::vector<std::size_t> rows = AheadRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (!res.Get<AudioClip>(kSounds[rows[i]].name)) Keep(res, kSounds[rows[i]], samples[i]);
    return res.Get<AudioClip>(row.name);
  }
  return Keep(res, row, row.synthesise());
}
