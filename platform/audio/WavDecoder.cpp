#include <algorithm>
#include <cstddef>

#include "platform/audio/internal/SoundDecoders.h"

namespace {

uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(U16(b, at)) | (static_cast<uint32_t>(U16(b, at + 2)) << 16);
}
bool Tag(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

bool DecodeWav(const std::vector<uint8_t>& bytes, DecodedSound& out, std::string& error) {
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
    error = "not a WAV file";
    return false;
  }
  bool haveFormat = false;
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t frequency = 0;
  size_t dataAt = 0, dataSize = 0;
  bool haveData = false;
  // The RIFF size field is often wrong in files written by tools; the chunks are walked instead,
  // and a data chunk cut short by the end of the file keeps the samples that are there.
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    uint32_t size = U32(bytes, at + 4);
    size_t body = at + 8;
    size_t available = std::min<size_t>(size, bytes.size() - body);
    if (Tag(bytes, at, "fmt ")) {
      if (available < 16) {
        error = "format chunk too short";
        return false;
      }
      format = U16(bytes, body);
      channels = U16(bytes, body + 2);
      frequency = U32(bytes, body + 4);
      bits = U16(bytes, body + 14);
      if (format == kFormatExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (available < 26) {
          error = "extensible format chunk too short";
          return false;
        }
        format = U16(bytes, body + 24);
      }
      haveFormat = true;
    } else if (Tag(bytes, at, "data") && !haveData) {
      dataAt = body;
      dataSize = available;
      haveData = true;
    }
    if (size >= bytes.size() - body) break;  // the chunk runs to the end (checked before adding)
    // Chunks are padded to an even size.
    at = body + size + (size & 1u);
  }
  if (!haveFormat) {
    error = "no format chunk";
    return false;
  }
  if (format != kFormatPcm) {
    error = "unsupported WAV encoding " + std::to_string(format) + " (only PCM)";
    return false;
  }
  if (bits != 8 && bits != 16) {
    error = "unsupported WAV sample size of " + std::to_string(bits) + " bits (only 8 or 16)";
    return false;
  }
  if (channels != 1 && channels != 2) {
    error = "unsupported WAV channel count " + std::to_string(channels) + " (only 1 or 2)";
    return false;
  }
  if (frequency == 0 || frequency > 1000000) {
    error = "bad WAV sample rate " + std::to_string(frequency);
    return false;
  }
  if (!haveData) {
    error = "no data chunk";
    return false;
  }
  size_t frameBytes = channels * (bits / 8u);
  size_t count = dataSize / frameBytes * channels;
  out.channels = channels;
  out.frequency = static_cast<int>(frequency);
  out.samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    if (bits == 8)  // 8-bit WAV samples are unsigned around 128
      out.samples[i] = static_cast<int16_t>((bytes[dataAt + i] - 128) * 256);
    else
      out.samples[i] = static_cast<int16_t>(U16(bytes, dataAt + 2 * i));
  }
  return true;
}
