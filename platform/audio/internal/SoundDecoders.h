// The file formats a clip can come from, decoded from bytes already read. Each fills `out` and
// returns true, or returns false with a short reason in `error` (for the loader's log line).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DecodedSound {
  int channels = 0;
  int frequency = 0;
  std::vector<int16_t> samples;  // interleaved
};

// RIFF/WAVE with PCM samples of 8 or 16 bits, mono or stereo (also in the extensible header).
bool DecodeWav(const std::vector<uint8_t>& bytes, DecodedSound& out, std::string& error);
// Ogg Vorbis, mono or stereo.
bool DecodeVorbis(const std::vector<uint8_t>& bytes, DecodedSound& out, std::string& error);
