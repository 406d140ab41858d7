/// Arithmetic on amounts of coins, which saturates instead of overflowing.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vantrel {

constexpr int64_t kMaxCoins = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinCoins = std::numeric_limits<int64_t>::min();

/// Truncates towards zero. Not-a-number gives 0.
inline int64_t ToCoins(double amount) {
    if (std::isnan(amount)) return 0;
    return amount >= 0x1p63 ? kMaxCoins : amount <= -0x1p63 ? kMinCoins : static_cast<int64_t>(amount);
}

constexpr int64_t AddCoins(int64_t a, int64_t b) {
    if (b > 0) return a > kMaxCoins - b ? kMaxCoins : a + b;
    return a < kMinCoins - b ? kMinCoins : a + b;
}

}  // namespace vantrel
