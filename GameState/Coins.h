// The coin balance's arithmetic, for every change to the stored "Coins": worked out in 64 bits
// and held within the int range, so that a balance near the largest int (a stored value is kept
// as it is, and free mode's credits climb fast) stays the largest int instead of wrapping into a
// debt.
#pragma once

#include <algorithm>
#include <climits>

namespace Coins {

inline int Add(int balance, long long amount) {
  return static_cast<int>(std::clamp<long long>(balance + amount, INT_MIN, INT_MAX));
}

}  // namespace Coins
