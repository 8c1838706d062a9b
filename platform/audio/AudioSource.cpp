#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {
// Slack for comparing summed frame times with a clip's end: sums of 1/60 s are not exact.
constexpr double kEndSlack = 1e-6;

// Into [0, 1]; NaN is silence.
float Unit(float v) {
  return v > 0 ? (v < 1 ? v : 1) : 0;
}

// Moves `sound` on by `seconds`; false when a sound that does not loop has ended.
bool Step(double& position, double seconds, double length, bool looping) {
  position += seconds;
  if (position < length - kEndSlack) return true;
  if (!looping || length <= 0) return false;
  position = std::fmod(position, length);
  if (position > length - kEndSlack) position = 0;
  return true;
}
}  // namespace

AudioSource::~AudioSource() {
  if (system_) system_->Unregister(*this);
}

AudioSystem& AudioSource::System() {
  if (!system_) world().Get<AudioSystem>().Register(*this);
  return *system_;
}

void AudioSource::OnEnable() {
  System();
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (system_) system_->Unregister(*this);
}

AudioSource::Sound AudioSource::StartSound(AudioClip* sound, float volumeScale) {
  Sound s;
  s.clip = sound;
  s.volumeScale = volumeScale;
  s.startFrame = world().inFrame() ? world().time.frameCount : -1;
  s.id = System().NextId();
  return s;
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  own_ = StartSound(clip, 1);
  playing_ = true;
  paused_ = false;
  System().LogPlay(*this, *clip, heardVolume(), false);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  if (!oneShot) {
    if (!warnedNullClip_)
      world().log.Error("AudioSource on \"" + gameObject().name + "\": PlayOneShot without a clip");
    warnedNullClip_ = true;
    return;
  }
  float scale = volumeScale > 0 ? volumeScale : 0;  // NaN too
  AudioSystem& system = System();
  system.LogPlay(*this, *oneShot, Unit(heardVolume() * scale), true);
  // Deliberately dropped rather than held: a click or a bite belongs to its moment, and a pile
  // of them heard together when the pause ends would be wrong.
  if (paused_ || system.paused()) return;
  Sound s = StartSound(oneShot, scale);
  oneShots_.push_back(s);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  own_ = Sound{};
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
  paused_ = false;
}

bool AudioSource::ownSounding() const {
  return playing_ && own_.clip == clip;
}

bool AudioSource::isPlaying() const {
  return ownSounding() && !paused_;
}

float AudioSource::time() const {
  return ownSounding() ? static_cast<float>(own_.position) : 0.0f;
}

float AudioSource::heardVolume() const {
  return mute ? 0.0f : Unit(volume);
}

float AudioSource::heardPitch() const {
  return pitch > 0.01f ? pitch : 0.01f;  // NaN too
}

void AudioSource::Advance(double seconds, int frame) {
  if (paused_) return;
  if (playing_ && own_.clip != clip) {  // the clip was swapped under it
    playing_ = false;
    own_ = Sound{};
  }
  double step = seconds * heardPitch();
  // A clip still being made holds its source at the start until it comes.
  if (playing_ && own_.startFrame != frame && own_.clip->made() &&
      !Step(own_.position, step, own_.clip->length(), loop)) {
    playing_ = false;
    own_ = Sound{};
  }
  std::erase_if(oneShots_, [&](Sound& s) {
    return s.startFrame != frame && !Step(s.position, step, s.clip->length(), false);
  });
}

void AudioSource::Detach() {
  Stop();
  system_ = nullptr;
  registration_ = 0;
}
