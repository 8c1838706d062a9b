// The sound card, through OpenAL Soft. The audio system describes every frame what should sound
// (each source's own clip and each one-shot, with gain, pitch, looping and whether it runs), and
// the device makes its voices follow: new sounds start, changed ones are adjusted, and whatever
// was not named in the frame is stopped and its voice freed.
//
// Each source that has played gets one voice of its own; one-shots share a pool of 16 voices, and a
// one-shot that finds them all busy takes the one that started longest ago. A clip is uploaded
// once, the first time it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class AudioClip;
class Log;

class OpenAlDevice {
 public:
  struct Voice {
    const AudioClip* clip = nullptr;  // null: nothing plays
    uint64_t soundId = 0;             // a new id means a new start of the sound
    double position = 0;              // seconds into the clip, used when the sound starts
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool running = false;  // false: held where it is (paused)
  };

  // Opens `deviceName` ("" for the default output); nullptr with the reason in `error`. May run
  // on another thread; `log` is kept for the lines of later frames, which come from the thread
  // that plays.
  static std::unique_ptr<OpenAlDevice> Open(const std::string& deviceName, Log& log,
                                            std::string& error);
  // The output's name, as OpenAL gives it.
  const std::string& name() const;
  ~OpenAlDevice();
  OpenAlDevice(const OpenAlDevice&) = delete;
  OpenAlDevice& operator=(const OpenAlDevice&) = delete;

  // Starts the description of a frame; `listenerGain` is the global volume.
  void BeginFrame(float listenerGain);
  // The own clip of the source registered as `sourceId`.
  void Own(uint64_t sourceId, const Voice& voice);
  // A one-shot, known by its soundId.
  void OneShot(const Voice& voice);
  // Stops and frees everything not named since BeginFrame.
  void EndFrame();

  // Voices that OpenAL reports as playing (not paused, not ended).
  int voicesPlaying() const;

  static constexpr int kOneShotVoices = 16;

 private:
  struct Impl;
  explicit OpenAlDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};
