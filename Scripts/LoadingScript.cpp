/*
 * Start settles the banner and its link for this visit, then leaves the scene change to a
 * coroutine. BannerClicked relies on the link Start stored, while LoadLevel looks at the target
 * scene only after its wait.
 */
#include "Scripts/LoadingScript.h"

#include "AdsScripts/AdsManager.h"
#include "GameState/Constansts.h"
#include "GameState/PrefKeys.h"
#include "GameState/SceneNames.h"
#include "Scripts/GameLinks.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"

void LoadingScript::Start() {
  World& w = world();
  adsManager = AdsManager::Find(w);
  Prefs& prefs = w.Get<Prefs>();
  // Links and sprites are paired by index, so the shorter list sets the count: 4 links with 3
  // sprites rotate through 3 banners.
  const int count = static_cast<int>(std::min(links.size(), bannerSprites.size()));
  if (count == 0) {
    if (banner) banner->gameObject().SetActive(false);
  } else {
    int i = prefs.GetInt(PrefKeys::LoadingBanner, 0);
    if (i < 0 || i >= count) i = 0;
    // The next index is stored at once, not after the wait, so a visit cut short still advances
    // the rotation.
    prefs.SetInt(PrefKeys::LoadingBanner, i < count - 1 ? i + 1 : 0);
    linkToAd = links[i];
    if (banner) banner->sprite = bannerSprites[i];
  }
  StartCoroutine(LoadLevel());
}

Coroutine LoadingScript::LoadLevel() {
  co_await WaitForSeconds(kWait);
  if (banner) banner->gameObject().SetActive(false);
  if (Constansts::SceneToLoad) {
    world().LoadScene(*Constansts::SceneToLoad);
  } else {
    world().log.Error("loading screen: no scene to load was named; opening the main menu");
    world().LoadScene(SceneNames::MainMenu);
  }
}

void LoadingScript::BannerClicked() {
  // The link stays empty when there was no banner pair to choose from.
  if (linkToAd.empty()) return;
  world().application.OpenURL(GameLinks::StoreLink(linkToAd));
}

const MethodTable& LoadingScript::Methods() const {
  static const MethodTable table{Method("BannerClicked", &LoadingScript::BannerClicked)};
  return table;
}
