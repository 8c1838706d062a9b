// Where the game's store and web links lead: the game's own package identifier, those of the
// three titles its banners promote, the maker's store listing, the privacy-policy page and the
// social page. They are values of the settings file "links.cfg" in the data folder, written with
// these defaults when it is missing (a file that cannot be read gives one log line and the
// defaults); scenes hand them to the screens' fields, so no link is written anywhere else in the
// code. The links go to the operating system's opener as they are: the file is the player's.
#pragma once

#include <string>
#include <vector>

class World;

struct GameLinks {
  std::string gamePackage = "com.oceangames.whale";
  // In the order of the loading screen's banners; the first one is also the mode selection's.
  std::vector<std::string> promotedPackages = {
      "com.oceangames.sharkattack", "com.oceangames.dolphinrun", "com.oceangames.turtlequest"};
  std::string moreApps = "https://play.google.com/store/apps/developer?id=Ocean+Games";
  std::string privacyPolicy = "https://www.oceangames.example/whale/privacy";
  std::string socialPage = "https://www.facebook.com/oceangames.example";

  static constexpr const char* kSettingsFile = "links.cfg";

  // Store links are this prefix followed by a package identifier.
  static constexpr const char* kStorePrefix = "market://details?id=";
  static std::string StoreLink(const std::string& package) { return kStorePrefix + package; }

  // The links of this run, read once from the data folder and kept in world.resources.
  static const GameLinks& Get(World& world);
};
