/*
 * Parses a text settings file once, in the constructor, into a map of raw strings, and converts a
 * value only when a getter asks for it. The getters go through Lookup(), which marks the entry as
 * used and records the key with its default as text. Finish() works from those marks and records,
 * so it has to come after the last getter: a key asked for later would be reported as unknown and
 * be absent from a new file. Two flags steer it: existed_ is set once the bytes are in, and
 * readable_ is cleared when something at the path could not be used.
 */
#include "platform/prefs/SettingsFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <system_error>

#include <sys/stat.h>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"

namespace {

constexpr size_t kMaxBytes = 1 << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The casts to unsigned char are needed because std::isspace is undefined for negative values,
// which bytes above 127 can be. A carriage return counts as space, so lines ending in CRLF read
// like any others. Text of blanks alone gives an empty string.
std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// A key is a name of letters, digits and ". _ -": anything else before the '=' is a line that
// went wrong, and its text is not for the log.
bool IsKey(const std::string& key) {
  if (key.empty()) return false;
  for (unsigned char c : key)
    if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
  return true;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The classic locale keeps the decimal separator a dot whatever the global locale is, so a default
// written by Finish() can be parsed again by GetFloat().
std::string FormatFloat(float v) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << v;
  return out.str();
}

}  // namespace

SettingsFile::SettingsFile(std::string path, Log& log) : path_(std::move(path)), log_(log) {
  Read();
}

void SettingsFile::Report(const std::string& what) {
  log_.Error("settings file " + path_ + ": " + what);
}

void SettingsFile::Read() {
  std::string bytes, reason;
  switch (RegularFile::Read(path_, kMaxBytes, bytes, reason)) {
    case RegularFile::Result::Read:
      break;
    case RegularFile::Result::Missing:
      return;  // defaults, written later
    case RegularFile::Result::Folder:
      Report("is a folder; using the defaults");
      readable_ = false;
      return;
    case RegularFile::Result::NotRegular:
      Report("is not a regular file; using the defaults");
      readable_ = false;
      return;
    case RegularFile::Result::TooLarge:
      Report("is larger than 1 MB; using the defaults");
      readable_ = false;
      return;
    case RegularFile::Result::Failed:
      Report("cannot be read (" + reason + "); using the defaults");
      readable_ = false;
      return;
  }
  // An empty file gets here too and counts as existing, so Finish() does not fill it with
  // defaults.
  existed_ = true;
  // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of a key.
  if (bytes.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
  std::istringstream in(bytes);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string text = Trim(line);
    if (text.empty() || text[0] == '#') continue;
    size_t eq = text.find('=');
    // A line without '=' gets an empty key, which IsKey() refuses; the value below is therefore
    // never cut from an npos position.
    std::string key = eq == std::string::npos ? "" : Trim(text.substr(0, eq));
    if (!IsKey(key)) {
      // The line's text is not echoed: it may be a mistyped secret ("key: s3cret = x").
      Report("line " + std::to_string(number) + " is not 'key = value'; ignored");
      continue;
    }
    std::string value = Trim(text.substr(eq + 1));
    // The size test keeps a lone quote from serving as both ends, while a bare pair of quotes
    // gives an empty value. Only the outer pair is removed.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    auto [it, fresh] = entries_.try_emplace(key);
    if (!fresh) Report("'" + key + "' is given more than once; the last one counts");
    it->second.value = value;
  }
}

const std::string* SettingsFile::Lookup(const std::string& key, const std::string& defaultText,
                                        const std::string& comment) {
  // A key asked for twice is recorded once, with the default and comment of the first call. The
  // order of asking becomes the order of the lines in a new file.
  if (std::none_of(asked_.begin(), asked_.end(), [&](const Asked& a) { return a.key == key; }))
    asked_.push_back({key, defaultText, comment});
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    if (existed_) log_.Info("settings file " + path_ + ": no '" + key + "'; using the default");
    return nullptr;
  }
  // Marked before the getter judges the value, so a malformed one is not reported a second time as
  // an unknown key. The returned pointer stays valid because entries_ gains nothing after the
  // constructor.
  it->second.asked = true;
  return &it->second.value;
}

