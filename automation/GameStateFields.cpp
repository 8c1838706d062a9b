/*
 * Turns the game's static state into a table of named text fields that can be read, checked and
 * set. Each entry holds three closures over one Constansts variable: one gives its value as text,
 * one answers an empty string for acceptable text or else says what is acceptable, and one stores
 * the text and reports success. No entry keeps a copy, so a read shows what the game holds at that
 * moment.
 */
#include "automation/GameStateFields.h"

#include <limits>
#include <optional>
#include <string>

#include "GameState/Constansts.h"
#include "GameState/LevelsData.h"
#include "platform/math/NumberParse.h"

namespace {

// The closures capture `field` by reference, which binds them to the caller's variable and not to
// this parameter, so they stay valid after the return for as long as that variable lives.
StateField IntField(const char* name, int& field, int lo, int hi) {
  const std::string range =
      "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
  auto parse = [lo, hi](const std::string& text, int& out) {
    return NumberParse::Int(text, out) && out >= lo && out <= hi;
  };
  return {name, [&field] { return std::to_string(field); },
          [parse, range](const std::string& text) {
            int v = 0;
            return parse(text, v) ? std::string() : range;
          },
          [parse, &field](const std::string& text) {
            // Parsed into a local first: with a range of 1 to 11, "12" is a number but out of
            // range, and the game's variable keeps its old value.
            int v = 0;
            if (!parse(text, v)) return false;
            field = v;
            return true;
          }};
}

StateField BoolField(const char* name, bool& field) {
  auto valid = [](const std::string& text) { return text == "true" || text == "false"; };
  return {name, [&field] { return std::string(field ? "true" : "false"); },
          [valid](const std::string& text) {
            return valid(text) ? std::string() : std::string("true or false");
          },
          [valid, &field](const std::string& text) {
            if (!valid(text)) return false;
            field = text == "true";
            return true;
          }};
}

StateField TextField(const char* name, std::string& field) {
  return {name, [&field] { return field; }, [](const std::string&) { return std::string(); },
          [&field](const std::string& text) {
            field = text;
            return true;
          }};
}

// Unset is written and read as "null".
StateField SceneField(const char* name, std::optional<std::string>& field) {
  // A scene really called "null" can't be told from no scene.
  return {name, [&field] { return field.value_or("null"); },
          [](const std::string&) { return std::string(); },
          [&field](const std::string& text) {
            if (text == "null")
              field.reset();
            else
              field = text;
            return true;
          }};
}

}  // namespace

std::vector<StateField> GameStateFields() {
  using Int = std::numeric_limits<int>;
  // adCount takes the full int range, so only text that doesn't parse as an int is refused.
  return {
      IntField("levelNum", Constansts::levelNum, 1, LevelsData::levelCount),
      IntField("selectedWhale", Constansts::selectedWhale, 0, Constansts::whaleCount - 1),
      BoolField("isLevelComplete", Constansts::isLevelComplete),
      BoolField("isLevelFail", Constansts::isLevelFail),
      SceneField("SceneToLoad", Constansts::SceneToLoad),
      BoolField("isFromGamePlay", Constansts::isFromGamePlay),
      IntField("adCount", Constansts::adCount, Int::min(), Int::max()),
      TextField("levelObj", Constansts::levelObj),
  };
}
