// A small settings file of the game, kept in the data folder beside the stored settings: text
// lines of `key = value`, blank lines and `#` comment lines. It holds what a player or a tester
// may want to change by hand (ad unit ids, links, how the ad stand-ins behave).
//
// What it promises:
// - Every getter answers: the file's value when it can be read as the asked type, otherwise the
//   default the caller names. Bad files never crash the game: a missing file, a folder in its
//   place (or a FIFO or a device: only a regular file is opened, without blocking), unreadable
//   bytes, lines without '=', numbers that are not numbers, values outside the allowed range, a
//   key given twice (the last one counts) and keys nobody asks for are each reported by one log
//   line naming the file and the key (or the line number for a line whose key is not a name of
//   letters, digits and ". _ -"). A key missing from an existing file is reported once too. A
//   UTF-8 byte-order mark at the start is skipped.
// - Values never appear in the log: a value may be a secret key.
// - A value is the text after the first '=' with surrounding blanks removed; a value written in
//   double quotes keeps its blanks. Comments take whole lines only (links may hold '#').
// - Finish() writes the file with every key asked for and its default when it did not exist
//   (readable by its owner only, since it may hold keys), whole or not at all (a full disk
//   leaves no half file; AtomicFile.h), and reports the keys that no getter asked for. An
//   existing file is never rewritten: it is the player's.
// Main thread only; nothing is kept open.
#pragma once

#include <map>
#include <string>
#include <vector>

class Log;

class SettingsFile {
 public:
  // Reads `path` at once. Files over 1 MB are not read (reported, defaults used).
  SettingsFile(std::string path, Log& log);

  const std::string& path() const { return path_; }
  // Whether the file is there: it was read, or Finish() has written it.
  bool existed() const { return existed_; }

  std::string GetString(const std::string& key, const std::string& fallback,
                        const std::string& comment = "");
  // A whole number in [min, max].
  int GetInt(const std::string& key, int fallback, int min, int max,
             const std::string& comment = "");
  // A finite number in [min, max], with a dot as decimal separator.
  float GetFloat(const std::string& key, float fallback, float min, float max,
                 const std::string& comment = "");
  // true/false, yes/no, on/off or 1/0, in any case.
  bool GetBool(const std::string& key, bool fallback, const std::string& comment = "");
  // One of `choices`, compared ignoring case; answers the choice as written in `choices`.
  std::string GetChoice(const std::string& key, const std::string& fallback,
                        const std::vector<std::string>& choices, const std::string& comment = "");

  // See the header comment. Returns false (with a log line) when a missing file could not be
  // written.
  bool Finish();

 private:
  struct Entry {
    std::string value;
    bool asked = false;
  };
  struct Asked {
    std::string key;
    std::string defaultText;
    std::string comment;
  };

  void Read();
  // The raw value of `key`, or nullptr (reported when the file exists); records the key and its
  // default for Finish().
  const std::string* Lookup(const std::string& key, const std::string& defaultText,
                            const std::string& comment);
  void Report(const std::string& what);

  std::string path_;
  Log& log_;
  bool existed_ = false;
  bool readable_ = true;  // false: something is in the way, so Finish() writes nothing
  std::map<std::string, Entry> entries_;
  std::vector<Asked> asked_;
};
