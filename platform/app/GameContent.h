// What the game hands the app: its scenes and templates, the scene to start in, and access to
// its process-wide game state by field name (for automation scripts). The game defines
// CreateGameContent(); the engine never includes game headers.
#pragma once

#include <memory>
#include <optional>
#include <string>

class World;

class GameContent {
 public:
  virtual ~GameContent() = default;
  // Registers scenes, object templates and shared assets with the world.
  virtual void Register(World& world) = 0;
  virtual std::string firstScene() const = 0;
  // A game-state field as text, or nothing for an unknown field.
  virtual std::optional<std::string> GetState(const std::string& field) const = 0;
  // Writes a game-state field from text; false for an unknown field or a bad value.
  virtual bool SetState(const std::string& field, const std::string& value) = 0;
};

std::unique_ptr<GameContent> CreateGameContent();
