/*
 * Builds the link settings once per world and hands out the same object afterwards. The first call
 * reads each value from the settings file, giving the built-in one as its default, and then stores
 * the result in the world's resources.
 */
#include "Scripts/GameLinks.h"

#include <memory>

#include "platform/core/World.h"
#include "platform/prefs/SettingsFile.h"

const GameLinks& GameLinks::Get(World& world) {
  if (const GameLinks* kept = world.resources.Get<GameLinks>("Settings/Links")) return *kept;
  auto links = std::make_unique<GameLinks>();
  SettingsFile file(world.application.dataPath + "/" + kSettingsFile, world.log);
  links->gamePackage = file.GetString("game.package", links->gamePackage,
                                      "The game's own package: the store page that rate opens");
  // Keys count from 1 while the vector counts from 0: entry 0 is read from "promoted1.package".
  for (size_t i = 0; i < links->promotedPackages.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    links->promotedPackages[i] =
        file.GetString("promoted" + n + ".package", links->promotedPackages[i],
                       "Promoted title " + n + ": the package its loading-screen banner opens" +
                           (i == 0 ? " (also the mode selection's banner)" : ""));
  }
  links->moreApps = file.GetString("maker.storeListing", links->moreApps,
                                   "The maker's other games in the store (more games)");
  links->privacyPolicy =
      file.GetString("privacyPolicy", links->privacyPolicy, "The privacy-policy page");
  links->socialPage = file.GetString("socialPage", links->socialPage, "The maker's social page");
  file.Finish();
  // Ownership passes to the resources here, so the returned reference outlives this function.
  return *world.resources.Add("Settings/Links", std::move(links));
}
