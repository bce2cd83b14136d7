#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace profile {

// Stored values are 32-bit; a sum that would leave that range stops at its edge instead of
// wrapping round (a huge grant must never turn a balance negative).
inline std::int32_t SaturatingAdd(std::int32_t value, std::int64_t change) {
    const std::int64_t sum = std::clamp<std::int64_t>(static_cast<std::int64_t>(value) + change,
                                                      std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(sum);
}

}  // namespace profile
