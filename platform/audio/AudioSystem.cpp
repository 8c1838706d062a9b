/*
 * Keeps the list of registered sources, logs their plays and, once per frame in Render, moves them
 * on and describes them to the device if there is one. The device is opened in the constructor or
 * through a future that Render picks up later; both ways end in Use, which stores it and writes
 * the log line. Sources add and remove themselves through Register and Unregister, and hold a
 * pointer back to the system that the destructor has to clear.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <chrono>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/internal/OpenAlDevice.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {
// The log is cut when it reaches twice this: a play that finds 20000 entries drops the oldest
// 10000 and leaves 10001 with its own.
constexpr size_t kKeptPlays = 10000;
}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world) {}

AudioSystem::AudioSystem(World& world, Device device, const std::string& deviceName,
                         bool inBackground)
    : world_(world) {
  if (device != Device::OpenAL) return;
  Log& log = world.log;  // kept by the device for its later lines, written on this thread
  if (inBackground)
    // At the caller's priority: the device's mixing thread, started as it opens, inherits it.
    opening_ = BackgroundWork::Start([deviceName, &log] { return Open(deviceName, log); },
                                     BackgroundWork::Priority::Caller);
  else
    Use(Open(deviceName, log));
}

AudioSystem::~AudioSystem() {
  // get blocks until the opening ends, so the background task is finished with the log reference
  // before the system goes.
  if (opening_.valid()) Use(opening_.get());  // its line is not lost in a run that ends first
  // Detach clears the source's pointer without calling Unregister, so sources_ does not change
  // during the loop and a source destroyed later does not reach into a dead system.
  for (AudioSource* source : sources_) source->Detach();
}

// Static because it may run on another thread: it touches no member and hands the error back for
// Use to log.
AudioSystem::Opened AudioSystem::Open(const std::string& deviceName, Log& log) {
  Opened opened;
  opened.device = OpenAlDevice::Open(deviceName, log, opened.error);
  return opened;
}

void AudioSystem::Use(Opened opened) {
  device_ = std::move(opened.device);
  if (device_)
    world_.log.Info("audio device: " + device_->name());
  else
    world_.log.Error("no audio device: running silent (" + opened.error + ")");
}

AudioSystem::Device AudioSystem::device() const {
  return device_ ? Device::OpenAL : Device::Headless;
}

void AudioSystem::SetVolume(float volume) {
  volume_ = volume > 0 ? (volume < 1 ? volume : 1) : 0;  // NaN is silence
}

bool AudioSystem::WasPlayed(const std::string& clipName) const {
  return std::any_of(played_.begin(), played_.end(),
                     [&](const PlayedSound& p) { return p.clip == clipName; });
}

int AudioSystem::voicesPlaying() const {
  return device_ ? device_->voicesPlaying() : 0;
}

void AudioSystem::Register(AudioSource& source) {
  source.system_ = this;
  // A fresh id each time, from the counter that also numbers sounds, so a source enabled again is
  // not taken by the device for its earlier registration.
  source.registration_ = NextId();
  sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  std::erase(sources_, &source);
  source.system_ = nullptr;
  source.registration_ = 0;
}

void AudioSystem::LogPlay(const AudioSource& source, const AudioClip& clip, float volume,
                          bool oneShot) {
  // Trimmed in halves so that a long session pays for the copy rarely.
  if (played_.size() >= 2 * kKeptPlays)
    played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(kKeptPlays));
  played_.push_back({clip.name, source.gameObject().name, world_.time.unscaledTime, volume,
                     source.heardPitch(), oneShot});
}

// The order matters: a device that has just opened is taken first, then positions advance, then
// the device gets the new state, so it is heard in this same frame. During a global pause the
// positions stand still, yet the voices are still sent, marked as not running.
void AudioSystem::Render() {
  // Not ready: still opening. Deferred (no thread could be had): opened here, now.
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) != std::future_status::timeout)
    Use(opening_.get());
  if (!paused_) {
    double seconds = world_.time.unscaledDeltaTime;
    int frame = world_.time.frameCount;
    for (AudioSource* source : sources_) source->Advance(seconds, frame);
  }
  if (!device_) return;

  device_->BeginFrame(volume_);
  for (AudioSource* source : sources_) {
    OpenAlDevice::Voice voice;
    voice.gain = source->heardVolume();
    voice.pitch = source->heardPitch();
    voice.running = !paused_ && !source->paused_;
    OpenAlDevice::Voice own = voice;
    // made also takes samples that have just arrived. Until then the voice goes out without a
    // clip.
    if (source->ownSounding() && source->own_.clip->made()) {
      own.clip = source->own_.clip;
      own.soundId = source->own_.id;
      own.position = source->own_.position;
      own.loop = source->loop;
    }
    device_->Own(source->registration_, own);
    for (const AudioSource::Sound& s : source->oneShots_) {
      OpenAlDevice::Voice shot = voice;
      shot.clip = s.clip;
      shot.soundId = s.id;
      shot.position = s.position;
      // PlayOneShot has already raised a negative or NaN scale to 0, so only the top needs a
      // limit: 0.5 times 3 is 1.5 and becomes 1.
      shot.gain = std::min(1.0f, voice.gain * s.volumeScale);
      device_->OneShot(shot);
    }
  }
  device_->EndFrame();
}
