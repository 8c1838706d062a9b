#include "platform/ads/AdsRuntime.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/prefs/SettingsFile.h"

namespace {
// Sums of 1/60 s are not exact; a task due now must not wait a frame for rounding.
constexpr double kSlack = 1e-6;
// The load record keeps at least this many of the latest loads.
constexpr size_t kKeptLoads = 10000;
}  // namespace

AdsRuntime::AdsRuntime(World& world) : world_(world) {}

AdsRuntime::~AdsRuntime() = default;

double AdsRuntime::now() const {
  return world_.time.unscaledTime;
}

AdsRuntime::Settings AdsRuntime::ReadSettings(SettingsFile& file) {
  Settings s;
  const std::string reach = file.GetChoice(
      "ads.reachability", "wifi", {"wifi", "carrier", "offline"},
      "The device's internet connection as the ads see it: wifi, carrier or offline");
  s.reachability = reach == "offline"   ? Reachability::NotReachable
                   : reach == "carrier" ? Reachability::ViaCarrierDataNetwork
                                        : Reachability::ViaLocalAreaNetwork;
  struct Row {
    const char* prefix;
    NetworkSettings* settings;
  };
  for (Row r : {Row{"network1", &s.first}, Row{"network2", &s.mediation}}) {
    const std::string p = r.prefix;
    r.settings->fillRate = file.GetFloat(p + ".fillRate", r.settings->fillRate, 0, 1,
                                         "Share of " + p + "'s ad loads that are filled, 0 to 1");
    r.settings->latency = file.GetFloat(p + ".latency", r.settings->latency, 0, 60,
                                        "Seconds before " + p + " answers a load");
  }
  return s;
}

void AdsRuntime::After(float seconds, const void* owner, std::function<void()> task) {
  tasks_.push_back({now() + std::max(0.0f, seconds), nextOrder_++, owner, std::move(task)});
}

void AdsRuntime::Cancel(const void* owner) {
  for (Task& t : tasks_)
    if (t.owner == owner) t.run = nullptr;
}

AdsRuntime::LoadAnswer AdsRuntime::Answer(AdNetwork n, const std::string& adUnitId) {
  if (adUnitId.empty())
    return {LoadAnswer::InvalidRequest, "Invalid request: the ad unit id is empty."};
  if (settings.reachability == Reachability::NotReachable)
    return {LoadAnswer::NetworkError, "Network error: the device is offline."};
  const float rate = network(n).fillRate;
  if (rate >= 1 || (rate > 0 && std::uniform_real_distribution<float>(0, 1)(fill_) < rate))
    return {};
  return {LoadAnswer::NoFill, "No fill."};
}

void AdsRuntime::RequestLoad(AdNetwork n, const std::string& kind, const std::string& adUnitId,
                             const void* owner, std::function<void(const LoadAnswer&)> answer) {
  if (loads_.size() >= 2 * kKeptLoads) loads_.erase(loads_.begin(), loads_.end() - kKeptLoads);
  loads_.push_back({n, kind, adUnitId, now(), world_.log.lines().size()});
  // Decided when asked, so that a setting changed meanwhile applies to the next load only.
  LoadAnswer result = Answer(n, adUnitId);
  After(network(n).latency, owner,
        [answer = std::move(answer), result = std::move(result)] { answer(result); });
}

void AdsRuntime::PreUpdate() {
  if (tasks_.empty()) return;
  // Tasks added while these run (an answer that asks for the next load) wait for a later frame.
  const uint64_t before = nextOrder_;
  const double t = now() + kSlack;
  for (;;) {
    // The earliest due task, ties in the order they were added.
    size_t pick = tasks_.size();
    for (size_t i = 0; i < tasks_.size(); ++i) {
      const Task& c = tasks_[i];
      if (!c.run || c.order >= before || c.due > t) continue;
      if (pick == tasks_.size() || c.due < tasks_[pick].due ||
          (c.due == tasks_[pick].due && c.order < tasks_[pick].order))
        pick = i;
    }
    if (pick == tasks_.size()) break;
    std::function<void()> run = std::move(tasks_[pick].run);
    tasks_[pick].run = nullptr;
    run();  // may add or cancel tasks; indices are looked up afresh
  }
  std::erase_if(tasks_, [](const Task& task) { return !task.run; });
}
