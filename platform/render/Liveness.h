// A token that tells GPU caches whether the object owning it is still the same object: it
// expires when the owner is destroyed or assigned over, and a copy gets a token of its own. A
// cache keyed by address checks it, so a new texture or mesh that happens to reuse a dead one's
// address is uploaded afresh instead of showing the old contents. Each token also has a serial
// number that no other token of the run ever gets, for what must tell objects apart without
// holding on to them (the renderer's check whether a frame's picture changed).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

class Liveness {
 public:
  Liveness() = default;
  Liveness(const Liveness&) {}
  Liveness& operator=(const Liveness&) {
    token_ = std::make_shared<const int>(0);
    serial_ = NextSerial();
    return *this;
  }
  // Valid (not expired) as long as the owner lives and has not been assigned over.
  std::weak_ptr<const int> token() const { return token_; }
  uint64_t serial() const { return serial_; }

 private:
  // Deliberately process-wide: serials must differ across every world of the run.
  static uint64_t NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
  }
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
  uint64_t serial_ = NextSerial();
};
