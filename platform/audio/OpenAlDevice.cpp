#include "platform/audio/internal/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace {

// What one AL source is doing, as far as we asked it to.
struct Channel {
  ALuint source = 0;
  uint64_t soundId = 0;  // the sound whose buffer is attached; 0 for none
  // Stays false for a sound whose clip gave no buffer, while soundId is still set, so Drive does
  // not look the buffer up again every frame.
  bool loaded = false;   // a buffer is attached
  bool running = false;  // we asked it to play and have not paused it since
};

}  // namespace

struct OpenAlDevice::Impl {
  Log& log;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;

  struct Buffer {
    ALuint id = 0;
    // Tells whether the clip that filled this buffer is still alive, since the map key is only an
    // address and can be reused by another clip.
    std::weak_ptr<const void> clip;
  };
  std::unordered_map<const AudioClip*, Buffer> buffers;

  struct Own {
    Channel channel;
    bool seen = false;
  };
  std::unordered_map<uint64_t, Own> own;  // by source registration

  struct Slot {
    Channel channel;
    bool busy = false;
    uint64_t started = 0;  // start order, for taking the oldest when all are busy
  };
  std::vector<Slot> pool;
  struct Shot {
    int slot = -1;  // -1: its voice was taken by a newer one-shot
    bool seen = false;
  };
  std::unordered_map<uint64_t, Shot> shots;  // by sound id
  uint64_t starts = 0;
  bool warnedNoSource = false;

  explicit Impl(Log& l) : log(l) {}
  std::string name;  // the output's, as OpenAL names it

  ALuint NewSource() {
    // Clears any older error, so that the check below speaks only of alGenSources.
    alGetError();
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) {
      if (!warnedNoSource) log.Error("audio: out of OpenAL sources; some sounds are silent");
      warnedNoSource = true;
      return 0;
    }
    // Sounds are not placed in space: heard as they are, wherever the source is.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0, 0, 0);
    alSourcef(s, AL_ROLLOFF_FACTOR, 0);
    return s;
  }

  ALuint BufferFor(const AudioClip& clip) {
    auto it = buffers.find(&clip);
    if (it != buffers.end()) {
      std::weak_ptr<const void> life = clip.lifetime();
      bool same = !it->second.clip.owner_before(life) && !life.owner_before(it->second.clip);
      if (same && !it->second.clip.expired()) return it->second.id;
      alDeleteBuffers(1, &it->second.id);  // left by a freed clip at the same address
      buffers.erase(it);
    }
    if (clip.data().empty()) return 0;
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    ALenum format = clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(id, format, clip.data().data(),
                 static_cast<ALsizei>(clip.data().size() * sizeof(int16_t)), clip.frequency);
    if (alGetError() != AL_NO_ERROR) {
      log.Error("audio: cannot upload the clip \"" + clip.name + "\"; it is silent");
      alDeleteBuffers(1, &id);
      id = 0;
    } else {
      clip.ReleaseSamples();  // OpenAL keeps a copy of its own
    }
    buffers[&clip] = Buffer{id, clip.lifetime()};
    return id;
  }

  // OpenAL refuses to change the buffer of a playing or paused source, so the stop has to come
  // first.
  void Unload(Channel& c) {
    alSourceStop(c.source);
    alSourcei(c.source, AL_BUFFER, 0);
    c.soundId = 0;
    c.loaded = false;
    c.running = false;
  }

  void Drive(Channel& c, const Voice& v) {
    if (c.source == 0) return;
    // A restart of the same clip also lands here because it carries a new id. Unload clears
    // running, so a sound that should run is started by the code below, and one that begins paused
    // waits at its offset.
    if (v.soundId != c.soundId) {
      Unload(c);
      c.soundId = v.soundId;
      ALuint buffer = v.clip ? BufferFor(*v.clip) : 0;
      if (buffer != 0) {
        alSourcei(c.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourceRewind(c.source);  // AL_INITIAL, so that the offset applies when it plays
        if (v.position > 0) alSourcef(c.source, AL_SEC_OFFSET, static_cast<float>(v.position));
        c.loaded = true;
      }
    }
    if (!c.loaded) return;
    alSourcef(c.source, AL_GAIN, v.gain);
    alSourcef(c.source, AL_PITCH, v.pitch);
    alSourcei(c.source, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    // Only a change between running and held reaches OpenAL; a steady sound is not told to play
    // again, which would restart it from the beginning.
    if (v.running == c.running) return;
    c.running = v.running;
    if (!v.running) {
      alSourcePause(c.source);
      return;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(c.source, AL_SOURCE_STATE, &state);
    // A sound the card finished a moment before our bookkeeping did must not start over.
    if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(c.source);
  }

  void ReleaseSlot(int slot) {
    Unload(pool[slot].channel);
    pool[slot].busy = false;
  }

  // Returns a free slot, or empties the busy one with the lowest start number: with all busy and
  // starts 7, 5 and 9, index 1 is taken. Returns -1 only when the pool is empty.
  int TakeSlot() {
    int oldest = -1;
    for (int i = 0; i < static_cast<int>(pool.size()); ++i) {
      if (!pool[i].busy) return i;
      if (oldest < 0 || pool[i].started < pool[oldest].started) oldest = i;
    }
    if (oldest >= 0) {
      // The losing one-shot keeps its entry with slot -1, so later frames find it known and it
      // does not take a voice back.
      for (auto& [id, shot] : shots)
        if (shot.slot == oldest) shot.slot = -1;
      ReleaseSlot(oldest);
    }
    return oldest;
  }
};

OpenAlDevice::OpenAlDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(const std::string& deviceName, Log& log,
                                                 std::string& error) {
  auto impl = std::make_unique<Impl>(log);
  impl->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (!impl->device) {
    error = deviceName.empty() ? "OpenAL cannot open the default output"
                               : "OpenAL cannot open \"" + deviceName + "\"";
    return nullptr;
  }
  // No effects: voices without auxiliary sends are smaller (OpenAL Soft makes 256 of them).
  const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
  impl->context = alcCreateContext(impl->device, attributes);
  if (!impl->context || !alcMakeContextCurrent(impl->context)) {
    if (impl->context) alcDestroyContext(impl->context);
    alcCloseDevice(impl->device);
    error = "OpenAL cannot create a context";
    return nullptr;
  }
  for (int i = 0; i < kOneShotVoices; ++i) {
    ALuint s = impl->NewSource();
    if (s == 0) break;
    impl->pool.push_back(Impl::Slot{Channel{s}});
  }
  const ALCchar* name = alcGetString(impl->device, ALC_DEVICE_SPECIFIER);
  impl->name = name ? name : "OpenAL";
  return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(impl)));
}

