#pragma once

#include <cstdint>

namespace sim {

// A body entered a trigger during a step. Owners are the ids the world was given with the
// trigger and with the body.
struct TriggerEvent {
    std::uint32_t triggerOwner = 0;
    std::uint32_t otherOwner = 0;
};

}  // namespace sim
