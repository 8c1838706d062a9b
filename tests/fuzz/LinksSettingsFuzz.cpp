// Any bytes as the links settings file, read as the game reads it: the links never crash the
// game, leave the file as it was, log one line per report and no value, and there are always as
// many promoted titles as the loading screen has banners, so its stored turn stays in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "Scripts/GameLinks.h"
#include "assets/MenuAssets.h"
#include "tests/fuzz/SettingsFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder("links");
  FuzzSettingsFile(data, size, folder, GameLinks::kSettingsFile, "socialPage", [](World& world) {
    const GameLinks& links = GameLinks::Get(world);
    if (links.promotedPackages.size() != std::extent_v<decltype(MenuBanners::banners)>)
      std::abort();
    if (GameLinks::StoreLink(links.gamePackage).rfind(GameLinks::kStorePrefix, 0) != 0)
      std::abort();
  });
  return 0;
}
