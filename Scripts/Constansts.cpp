/*
 * Gives access to the game state as text, by field name. Get formats a value and Set parses one,
 * with the same names and spellings, so what Get returns can be handed back to Set. An unknown
 * name gives nullopt from Get and false from Set.
 */
#include "Scripts/Constansts.h"

#include <charconv>

namespace {

// from_chars takes no leading space or plus sign, so " 5", "+5" and an empty text return false and
// leave `out` as it was.
bool ParseInt(const std::string& text, int& out) {
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
  return err == std::errc() && end == text.data() + text.size();
}

// The comma expression assigns first and then returns true, meaning the text was understood, even
// when the value stored is false. "True" and "1" are refused.
bool ParseBool(const std::string& text, bool& out) {
  if (text == "true") return out = true, true;
  if (text == "false") return out = false, true;
  return false;
}

}  // namespace

std::optional<std::string> Constansts::Get(const std::string& field) {
  auto b = [](bool v) { return std::string(v ? "true" : "false"); };
  if (field == "levelNum") return std::to_string(levelNum);
  if (field == "selectedWhale") return std::to_string(selectedWhale);
  if (field == "levelObj") return levelObj;
  if (field == "isLevelComplete") return b(isLevelComplete);
  if (field == "isLevelFail") return b(isLevelFail);
  if (field == "isGameOver") return b(isGameOver);
  // Unset is spelled "null", which Set turns back into unset, so a scene of that name could not be
  // told apart.
  if (field == "SceneToLoad") return SceneToLoad.value_or("null");
  if (field == "isFromGamePlay") return b(isFromGamePlay);
  if (field == "shownOnStart") return b(shownOnStart);
  if (field == "adCount") return std::to_string(adCount);
  if (field == "gamePlayAdCount") return std::to_string(gamePlayAdCount);
  if (field == "isNeutral") return b(isNeutral);
  return std::nullopt;
}

bool Constansts::Set(const std::string& field, const std::string& value) {
  if (field == "levelNum") return ParseInt(value, levelNum);
  if (field == "selectedWhale") return ParseInt(value, selectedWhale);
  if (field == "adCount") return ParseInt(value, adCount);
  if (field == "gamePlayAdCount") return ParseInt(value, gamePlayAdCount);
  if (field == "levelObj") return levelObj = value, true;
  if (field == "SceneToLoad") {
    if (value == "null")
      SceneToLoad.reset();
    else
      SceneToLoad = value;
    return true;
  }
  if (field == "isLevelComplete") return ParseBool(value, isLevelComplete);
  if (field == "isLevelFail") return ParseBool(value, isLevelFail);
  if (field == "isGameOver") return ParseBool(value, isGameOver);
  if (field == "isFromGamePlay") return ParseBool(value, isFromGamePlay);
  if (field == "shownOnStart") return ParseBool(value, shownOnStart);
  if (field == "isNeutral") return ParseBool(value, isNeutral);
  return false;
}

// levelNum and gamePlayAdCount go back to 9 and 1, not to zero.
void Constansts::Reset() {
  levelNum = 9;
  selectedWhale = 0;
  levelObj = "";
  isLevelComplete = false;
  isLevelFail = false;
  isGameOver = false;
  SceneToLoad.reset();
  isFromGamePlay = false;
  shownOnStart = false;
  adCount = 0;
  gamePlayAdCount = 1;
  isNeutral = false;
}
