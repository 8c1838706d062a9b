// The engine's log: info and error lines, kept in memory so that tests and automation scripts can
// read them back, and echoed to stderr unless the run asks for quiet.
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

  // Echo lines to stderr as they are written (default on; tests turn it off).
  bool echo = true;

 private:
  void Write(Level level, const std::string& text);
  std::vector<Line> lines_;
};
