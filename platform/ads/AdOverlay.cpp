/*
 * Builds and drives the screen objects for one full-screen ad at a time and any number of banners.
 * Show saves the time scale and audio pause, overrides them and reveals the panel; PreUpdate then
 * advances the countdown, and Finish undoes the overrides and reports the closing. The object
 * trees are built on first use and held through ObjectRefs, so entry points that need them go
 * through PanelRoot or BannerRoot, which rebuild a destroyed tree. Banner records live in banners_
 * apart from their objects, which is what makes that rebuild possible.
 */
#include "platform/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/ads/FullScreenAdPanel.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr Color kPanelColour{0.07f, 0.09f, 0.15f, 1};
constexpr Color kBannerColour{0.93f, 0.94f, 0.96f, 1};
constexpr Color kBannerText{0.25f, 0.28f, 0.34f, 1};
constexpr Color kGold{1.0f, 0.84f, 0.25f, 1};

GameObject* Element(World& w, const std::string& name, GameObject* parent, Vector2 anchor,
                    Vector2 pivot, Vector2 position, Vector2 size) {
  GameObject* o = w.CreateObject(name, parent ? &parent->transform() : nullptr);
  o->AddComponent<RectTransform>()->Place(anchor, pivot, position, size);
  return o;
}

Text* Label(GameObject* o, const std::string& text, int size, Color colour) {
  auto* label = o->AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  label->color = colour;
  label->alignment = TextAnchor::MiddleCenter;
  // Text sits on top of the buttons here, so it must let taps through to them.
  label->raycastTarget = false;
  return label;
}

GameObject* CanvasRoot(World& w, const std::string& name, int sortingOrder) {
  GameObject* root = w.CreateObject(name);
  root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  w.DontDestroyOnLoad(root);
  return root;
}

}  // namespace

AdOverlay::AdOverlay(World& world) : world_(world) {
  world_.Get<AudioSystem>();  // created first, so that it outlives the overlay
}

AdOverlay::~AdOverlay() = default;

GameObject* AdOverlay::PanelRoot() {
  if (GameObject* root = panelRoot_.get()) return root;
  GameObject* root = nullptr;
  world_.Build([&] {
    root = CanvasRoot(world_, "AdScreen", kFullScreenSortingOrder);
    // The ad's colour covers the whole screen; the panel that takes the taps, and its close
    // button, keep to the safe area, where a finger reaches.
    GameObject* panel = world_.CreateObject("Advertisement", &root->transform());
    panel->AddComponent<RectTransform>()->Stretch();
    // Invisible, but it gives the panel's Button an area to be tapped; the visible colour comes
    // from the backdrop, which ignores taps.
    panel->AddComponent<Image>()->color = Color::clear();
    GameObject* backdrop = world_.CreateObject("AdBackdrop", &panel->transform());
    backdrop->AddComponent<RectTransform>()->FillScreen();
    auto* colour = backdrop->AddComponent<Image>();
    colour->color = kPanelColour;
    colour->raycastTarget = false;
    auto* handler = panel->AddComponent<FullScreenAdPanel>();
    handler->overlay = this;
    panel->AddComponent<Button>()->onClick.AddListener(handler, "AdClicked");

    Label(Element(world_, "AdTitle", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {900, 90}),
          "Advertisement", 64, Color::white());
    kind_ = Label(Element(world_, "AdKind", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {900, 50}),
                  "", 30, Color{0.7f, 0.75f, 0.85f, 1});
    countdown_ = Label(
        Element(world_, "AdCountdown", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {900, 130}), "",
        96, kGold);

    GameObject* close = Element(world_, "AdClose", panel, {1, 1}, {1, 1}, {-30, -30}, {180, 72});
    close->AddComponent<Image>()->color = Color{0.85f, 0.2f, 0.2f, 1};
    close->AddComponent<Button>()->onClick.AddListener(handler, "CloseAdClicked");
    Label(Element(world_, "AdCloseText", close, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {180, 72}),
          "CLOSE", 32, Color::white());
    // Refresh turns it on once closable() holds.
    close->SetActive(false);
    root->SetActive(false);
    panel_ = ObjectRef(panel);
    closeButton_ = ObjectRef(close);
  });
  panelRoot_ = ObjectRef(root);
  return root;
}

