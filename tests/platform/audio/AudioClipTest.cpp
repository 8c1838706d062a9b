/*
 * Builds sound files byte by byte, writes them to a temporary folder and loads them through
 * AudioClip::Load, then compares the clip's shape and samples, or the single logged error, with
 * what was put in. Ogg input comes from an external encoder fed with a WAV built the same way. The
 * last two tests skip files: they make clips from float samples or from a future, and count how
 * often a clip's maker runs to show when released samples are made again.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "tests/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Low byte first, as WAV stores numbers. Bits above the sixteenth are dropped, so -1 comes out as
// FF FF.
void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// The tests fill this by position, so the order of the fields matters: {1, 8000, 32, false, false,
// 3} sets formatTag to 3.
struct WavFormat {
  int channels = 1;
  int frequency = 8000;
  int bits = 16;
  bool extensible = false;
  bool oddChunkFirst = false;  // a padded chunk of odd size before the format
  int formatTag = 1;
};

// A WAV file written by hand, the way other tools lay them out.
std::string Wav(const WavFormat& w, const std::vector<int>& samples) {
  std::string fmt;
  Put16(fmt, w.extensible ? 0xFFFE : w.formatTag);
  Put16(fmt, w.channels);
  Put32(fmt, w.frequency);
  // Bytes per second, then bytes per frame: 22050 Hz stereo at 16 bits gives 88200 and 4.
  Put32(fmt, w.frequency * w.channels * w.bits / 8);
  Put16(fmt, w.channels * w.bits / 8);
  Put16(fmt, w.bits);
  if (w.extensible) {
    // The size of what follows in the chunk: 2 bytes of bits, 4 of channel mask and 16 of GUID.
    Put16(fmt, 22);
    Put16(fmt, w.bits);
    Put32(fmt, 0);
    Put16(fmt, w.formatTag);  // the GUID starts with the real format
    // The length is given because the bytes contain zeros, at which a plain string literal would
    // end.
    fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  std::string data;
  for (int s : samples) {
    // Depths other than 8 get two bytes a sample. That is enough for the 24 and 32 bit cases,
    // which are expected to be refused.
    if (w.bits == 8)
      data += static_cast<char>(s);
    else
      Put16(data, static_cast<uint16_t>(s));
  }
  std::string body = "WAVE";
  if (w.oddChunkFirst) {
    body += "LIST";
    // The size says 3 but four bytes follow: RIFF pads chunks to an even length without counting
    // the pad. A reader that skips only 3 bytes would miss the start of "fmt ".
    Put32(body, 3);
    body += std::string("abc\0", 4);
  }
  body += "fmt ";
  Put32(body, static_cast<uint32_t>(fmt.size()));
  body += fmt;
  body += "data";
  Put32(body, static_cast<uint32_t>(data.size()));
  body += data;
  std::string file = "RIFF";
  // Counts from "WAVE" on, without the 8 bytes of "RIFF" and the size itself.
  Put32(file, static_cast<uint32_t>(body.size()));
  return file + body;
}

struct Clips : ::testing::Test {
  Log log;
  TempFolder folder{"audio"};
  // Initialized from folder, so it must stay declared after it.
  fs::path dir = folder.path();
  void SetUp() override { log.echo = false; }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = (dir / name).string();
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

TEST_F(Clips, WavFilesReadBackWithTheirSamples) {
  struct Case {
    WavFormat format;
    std::vector<int> written;   // as stored in the file
    std::vector<int16_t> read;  // as the clip holds them
  };
  // 8-bit values become (v - 128) * 256, so 255 reads as 32512. In the last case five values in
  // stereo make two whole frames, and the 9 is left over.
  const Case cases[] = {
      {{1, 8000, 16}, {0, 32767, 0x8000, 1234}, {0, 32767, -32768, 1234}},
      {{2, 22050, 16}, {1, -1 & 0xFFFF, 300, 400}, {1, -1, 300, 400}},
      {{1, 11025, 8}, {128, 255, 0}, {0, 127 * 256, -128 * 256}},   // unsigned around 128
      {{2, 44100, 16, true, true}, {5, 6, 7, 8, 9}, {5, 6, 7, 8}},  // odd tail dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.format.channels << " ch, " << c.format.bits << " bits");
    std::string path = Write("blip.wav", Wav(c.format, c.written));
    std::unique_ptr<AudioClip> clip = AudioClip::Load(path, log);
    ASSERT_NE(clip, nullptr) << (log.lines().empty() ? "" : log.lines().back().text);
    EXPECT_EQ(clip->name, "blip");
    EXPECT_EQ(clip->channels, c.format.channels);
    EXPECT_EQ(clip->frequency, c.format.frequency);
    EXPECT_EQ(clip->data(), c.read);
    // samples() counts frames, not values: four values in stereo are 2.
    EXPECT_EQ(clip->samples(), static_cast<int>(c.read.size()) / c.format.channels);
    EXPECT_DOUBLE_EQ(clip->length(), static_cast<double>(clip->samples()) / c.format.frequency);
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(Clips, MissingOrBadFilesGiveOneLogLineAndNoClip) {
  std::string riffOnly = "RIFF";
  Put32(riffOnly, 4);
  riffOnly += "WAVE";
  std::string fmtOnly = Wav({1, 8000, 16}, {});
  // Without samples the data chunk is just its 8-byte header, so this cut leaves the format chunk
  // whole.
  fmtOnly.resize(fmtOnly.size() - 8);  // the data chunk's header cut off
  struct Case {
    std::string file;
    std::string bytes;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"empty.wav", "", "not a WAV or Ogg Vorbis"},
      {"text.wav", "hello, I am not a sound", "not a WAV or Ogg Vorbis"},
      {"short.wav", "RIFF\x04", "not a WAV file"},
      {"noformat.wav", riffOnly, "no format chunk"},
      {"nodata.wav", fmtOnly, "no data chunk"},
      {"deep.wav", Wav({1, 8000, 24}, {1, 2, 3}), "24 bits"},
      {"float.wav", Wav({1, 8000, 32, false, false, 3}, {1}), "encoding 3"},
      {"surround.wav", Wav({6, 8000, 16}, {1, 2, 3, 4, 5, 6}), "channel count 6"},
      {"broken.ogg", std::string("OggS\0\x02", 6) + std::string(200, '\x5A'), "bad Ogg Vorbis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Cleared for each case, so that the count below covers one load only.
    log.Clear();
    std::string path = Write(c.file, c.bytes);
    EXPECT_EQ(AudioClip::Load(path, log), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, Log::Level::Error);
    EXPECT_NE(log.lines()[0].text.find(path), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;
  }
  log.Clear();
  EXPECT_EQ(AudioClip::Load((dir / "missing.ogg").string(), log), nullptr);
  EXPECT_TRUE(log.Contains("missing.ogg\": file not found"));
}

TEST_F(Clips, OggVorbisFilesDecode) {
  if (std::system("command -v oggenc > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "oggenc (vorbis-tools) is not installed";
  // Half a second of a 440 Hz tone in stereo, encoded by the reference encoder.
  std::vector<int> samples;
  for (int i = 0; i < 22050; ++i) {
    // The mask turns a negative value into its 16-bit pattern; the same value goes to both
    // channels.
    int v = static_cast<int>(std::lround(12000 * std::sin(2 * 3.14159265 * 440 * i / 44100.0)));
    samples.push_back(v & 0xFFFF);
    samples.push_back(v & 0xFFFF);
  }
  std::string wav = Write("tone.wav", Wav({2, 44100, 16}, samples));
  std::string ogg = (dir / "tone.ogg").string();
  ASSERT_EQ(std::system(("oggenc -Q -o '" + ogg + "' '" + wav + "'").c_str()), 0);

  std::unique_ptr<AudioClip> clip = AudioClip::Load(ogg, log);
  ASSERT_NE(clip, nullptr) << (log.lines().empty() ? "" : log.lines().back().text);
  EXPECT_EQ(clip->name, "tone");
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->frequency, 44100);
  // Exact although the codec is lossy: an Ogg Vorbis stream records where its last frame ends.
  EXPECT_EQ(clip->samples(), 22050);
  int16_t peak = 0;
  for (int16_t s : clip->data()) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
  EXPECT_NEAR(peak, 12000, 1500);  // lossy, but the tone is there
}

TEST(ClipFromSamples, ConvertsClipsAndRejectsImpossibleShapes) {
  auto clip = AudioClip::FromSamples("beep", {0, 1, -1, 2, -3, 0.5f, NAN}, 100, 2);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "beep");
  EXPECT_EQ(clip->samples(), 3);  // the odd last value is dropped
  // Values are clamped to -1..1 and scaled by 32767, so 2 gives 32767 and 0.5 gives 16383.5,
  // rounded to 16384.
  EXPECT_EQ(clip->data(), (std::vector<int16_t>{0, 32767, -32767, 32767, -32767, 16384}));
  EXPECT_DOUBLE_EQ(clip->length(), 0.03);
  EXPECT_EQ(AudioClip::FromSamples("x", {0}, 100, 3), nullptr);
  EXPECT_EQ(AudioClip::FromSamples("x", {0}, 0, 1), nullptr);
}

// Only samples that can be made again are let go, and made again they are the clip's length.
TEST(ClipFromSamples, OnlySamplesThatCanBeMadeAgainAreLetGo) {
  struct Case {
    const char* what;
    std::vector<float> made;  // what the maker gives; empty: no maker
    std::vector<int16_t> after;
  };
  const std::vector<float> samples = {0.5f, -0.5f, 0.25f};
  // The clip keeps its three frames whatever the maker returns: extra values are cut and missing
  // ones become silence.
  const Case cases[] = {
      {"no maker", {}, {16384, -16384, 8192}},
      {"the same again", samples, {16384, -16384, 8192}},
      {"a longer maker", {0.5f, -0.5f, 0.25f, 1, 1}, {16384, -16384, 8192}},
      {"a shorter maker", {0.5f}, {16384, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto clip = AudioClip::FromSamples("beep", samples, 100, 1);
    int runs = 0;
    if (!c.made.empty())
      clip->SetMaker([&runs, made = c.made] {
        ++runs;
        return made;
      });
    clip->ReleaseSamples();
    // Asked before data(), which runs the maker and brings the samples back.
    EXPECT_EQ(clip->samplesHeld(), c.made.empty());
    EXPECT_EQ(clip->samples(), 3);
    EXPECT_EQ(clip->data(), c.after);
    EXPECT_EQ(runs, c.made.empty() ? 0 : 1);
  }
  // A clip still being made has nothing to let go: it is not made twice.
  std::promise<std::vector<float>> coming;
  auto later = AudioClip::Later("music", coming.get_future(), 100, 1);
  int runs = 0;
  later->SetMaker([&runs] {
    ++runs;
    return std::vector<float>{1};
  });
  // The samples have not arrived, so this does nothing and the maker stays unused.
  later->ReleaseSamples();
  EXPECT_TRUE(later->data().empty());
  coming.set_value({0.5f, 0.5f});
  EXPECT_TRUE(later->made());
  EXPECT_EQ(later->samples(), 2);
  later->ReleaseSamples();
  // The maker gives one value for a clip of two frames, so the second is filled with 0. The single
  // run counted below comes from this release, not from the earlier one.
  EXPECT_EQ(later->data(), (std::vector<int16_t>{32767, 0}));
  EXPECT_EQ(runs, 1);
}

}  // namespace