const std::string& OpenAlDevice::name() const {
  return impl_->name;
}

OpenAlDevice::~OpenAlDevice() {
  Impl& m = *impl_;
  // The deletions below act on the current context, which may be another device's. Sources go
  // before buffers, because OpenAL does not delete a buffer that is still attached to a source.
  alcMakeContextCurrent(m.context);
  for (auto& [id, own] : m.own)
    if (own.channel.source) alDeleteSources(1, &own.channel.source);
  for (Impl::Slot& slot : m.pool) alDeleteSources(1, &slot.channel.source);
  for (auto& [clip, buffer] : m.buffers)
    if (buffer.id) alDeleteBuffers(1, &buffer.id);
  // The context must not be current when it is destroyed, and it must be gone before its device is
  // closed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(m.context);
  alcCloseDevice(m.device);
}

void OpenAlDevice::BeginFrame(float listenerGain) {
  // Another world (tests) may have made its own context current meanwhile.
  alcMakeContextCurrent(impl_->context);
  alListenerf(AL_GAIN, listenerGain);
}

void OpenAlDevice::Own(uint64_t sourceId, const Voice& voice) {
  auto it = impl_->own.find(sourceId);
  if (it == impl_->own.end()) {
    if (!voice.clip) return;  // a source takes an OpenAL source only once it has played
    it = impl_->own.emplace(sourceId, Impl::Own{}).first;
    // When no source is to be had this stays 0. The entry is kept, so Drive skips it and no new
    // attempt is made for this registration.
    it->second.channel.source = impl_->NewSource();
  }
  it->second.seen = true;
  impl_->Drive(it->second.channel, voice);
}

void OpenAlDevice::OneShot(const Voice& voice) {
  Impl& m = *impl_;
  // The entry is new only in the sound's first frame; a slot is sought then and not again. It
  // starts with slot -1, so TakeSlot cannot mistake it for the one-shot being replaced.
  auto [it, added] = m.shots.try_emplace(voice.soundId);
  it->second.seen = true;
  if (added) {
    it->second.slot = m.TakeSlot();
    if (it->second.slot >= 0) {
      m.pool[it->second.slot].busy = true;
      m.pool[it->second.slot].started = ++m.starts;
    }
  }
  if (it->second.slot >= 0) m.Drive(m.pool[it->second.slot].channel, voice);
}

void OpenAlDevice::EndFrame() {
  Impl& m = *impl_;
  // Clearing the mark here prepares the next frame: an entry must be named again in each frame to
  // survive.
  for (auto it = m.own.begin(); it != m.own.end();) {
    if (it->second.seen) {
      it->second.seen = false;
      ++it;
      continue;
    }
    if (it->second.channel.source) {
      alSourceStop(it->second.channel.source);
      alDeleteSources(1, &it->second.channel.source);
    }
    it = m.own.erase(it);
  }
  for (auto it = m.shots.begin(); it != m.shots.end();) {
    if (it->second.seen) {
      it->second.seen = false;
      ++it;
      continue;
    }
    // A one-shot that lost its voice has nothing to release; its former slot now serves another
    // sound.
    if (it->second.slot >= 0) m.ReleaseSlot(it->second.slot);
    it = m.shots.erase(it);
  }
}

int OpenAlDevice::voicesPlaying() const {
  // This can be called outside a frame, when another context may be current.
  alcMakeContextCurrent(impl_->context);
  int playing = 0;
  auto count = [&](ALuint source) {
    ALint state = AL_STOPPED;
    if (source) alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) ++playing;
  };
  for (auto& [id, own] : impl_->own) count(own.channel.source);
  for (const Impl::Slot& slot : impl_->pool) count(slot.channel.source);
  return playing;
}
