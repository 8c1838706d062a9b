// Plain values that the first network's SDK stand-in passes around: requests, errors, paid
// values, rewards, response descriptions, banner sizes and positions.
#pragma once

#include <cstdint>
#include <string>

// A request for an ad; the game asks for no options.
struct AdRequest {};

struct AdError {
  int code = 0;
  std::string message;
  const std::string& GetMessage() const { return message; }
};

// What an ad earned: micros of the currency (1,000,000 = one unit).
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

// What a rewarded ad grants when it has been watched.
struct Reward {
  std::string type;
  double amount = 0;
};

// A printable description of the response that served an ad.
struct ResponseInfo {
  std::string description;
  const std::string& ToString() const { return description; }
};

// A banner's size in canvas units of the 1280 x 720 reference screen.
struct AdSize {
  int width = 320;
  int height = 50;
  // The standard banner.
  static AdSize Banner() { return {320, 50}; }
  bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, TopLeft };

// What the SDK reports once it has initialised (the game does not read it).
struct InitializationStatus {
  bool ready = true;
};