std::string SettingsFile::GetString(const std::string& key, const std::string& fallback,
                                    const std::string& comment) {
  const std::string* v = Lookup(key, fallback, comment);
  return v ? *v : fallback;
}

int SettingsFile::GetInt(const std::string& key, int fallback, int min, int max,
                         const std::string& comment) {
  const std::string* v = Lookup(key, std::to_string(fallback), comment);
  if (!v) return fallback;
  int n = 0;
  auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
  // Both tests are needed: "12px" parses as 12 without an error but stops early, while
  // "99999999999" is all digits and fails as out of range.
  if (ec != std::errc() || end != v->data() + v->size()) {
    Report("'" + key + "' is not a whole number; using the default");
    return fallback;
  }
  if (n < min || n > max) {
    Report("'" + key + "' is outside " + std::to_string(min) + " to " + std::to_string(max) +
           "; using the default");
    return fallback;
  }
  return n;
}

float SettingsFile::GetFloat(const std::string& key, float fallback, float min, float max,
                             const std::string& comment) {
  const std::string* v = Lookup(key, FormatFloat(fallback), comment);
  if (!v) return fallback;
  float x = 0;
  auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), x);
  // std::from_chars ignores the locale, so "0,5" stops at the comma and is refused. It does accept
  // "inf" and "nan", and a NaN would slip through the range test below, where both comparisons are
  // false.
  if (ec != std::errc() || end != v->data() + v->size() || !std::isfinite(x)) {
    Report("'" + key + "' is not a number; using the default");
    return fallback;
  }
  if (x < min || x > max) {
    Report("'" + key + "' is outside " + FormatFloat(min) + " to " + FormatFloat(max) +
           "; using the default");
    return fallback;
  }
  return x;
}

bool SettingsFile::GetBool(const std::string& key, bool fallback, const std::string& comment) {
  const std::string* v = Lookup(key, fallback ? "true" : "false", comment);
  if (!v) return fallback;
  std::string s = Lower(*v);
  if (s == "true" || s == "yes" || s == "on" || s == "1") return true;
  if (s == "false" || s == "no" || s == "off" || s == "0") return false;
  Report("'" + key + "' is not true or false; using the default");
  return fallback;
}

std::string SettingsFile::GetChoice(const std::string& key, const std::string& fallback,
                                    const std::vector<std::string>& choices,
                                    const std::string& comment) {
  const std::string* v = Lookup(key, fallback, comment);
  if (!v) return fallback;
  for (const std::string& c : choices)
    if (Lower(c) == Lower(*v)) return c;
  std::string list;
  for (size_t i = 0; i < choices.size(); ++i) list += (i ? ", " : "") + choices[i];
  Report("'" + key + "' is not one of " + list + "; using the default");
  return fallback;
}

bool SettingsFile::Finish() {
  for (const auto& [key, entry] : entries_)
    if (!entry.asked) Report("'" + key + "' is not a known setting; ignored");
  // True here means that no write was needed, also when the path holds something unusable, which
  // Read() has already reported.
  if (existed_ || !readable_) return true;

  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path file(path_);
  // Passing ec keeps create_directories from throwing; the outcome is judged by the write below.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  std::string text =
      "# Settings of the game: one 'key = value' a line; '#' starts a comment line.\n"
      "# Written with the defaults because the file was missing; edit it freely.\n";
  for (const Asked& a : asked_) {
    text += "\n";
    if (!a.comment.empty()) text += "# " + a.comment + "\n";
    text += a.key + " = " + a.defaultText + "\n";
  }
  // Whole or not at all: a disk that fills up on the way must leave no half file, which the next
  // run would take for the player's own and never write again. It may hold keys: only its owner
  // reads it.
  std::string error;
  if (!AtomicFile::Write(path_, text, S_IRUSR | S_IWUSR, error)) {
    Report("cannot be written; the defaults stay in use (" + error + ")");
    return false;
  }
  log_.Info("settings file " + path_ + " was missing; written with the defaults");
  // A second call now returns early instead of writing again.
  existed_ = true;
  return true;
}
