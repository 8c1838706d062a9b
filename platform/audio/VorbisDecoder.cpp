// The only file that compiles the Ogg Vorbis decoder (Debian ships it as a header with the
// implementation inside). Its own code is not held to our warning flags.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

#include <cstdlib>
#include <limits>

#include "platform/audio/internal/SoundDecoders.h"

bool DecodeVorbis(const std::vector<uint8_t>& bytes, DecodedSound& out, std::string& error) {
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "Ogg file too large";
    return false;
  }
  int channels = 0, frequency = 0;
  short* decoded = nullptr;
  int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels,
                                        &frequency, &decoded);
  if (frames < 0 || !decoded || frequency <= 0) {
    std::free(decoded);
    error = "bad Ogg Vorbis data";
    return false;
  }
  if (channels != 1 && channels != 2) {
    std::free(decoded);
    error = "unsupported Ogg channel count " + std::to_string(channels) + " (only 1 or 2)";
    return false;
  }
  out.channels = channels;
  out.frequency = frequency;
  out.samples.assign(decoded, decoded + static_cast<size_t>(frames) * channels);
  std::free(decoded);
  return true;
}
