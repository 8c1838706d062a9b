// Sound for the game: the listener's global pause and volume, a log of what was played, and the
// device that makes it heard. Reached with world.Get<AudioSystem>(), which gives the headless
// device; a window installs the OpenAL one with
//   world.Install(std::make_unique<AudioSystem>(world, AudioSystem::Device::OpenAL));
// before the first scene (installing a new one stops every sound of the old).
//
// What it promises:
// - The bookkeeping is the same with and without a device: which sources play, where they are in
//   their clips, when non-looping clips end. It runs at the end of every frame (Render), on the
//   frame's real seconds, so headless runs, tests and automation see exactly what a player
//   would hear, frame for frame.
// - The global pause holds every sound where it is. An own clip played during the pause is
//   logged at once but stays silent, and begins when the pause is lifted; a one-shot asked for
//   during the pause is logged and dropped (a click heard minutes late would be wrong).
// - Every play a source accepts (Play, PlayOneShot, a play on enable) is logged with its clip,
//   its source's object, the real time, the volume it starts at (0 for a muted source) and the
//   pitch, whatever the device and the pause. The log keeps at least the latest 10000 plays.
// - When the OpenAL device cannot be opened, one line says "no audio device: running silent"
//   and the game goes on with the headless bookkeeping.
// - A device opened in the background (the app's, so that the first frame does not wait for the
//   sound card) is heard from the first frame after it is open: the sounds of the frames before
//   were kept by the bookkeeping and go on from where they are.
// Main thread only.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Subsystem.h"

class AudioClip;
class AudioSource;
class Log;
class OpenAlDevice;
class World;

class AudioSystem : public Subsystem {
 public:
  enum class Device { Headless, OpenAL };

  struct PlayedSound {
    std::string clip;    // the clip's name
    std::string source;  // the name of the source's object
    double time;         // real seconds since the world started (Time::unscaledTime)
    float volume;        // source volume × one-shot scale in [0, 1] at the start; 0 when muted
    float pitch;
    bool oneShot;
  };

  // Headless: bookkeeping only, no sound.
  explicit AudioSystem(World& world);
  // With Device::OpenAL, opens `deviceName` ("" for the system's default output) and falls back
  // to headless, with one log line, when it cannot; `inBackground` opens it on another thread and
  // takes it at the end of the first frame it is open by.
  AudioSystem(World& world, Device device, const std::string& deviceName = "",
              bool inBackground = false);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The device actually in use (headless while one opens in the background).
  Device device() const;

  // The global audio pause: every source holds where it is until it is lifted.
  void SetPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  // The listener's volume in [0, 1], over every source.
  void SetVolume(float volume);
  float volume() const { return volume_; }

  // Plays so far, oldest first; the reference stays valid until the next play or ClearPlayed.
  const std::vector<PlayedSound>& played() const { return played_; }
  // True when a clip of that name is in the log.
  bool WasPlayed(const std::string& clipName) const;
  void ClearPlayed() { played_.clear(); }

  // Sources that are enabled on active objects (each is advanced every frame).
  size_t sourceCount() const { return sources_.size(); }
  // Voices the device is sounding right now (0 headless); for tests and diagnostics.
  int voicesPlaying() const;

  // Advances every playing source and hands the state to the device.
  void Render() override;

 private:
  friend class AudioSource;
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  uint64_t NextId() { return ++lastId_; }
  void LogPlay(const AudioSource& source, const AudioClip& clip, float volume, bool oneShot);
  struct Opened {
    std::unique_ptr<OpenAlDevice> device;
    std::string error;
  };
  static Opened Open(const std::string& deviceName, Log& log);
  // Takes the device that was opened (or the reason it was not), with its log line.
  void Use(Opened opened);

  World& world_;
  std::unique_ptr<OpenAlDevice> device_;
  std::future<Opened> opening_;  // a device being opened in the background
  std::vector<AudioSource*> sources_;
  std::vector<PlayedSound> played_;
  uint64_t lastId_ = 0;
  float volume_ = 1;
  bool paused_ = false;
};
