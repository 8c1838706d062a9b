// The engine's log: info and error lines, kept in memory so that tests and automation scripts can
// read them back, and echoed to stderr unless the run asks for quiet. Lines often carry text from
// outside (keys read from a file, paths, device names), so every line is stored and echoed with
// its control characters escaped: one line stays one line, and nothing reaches a terminal as a
// command.
#pragma once

#include <string>
#include <vector>

class Log {
 public:
  enum class Level { Info, Error };
  struct Line {
    Level level;
    std::string text;
  };

  void Info(const std::string& text) { Write(Level::Info, text); }
  void Error(const std::string& text) { Write(Level::Error, text); }

  // Every line written so far, oldest first. The reference stays valid until Clear().
  const std::vector<Line>& lines() const { return lines_; }
  // True when some line contains `fragment`.
  bool Contains(const std::string& fragment) const;
  void Clear() { lines_.clear(); }

  // `text` with newlines, tabs and carriage returns as \n, \t, \r, every other control
  // character (C0, DEL, C1) and every byte that is not well-formed UTF-8 as \xhh; the rest of
  // UTF-8 as it is.
  static std::string Escape(const std::string& text);

  // Echo lines to stderr as they are written (default on; tests turn it off).
  bool echo = true;

 private:
  void Write(Level level, const std::string& text);
  std::vector<Line> lines_;
};
