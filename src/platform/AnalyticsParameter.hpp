#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// One parameter of an analytics event: a text or a 64-bit integer.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

}  // namespace platform
