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

// Which of the sounds made ahead a screen takes together: the menus' few first, so that the
// first menu does not wait for the level's (its ambience alone is 24 seconds).
enum class Group { Menus, Level, Alone };

struct Row {
  Sound sound;
  const char* name;
  Samples (*synthesise)();
  Group group;  // the screens' sounds are made ahead together, the rest alone
};

constexpr Row kSounds[] = {
    {Sound::Click, "Click", SoundSynth::Click, Group::Menus},
    {Sound::TypeTick, "TypeTick", SoundSynth::TypeTick, Group::Menus},
    {Sound::DialogIn, "DialogIn", [] { return SoundSynth::Whoosh(true); }, Group::Menus},
    {Sound::DialogOut, "DialogOut", [] { return SoundSynth::Whoosh(false); }, Group::Menus},
    {Sound::Eat, "Eat", SoundSynth::Eat, Group::Level},
    {Sound::Coin, "Coin", SoundSynth::Coin, Group::Level},
    {Sound::Barrel, "Barrel", SoundSynth::Barrel, Group::Level},
    {Sound::WhaleSong, "WhaleSong", SoundSynth::WhaleSong, Group::Level},
    {Sound::Underwater, "Underwater_Audio", [] { return SoundSynth::OceanAmbience(); },
     Group::Level},
    {Sound::Fanfare, "Fanfare", SoundSynth::Fanfare, Group::Level},
    {Sound::StarChime, "StarChime", SoundSynth::StarChime, Group::Level},
    {Sound::FailJingle, "FailJingle", SoundSynth::FailJingle, Group::Level},
    // The music, minutes long, is made on a thread of its own (MusicAhead), so that the screens'
    // sounds are not held up behind it.
    {Sound::Music, "Music", SoundSynth::Music, Group::Alone},
};

constexpr bool InOrder() {
  if (std::size(kSounds) != static_cast<std::size_t>(Sound::Music) + 1) return false;
  for (std::size_t i = 0; i < std::size(kSounds); ++i)
    if (static_cast<std::size_t>(kSounds[i].sound) != i) return false;
  return true;
}
static_assert(InOrder(), "kSounds lists every sound once, in the order of the enum");

// The rows made ahead are the table's first, a group's side by side: a screen takes a run of
// them.
constexpr std::size_t kAhead = static_cast<std::size_t>(Sound::Music);
struct Run {
  std::size_t first, end;
};
constexpr Run RunOf(Group group) {
  std::size_t first = 0;
  while (first < kAhead && kSounds[first].group != group) ++first;
  std::size_t end = first;
  while (end < kAhead && kSounds[end].group == group) ++end;
  return {first, end};
}
constexpr bool GroupsInRuns() {
  for (std::size_t i = 0; i < std::size(kSounds); ++i) {
    if ((kSounds[i].group == Group::Alone) != (i >= kAhead)) return false;
    if (i > 0 && kSounds[i].group < kSounds[i - 1].group) return false;
  }
  return true;
}
static_assert(GroupsInRuns(), "kSounds lists the menus' sounds, the level's, then the rest");

// The screens' sounds being made, between SynthesiseSoundsAhead and the first SoundClip of each
// group.
struct SoundsAhead {
  BackgroundWork::Batch<Samples> samples;
  bool taken[2] = {false, false};  // by group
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
    res.Add(kMusicAhead, std::make_unique<MusicAhead>(MusicAhead{BackgroundWork::Start(
                             kMusicRow.synthesise, BackgroundWork::Priority::Spare)}));
  if (res.Get<SoundsAhead>("Content/SoundsAhead")) return;
  for (std::size_t r = 0; r < kAhead; ++r)
    if (res.Get<AudioClip>(kSounds[r].name)) return;  // made already
  res.Add("Content/SoundsAhead",
          std::make_unique<SoundsAhead>(SoundsAhead{
              BackgroundWork::Batch<Samples>(
                  kAhead, BackgroundWork::Lanes(1),
                  [](std::size_t i) { return kSounds[i].synthesise(); }, RunOf(Group::Menus).end),
              {false, false}}));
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
  const auto group = static_cast<std::size_t>(row.group);
  if (auto* ahead = res.Get<SoundsAhead>("Content/SoundsAhead");
      ahead && row.group != Group::Alone && !ahead->taken[group]) {
    ahead->taken[group] = true;
    const Run run = RunOf(row.group);
    std::vector<Samples> samples = ahead->samples.Take(run.first, run.end - run.first);
    for (std::size_t i = run.first; i < run.end; ++i)
      if (!res.Get<AudioClip>(kSounds[i].name)) Keep(res, kSounds[i], samples[i - run.first]);
    return res.Get<AudioClip>(row.name);
  }
  return Keep(res, row, row.synthesise());
}