GameObject* AdOverlay::BannerRoot() {
  if (GameObject* root = bannerRoot_.get()) return root;
  GameObject* root = nullptr;
  world_.Build([&] { root = CanvasRoot(world_, "AdBanners", kBannerSortingOrder); });
  // Must be set before the loop, since BuildBannerObject parents each banner to bannerRoot_. On
  // the first call banners_ is still empty and the loop does nothing.
  bannerRoot_ = ObjectRef(root);
  for (Banner& b : banners_) BuildBannerObject(b);  // the old objects went with the old root
  return root;
}

bool AdOverlay::Show(FullScreenAd ad) {
  if (showing_) return false;
  // Comes before the text is touched: a rebuild replaces kind_ and countdown_, which dangle once
  // the old panel is gone.
  GameObject* root = PanelRoot();
  ad_ = std::move(ad);
  showing_ = true;
  elapsed_ = 0;
  rewardGiven_ = false;
  // Both held values are read before the overrides below, otherwise Finish would restore 0 and
  // paused.
  heldTimeScale_ = world_.time.timeScale;
  AudioSystem& audio = world_.Get<AudioSystem>();
  heldPause_ = audio.paused();
  world_.time.timeScale = 0;
  audio.SetPaused(true);
  world_.Get<Input>().SetKeysCovered(true);
  kind_->text = ad_.rewarded ? "Rewarded video" : "Interstitial ad";
  // With elapsed_ back at 0, this clears the last ad's countdown text and hides its close button
  // before the panel becomes visible.
  Refresh();
  root->SetActive(true);
  return true;
}

bool AdOverlay::closable() const {
  // The small slack absorbs rounding in the summed frame times: 4.9999995 already counts as 5
  // seconds.
  return showing_ && elapsed_ + 1e-6 >= kCloseAfter;
}

void AdOverlay::Refresh() {
  const double length = ad_.rewarded ? kRewardedLength : kCloseAfter;
  // Rounds up, so a rewarded ad at 7.2 s shows 3 for the 2.8 s left. The slack keeps a rounding
  // remainder from showing as an extra 1.
  const int left = static_cast<int>(std::ceil(std::max(0.0, length - elapsed_) - 1e-6));
  if (ad_.rewarded)
    countdown_->text = left > 0 ? "Reward in " + std::to_string(left) : "Reward earned";
  else
    countdown_->text = left > 0 ? std::to_string(left) : "";
  if (GameObject* close = closeButton_.get()) close->SetActive(closable());
}

void AdOverlay::PreUpdate() {
  if (!showing_) return;
  // Checked before Refresh, which writes through countdown_. An ad ended this way still runs
  // onClosed, but a reward not yet earned is not granted.
  if (!panelRoot_.get()) {  // someone destroyed the panel: the ad is over
    Finish();
    return;
  }
  // Unscaled time, because Show has set the time scale to 0 and scaled time would stand still.
  elapsed_ += world_.time.unscaledDeltaTime;
  Refresh();
  if (ad_.rewarded && !rewardGiven_ && elapsed_ + 1e-6 >= kRewardedLength) {
    // Set before the callback, so that neither a later frame nor a nested call grants the reward
    // again.
    rewardGiven_ = true;
    if (ad_.onReward) ad_.onReward();
  }
}

void AdOverlay::Close() {
  if (closable()) Finish();
}

void AdOverlay::Click() {
  if (showing_ && ad_.onClicked) ad_.onClicked();
}

