// What the ad stand-ins show on screen, as interface objects of their own on canvases above
// every other (persistent, so they outlive scene loads; rebuilt if something destroyed them):
//
// - A full-screen ad: a panel "Advertisement" covering the screen (its taps and its close button
//   keep to the safe area, its colour fills the cutouts too), with the title
//   "Advertisement", the kind of ad, a countdown of real seconds and, after kCloseAfter seconds,
//   a close button bound to "CloseAdClicked". A rewarded ad runs kRewardedLength seconds and
//   grants its reward when its countdown ends; closing it earlier grants nothing. Tapping the
//   panel elsewhere counts as a click on the ad. Only one full-screen ad shows at a time.
// - While a full-screen ad shows, the game's time scale is held at 0 and the global audio pause
//   is on. When it closes both are restored exactly as they were before it, unless the game set
//   a value of its own meanwhile (a reward that resumes the game), which is then kept.
// - Banners: rectangles of their size at the top of the screen, centred ("TopBanner"), or at its
//   top left ("TopLeftBanner"), drawn while shown. Tapping one counts as a click.
// Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Subsystem.h"

class Text;
class World;

class AdOverlay : public Subsystem {
 public:
  static constexpr float kCloseAfter = 5;
  static constexpr float kRewardedLength = 10;
  // Above every canvas of the game.
  static constexpr int kBannerSortingOrder = 32000;
  static constexpr int kFullScreenSortingOrder = 32001;

  explicit AdOverlay(World& world);
  ~AdOverlay() override;

  struct FullScreenAd {
    AdNetwork network = AdNetwork::First;
    bool rewarded = false;
    std::function<void()> onReward;   // once, when a rewarded ad's countdown ends
    std::function<void()> onClicked;  // each tap on the panel outside the close button
    std::function<void()> onClosed;   // once, after the time scale and pause are restored
  };
  // Covers the screen with `ad` from this frame on, holding the time scale at 0, the audio
  // paused and the keys away from the game; false (nothing shown) while another ad covers it.
  bool Show(FullScreenAd ad);
  // Whether a full-screen ad covers the screen now.
  bool showing() const { return showing_; }
  // Which network's ad covers the screen (meaningful while showing()).
  AdNetwork showingNetwork() const { return ad_.network; }
  // Whether the close button is there yet: kCloseAfter real seconds after Show.
  bool closable() const;
  // The close button's action: restores what Show held and runs onClosed; ignored before the
  // button appears.
  void Close();
  // A tap on the panel outside the close button: runs onClicked; ignored while nothing shows.
  void Click();

  using BannerId = int;
  // A banner of `size` at `position`, hidden until SetBannerVisible; `onClicked` runs on a tap.
  // The id is never reused in the run.
  BannerId AddBanner(AdSize size, AdPosition position, std::function<void()> onClicked);
  // Shows or hides the banner; an unknown (removed) id is ignored.
  void SetBannerVisible(BannerId id, bool visible);
  // Takes the banner away for good (its object at the end of the frame); unknown ids are ignored.
  void RemoveBanner(BannerId id);
  // Whether the banner is on screen now.
  bool BannerVisible(BannerId id) const;

  // Counts down the full-screen ad on real time; grants a rewarded ad's reward when it ends.
  void PreUpdate() override;

 private:
  struct Banner {
    BannerId id;
    AdSize size;
    AdPosition position;
    std::function<void()> onClicked;
    bool visible = false;
    ObjectRef object;
  };

  GameObject* PanelRoot();
  GameObject* BannerRoot();
  void BuildBannerObject(Banner& banner);
  void Refresh();
  void Finish();
  Banner* FindBanner(BannerId id);
  const Banner* FindBanner(BannerId id) const;

  World& world_;
  bool showing_ = false;
  FullScreenAd ad_;
  double elapsed_ = 0;
  bool rewardGiven_ = false;
  float heldTimeScale_ = 1;
  bool heldPause_ = false;

  ObjectRef panelRoot_, bannerRoot_;
  ObjectRef panel_, closeButton_;
  Text* countdown_ = nullptr;  // valid while panelRoot_ lives
  Text* kind_ = nullptr;

  std::vector<Banner> banners_;
  BannerId nextBanner_ = 1;
};
