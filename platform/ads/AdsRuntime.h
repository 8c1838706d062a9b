// The ad module: stand-ins for the SDKs of the ad networks, with the operations and events the
// game relies on. On this desktop build no network is reached; the stand-ins simulate one:
//
// - A load is answered after a latency (real seconds, default 0.5) and fills with a fill rate
//   (default 1: every load fills); otherwise it fails with an error text. An empty ad unit id
//   fails every load, and so does a device without internet reachability.
// - A shown interstitial or rewarded ad covers the screen (see AdOverlay.h); banners are drawn
//   at the top of the screen.
// - Every callback and event is delivered on the main thread, during a frame's PreUpdate or from
//   the call that causes it.
//
// AdsRuntime is what the stand-ins share: the simulation's settings (also read from the game's
// settings file), the device's internet reachability, the clock of pending answers and a record
// of every load asked for, for tests. Times are real (unscaled) seconds: a network does not slow
// down with the game's time scale. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Subsystem.h"

class SettingsFile;
class World;

// The device's internet connection as the game may ask for it.
enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// Which simulated ad server answers: the first network's or the mediation network's.
enum class AdNetwork { First, Mediation };

class AdsRuntime : public Subsystem {
 public:
  struct NetworkSettings {
    float fillRate = 1;       // share of loads that are filled, 0 to 1
    float latency = 0.5f;     // real seconds from a load request to its answer
    float adLifetime = 3600;  // real seconds a loaded full-screen ad can still be shown
    // A rewarded ad calls its reward callback twice; real SDKs have been seen to, so the game's
    // guard against it can be tried.
    bool repeatRewardCallback = false;
  };
  struct Settings {
    NetworkSettings first;
    NetworkSettings mediation;
    Reachability reachability = Reachability::ViaLocalAreaNetwork;
  };

  explicit AdsRuntime(World& world);
  ~AdsRuntime() override;

  // Tests and the game's start-up may change these at any time; they apply to later loads.
  Settings settings;
  // The settings of one network's simulated server.
  NetworkSettings& network(AdNetwork n) {
    return n == AdNetwork::First ? settings.first : settings.mediation;
  }
  // The device's connection, as settings.reachability has it now.
  Reachability internetReachability() const { return settings.reachability; }

  // Reads the simulation's keys (reachability, fill rates, latencies) from `file`, with the
  // defaults above for what is missing or bad.
  static Settings ReadSettings(SettingsFile& file);

  // Runs `task` during the PreUpdate of the first frame at least `seconds` of real time from now
  // (0: the next frame). `owner` identifies the task for Cancel.
  void After(float seconds, const void* owner, std::function<void()> task);
  // Drops every pending task of `owner`.
  void Cancel(const void* owner);

  // One load asked of a simulated ad server.
  struct LoadRecord {
    AdNetwork network;
    std::string kind;  // "banner", "interstitial", "rewarded"
    std::string adUnitId;
    double time;     // real seconds since the world started
    size_t logLine;  // how many log lines had been written when it was asked
  };
  // A server's answer: filled (code 0), or an error code and text.
  struct LoadAnswer {
    enum Code { Filled = 0, InvalidRequest = 1, NetworkError = 2, NoFill = 3 };
    int code = Filled;
    std::string message;
    bool filled() const { return code == Filled; }
  };
  // Asks the simulated server of `network` for an ad, recorded in loads(); `answer` runs once,
  // after the network's latency (as After does, so Cancel(owner) drops it).
  void RequestLoad(AdNetwork network, const std::string& kind, const std::string& adUnitId,
                   const void* owner, std::function<void(const LoadAnswer&)> answer);
  // Every load asked so far, oldest first.
  const std::vector<LoadRecord>& loads() const { return loads_; }

  // Real seconds since the world started.
  double now() const;

  // Runs the tasks that have fallen due, earliest first (ties in the order they were asked for);
  // tasks they add wait for a later frame.
  void PreUpdate() override;

 private:
  struct Task {
    double due;
    uint64_t order;
    const void* owner;
    std::function<void()> run;
  };
  LoadAnswer Answer(AdNetwork network, const std::string& adUnitId);

  World& world_;
  std::vector<Task> tasks_;
  uint64_t nextOrder_ = 0;
  std::vector<LoadRecord> loads_;
  std::minstd_rand fill_{20240611};  // the simulation's own numbers: the game's stay untouched
};