void AdOverlay::Finish() {
  // Cleared first, so that onClosed may call Show for the next ad without being refused.
  showing_ = false;
  if (GameObject* root = panelRoot_.get()) root->SetActive(false);
  world_.Get<Input>().SetKeysCovered(false);
  // Restored only where the game left our values alone.
  if (world_.time.timeScale == 0) world_.time.timeScale = heldTimeScale_;
  AudioSystem& audio = world_.Get<AudioSystem>();
  // If a reward callback has already resumed the audio, it stays on; otherwise the pause state
  // from before the ad returns.
  if (audio.paused()) audio.SetPaused(heldPause_);
  // The ad is moved to a local so that a Show made inside onClosed can fill ad_ without
  // overwriting the callback that is running.
  FullScreenAd done = std::move(ad_);
  ad_ = {};
  if (done.onClosed) done.onClosed();
}

// ---------------------------------------------------------------- banners

AdOverlay::Banner* AdOverlay::FindBanner(BannerId id) {
  // The pointer returned holds only until banners_ next grows or shrinks.
  for (Banner& b : banners_)
    if (b.id == id) return &b;
  return nullptr;
}

const AdOverlay::Banner* AdOverlay::FindBanner(BannerId id) const {
  return const_cast<AdOverlay*>(this)->FindBanner(id);
}

void AdOverlay::BuildBannerObject(Banner& b) {
  GameObject* root = bannerRoot_.get();
  const bool top = b.position == AdPosition::Top;
  // Serves as both anchor and pivot, so the banner's own top centre or top left corner meets the
  // same point of the canvas.
  const Vector2 corner = top ? Vector2{0.5f, 1} : Vector2{0, 1};
  const Vector2 size{static_cast<float>(b.size.width), static_cast<float>(b.size.height)};
  GameObject* o = nullptr;
  world_.Build([&] {
    o = Element(world_, top ? "TopBanner" : "TopLeftBanner", root, corner, corner, {0, 0}, size);
    o->AddComponent<Image>()->color = kBannerColour;
    // Captures the id rather than the address of b, as the vector moves its elements when it grows
    // or erases. After RemoveBanner the lookup yields null and a late tap does nothing.
    o->AddComponent<Button>()->onClick.AddListener(
        o,
        [this, id = b.id] {
          if (Banner* banner = FindBanner(id); banner && banner->onClicked) banner->onClicked();
        },
        "BannerClicked");
    // The font shrinks with low banners: height 50 gives 22, height 30 gives 15.
    Label(Element(world_, "BannerText", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size),
          "Advertisement", std::min(22, b.size.height / 2), kBannerText);
    // Carries the recorded state over, so a banner that was showing shows again after a rebuild.
    o->SetActive(b.visible);
  });
  b.object = ObjectRef(o);
}

AdOverlay::BannerId AdOverlay::AddBanner(AdSize size, AdPosition position,
                                         std::function<void()> onClicked) {
  // Called before the record is added; otherwise a rebuild here would create the new banner's
  // object and the call below would create a second.
  BannerRoot();
  banners_.push_back({nextBanner_++, size, position, std::move(onClicked), false, {}});
  BuildBannerObject(banners_.back());
  return banners_.back().id;
}

void AdOverlay::SetBannerVisible(BannerId id, bool visible) {
  BannerRoot();  // brings the objects back if they were destroyed
  if (Banner* b = FindBanner(id)) {
    b->visible = visible;
    if (GameObject* o = b->object.get()) o->SetActive(visible);
  }
}

void AdOverlay::RemoveBanner(BannerId id) {
  auto it =
      std::find_if(banners_.begin(), banners_.end(), [id](const Banner& b) { return b.id == id; });
  if (it == banners_.end()) return;
  // Precedes the erase, which discards the record holding the reference.
  world_.Destroy(it->object.get());
  banners_.erase(it);
}

bool AdOverlay::BannerVisible(BannerId id) const {
  const Banner* b = FindBanner(id);
  if (!b || !b->visible) return false;
  // The visible flag is just the requested state; the object may have been destroyed or sit under
  // an inactive parent.
  const GameObject* o = b->object.get();
  return o && o->activeInHierarchy();
}
