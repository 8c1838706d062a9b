// What the game hands the app: its title, its scenes and templates, the scene to start in, and
// for automation scripts its game state by field name, the bot behind `seek`, and what the
// random player behind `monkey` must know (the values each stored key may hold, the buttons that
// quit, the errors ordinary play logs). The game defines CreateGameContent(); the engine never
// includes game headers and knows no game object, handler or field by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class World;

// One field of the game's process-wide state as automation scripts see it (`set state`,
// `expect state`).
struct StateField {
  std::string name;
  // The value as text ("true", "9", a scene name).
  std::function<std::string()> get;
  // Why `text` is no value this field may hold, or "" when it is one. Scripts are checked with
  // it before they run.
  std::function<std::string(const std::string& text)> check;
  // Writes the value; false, with nothing written, when `check` refuses it.
  std::function<bool(const std::string& text)> set;
};

// The field named `name`, or nullptr.
inline const StateField* FindStateField(const std::vector<StateField>& fields,
                                        const std::string& name) {
  for (const StateField& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

// How one step of the bot behind `seek` ended.
enum class SeekStatus {
  Steering,  // still on its way: run a frame and step again
  Reached,   // this seek is done
  Over,      // play has ended (nothing is left to steer): the seeks left are skipped
  Failed,    // the error says why
};

// A stored key the game keeps and the values it may hold, both ends included.
struct StoredKey {
  std::string key;
  int min = 0;
  int max = 0;
};

// How the random player of `monkey` treats the game. Handlers are method names as buttons are
// bound to them ("LevelClicked" covers every level's button).
struct MonkeyRules {
  // Handlers that end the app (a quit button): a button bound to one is never tapped, or the
  // run would end there.
  std::vector<std::string> quitHandlers;
  // How often a button bound to the handler is picked, against 1 for every other button: more
  // for the buttons that lead on to another screen, so that a short run gets everywhere, less
  // for those that only open a link. A button bound to several takes the first one's weight.
  std::vector<std::pair<std::string, double>> tapWeights;
  // The keys a player may press (as `key` names them) and how often each, against a tap's 1.
  std::vector<std::pair<std::string, double>> keys;
  // Error lines that ordinary play may log (an ad that did not load), each matched by a part of
  // its text; any other error line is a fault.
  std::vector<std::string> expectedErrors;
};

class GameContent {
 public:
  virtual ~GameContent() = default;
  // The window's title.
  virtual std::string title() const = 0;
  // Starts making what the first screens need on worker threads, before the window and its GL
  // context open (which take one core for a good while); called once, before Register.
  virtual void StartMaking(World& /*world*/) {}
  // Registers scenes, object templates and shared assets with the world.
  virtual void Register(World& world) = 0;
  virtual std::string firstScene() const = 0;
  // The game-state fields scripts may read and write.
  virtual std::vector<StateField> StateFields() const = 0;
  // Every key the game stores; a key that is not here is not the game's.
  virtual std::vector<StoredKey> StoredKeys() const = 0;
  virtual MonkeyRules Monkey() const = 0;
  // One frame of `seek TARGET`: steers, with the player's own controls, towards the nearest
  // active object whose tag or name is `target`. `start` begins a new seek that has
  // `timeoutSeconds` of frames to get there; the controls are let go whenever a seek ends.
  virtual SeekStatus Seek(World& world, const std::string& target, double timeoutSeconds,
                          bool start, std::string& error) = 0;
};

std::unique_ptr<GameContent> CreateGameContent();
