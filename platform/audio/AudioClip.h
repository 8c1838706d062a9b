// A sound in memory: interleaved 16-bit PCM samples, mono or stereo, at some sample rate.
// Clips are loaded from WAV (PCM, 8 or 16 bits) and Ogg Vorbis files, or built from samples that
// the game generates, now or on another thread (Later). They are immutable once made; whoever
// owns one (usually World::resources) keeps it alive as long as any AudioSource points at it.
//
// A sound the game makes in code need not sit in memory beside the sound device's copy: given
// the means to make its samples again, the clip lets them go once the device holds them, and
// makes them again if they are asked for once more (another device). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

class Log;

class AudioClip {
 public:
  // Decodes the file at `path`, telling WAV and Ogg Vorbis apart by their contents. The clip is
  // named after the file, without folder and extension. A missing, unreadable or unsupported
  // file gives one error line in `log` and nullptr.
  static std::unique_ptr<AudioClip> Load(const std::string& path, Log& log);
  // A clip of `samples` in [-1, 1] (values beyond are clipped), interleaved when `channels` is 2;
  // a trailing incomplete frame is dropped. nullptr unless channels is 1 or 2 and frequency > 0.
  static std::unique_ptr<AudioClip> FromSamples(std::string name, const std::vector<float>& samples,
                                                int frequency, int channels);
  // The same from samples already in 16-bit form (decoders and tests).
  static std::unique_ptr<AudioClip> FromPcm16(std::string name, std::vector<int16_t> samples,
                                              int frequency, int channels);
  // A clip whose samples are still being made (on another thread), to hand to sources at once so
  // that nobody waits for minutes of music: until they come it has none, and a source playing it
  // waits silent at its start and sounds from then on (a one-shot of it is over at once). The
  // samples are taken on the thread that asks made(). nullptr unless channels is 1 or 2 and
  // frequency > 0.
  static std::unique_ptr<AudioClip> Later(std::string name, std::future<std::vector<float>> samples,
                                          int frequency, int channels);

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // What the played-sounds log and automation call the clip.
  const std::string name;
  // 1 (mono) or 2 (stereo).
  const int channels;
  // Sample frames per second.
  const int frequency;

  // Whether the samples are there; takes them when they have just come, never waits. Only the
  // thread that plays the clip asks.
  bool made();
  // Waits for the samples (made() is then true).
  void WaitUntilMade();

  // Sample frames (one value per channel each); 0 until made.
  int samples() const { return frames_; }
  // Seconds of sound at pitch 1.
  double length() const { return static_cast<double>(samples()) / frequency; }
  // The interleaved samples, made again first if they were let go; valid until the next
  // ReleaseSamples.
  const std::vector<int16_t>& data() const;

  // `make` gives the same samples (in [-1, 1]) every time it runs.
  void SetMaker(std::function<std::vector<float>()> make) { maker_ = std::move(make); }
  // Lets the samples go if they can be made again (the sound device calls it once it has its
  // copy); a clip without a maker keeps them.
  void ReleaseSamples() const;
  // Whether the samples are in memory now (a clip still being made has none yet).
  bool samplesHeld() const { return !released_ && !data_.empty(); }
  // Expires when the clip is destroyed, so that a device caching per-clip buffers by address
  // notices a freed clip and a new one at the same address.
  std::weak_ptr<const void> lifetime() const { return alive_; }

 private:
  AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> data);

  // Mutable: a made clip's samples are only a copy of what its maker makes.
  mutable std::vector<int16_t> data_;
  int frames_ = 0;
  mutable bool released_ = false;
  std::function<std::vector<float>()> maker_;
  std::future<std::vector<float>> coming_;  // the samples of a clip made later, until taken
  std::shared_ptr<const char> alive_;
};
