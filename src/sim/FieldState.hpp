#pragma once

#include <cstdint>

namespace sim {

// Where one tracked field's saved bytes lie in a saved tick.
struct FieldState {
    std::uint32_t field = 0;  // the tracker's id of the field
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

}  // namespace sim
