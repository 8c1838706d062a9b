/*
 * Builds clips from files, from float or 16-bit samples, or from a future, and manages when their
 * samples are in memory. Load and FromSamples both end in FromPcm16, which checks the format and
 * drops an incomplete frame. A clip from Later starts empty, and made or WaitUntilMade fills it
 * once from the future. ReleaseSamples and data form a second cycle: the first frees the samples
 * of a clip that has a maker, the second runs the maker when they are wanted again.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <filesystem>

#include "platform/audio/internal/SoundDecoders.h"
#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"

// Divides by clipChannels unchecked, so the factories reject anything but 1 or 2 before they get
// here. frames_ reads data_ after the move into it, which relies on data_ being declared before
// frames_ in the class.
AudioClip::AudioClip(std::string clipName, int clipChannels, int clipFrequency,
                     std::vector<int16_t> data)
    : name(std::move(clipName)),
      channels(clipChannels),
      frequency(clipFrequency),
      data_(std::move(data)),
      frames_(static_cast<int>(data_.size() / clipChannels)),
      alive_(std::make_shared<const char>()) {}

std::unique_ptr<AudioClip> AudioClip::FromPcm16(std::string name, std::vector<int16_t> samples,
                                                int frequency, int channels) {
  if ((channels != 1 && channels != 2) || frequency <= 0) return nullptr;
  // Integer division drops the odd value: 7 stereo samples give 7 / 2 * 2 = 6, three whole frames.
  samples.resize(samples.size() / channels * channels);
  return std::unique_ptr<AudioClip>(
      new AudioClip(std::move(name), channels, frequency, std::move(samples)));
}

namespace {

std::vector<int16_t> Pcm16(const std::vector<float>& samples, int channels) {
  std::vector<int16_t> pcm(samples.size() / channels * channels);
  std::transform(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(pcm.size()),
                 pcm.begin(), [](float s) {
                   // clamp would let NaN through, and lround has no defined result for it.
                   if (!(s == s)) return int16_t{0};  // NaN is silence
                   // Scaling by 32767 keeps both ends within int16_t: 1 gives 32767, -1 gives
                   // -32767, and 0.5 gives 16383.5, rounded to 16384.
                   return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
                 });
  return pcm;
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name,
                                                  const std::vector<float>& samples, int frequency,
                                                  int channels) {
  if ((channels != 1 && channels != 2) || frequency <= 0) return nullptr;
  return FromPcm16(std::move(name), Pcm16(samples, channels), frequency, channels);
}

std::unique_ptr<AudioClip> AudioClip::Later(std::string name,
                                            std::future<std::vector<float>> samples, int frequency,
                                            int channels) {
  if ((channels != 1 && channels != 2) || frequency <= 0 || !samples.valid()) return nullptr;
  std::unique_ptr<AudioClip> clip(new AudioClip(std::move(name), channels, frequency, {}));
  clip->coming_ = std::move(samples);
  return clip;
}

bool AudioClip::made() {
  // An invalid future means there is nothing left to take: the clip was built with its samples, or
  // they were taken earlier.
  if (!coming_.valid()) return true;
  if (coming_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  WaitUntilMade();
  return true;
}

void AudioClip::WaitUntilMade() {
  if (!coming_.valid()) return;
  // get leaves coming_ invalid, which is what marks the clip as made, so the samples are converted
  // only once.
  data_ = Pcm16(coming_.get(), channels);
  frames_ = static_cast<int>(data_.size() / channels);
}

// frames_ is left alone by a release, so samples() and length() stay right while the data is gone
// and no caller has to trigger the maker for them.
const std::vector<int16_t>& AudioClip::data() const {
  if (released_) {
    released_ = false;
    data_ = Pcm16(maker_(), channels);
    // A maker that gives another length would have the device read past the end.
    data_.resize(static_cast<size_t>(frames_) * channels);
  }
  return data_;
}

void AudioClip::ReleaseSamples() const {
  // Empty data means the samples are still to come or were already let go; marking such a clip
  // released would make data() run the maker for nothing.
  if (!maker_ || data_.empty()) return;
  // Swapping with a temporary gives the memory back, where clear would keep the capacity.
  std::vector<int16_t>().swap(data_);
  released_ = true;
}

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path, Log& log) {
  auto fail = [&](const std::string& why) {
    log.Error("cannot load sound \"" + path + "\": " + why);
    return nullptr;
  };
  // Minutes of sound at CD quality; more is no sound of this game.
  constexpr size_t kMaxBytes = size_t{64} << 20;
  std::string file, reason;
  const RegularFile::Result read = RegularFile::Read(path, kMaxBytes, file, reason);
  if (read == RegularFile::Result::Missing) return fail("file not found");
  if (read != RegularFile::Result::Read) return fail(reason);
  const std::vector<uint8_t> bytes(file.begin(), file.end());

  DecodedSound sound;
  std::string error;
  bool ok = false;
  auto startsWith = [&](const char* tag) {
    // The size test comes first because equal reads four bytes whatever the file holds.
    return bytes.size() >= 4 && std::equal(tag, tag + 4, bytes.begin());
  };
  if (startsWith("RIFF"))
    ok = DecodeWav(bytes, sound, error);
  else if (startsWith("OggS"))
    ok = DecodeVorbis(bytes, sound, error);
  else
    error = "not a WAV or Ogg Vorbis file";
  if (!ok) return fail(error);

  std::string name = std::filesystem::path(path).stem().string();
  return FromPcm16(std::move(name), std::move(sound.samples), sound.frequency, sound.channels);
}
