#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/BodyState.hpp"
#include "sim/FieldState.hpp"
#include "sim/TransformState.hpp"

namespace sim {

// The saved state of one tick: bodies, transforms and tracked fields, with the tick's checksum.
struct SimState {
    std::uint64_t tick = 0;
    std::uint64_t checksum = 0;
    std::vector<BodyState> bodies;
    std::vector<TransformState> transforms;
    std::vector<FieldState> fields;
    std::vector<std::byte> fieldBytes;
};

}  // namespace sim
