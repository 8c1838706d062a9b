// A token that tells GPU caches whether the object owning it is still the same object: it
// expires when the owner is destroyed or assigned over, and a copy gets a token of its own. A
// cache keyed by address checks it, so a new texture or mesh that happens to reuse a dead one's
// address is uploaded afresh instead of showing the old contents.
#pragma once

#include <memory>

class Liveness {
 public:
  Liveness() = default;
  Liveness(const Liveness&) {}
  Liveness& operator=(const Liveness&) {
    token_ = std::make_shared<const int>(0);
    return *this;
  }
  // Valid (not expired) as long as the owner lives and has not been assigned over.
  std::weak_ptr<const int> token() const { return token_; }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};
