#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/BodyDef.hpp"
#include "sim/FixedVec2.hpp"
#include "sim/FixedVec3.hpp"
#include "sim/StaticShapeDef.hpp"

namespace sim {

// How an object joins the simulation: its name and tag (what trigger calls report), where it
// stands, and its body or static shapes. The body starts at the object's position; static
// shapes are placed relative to it.
struct ObjectDef {
    std::string name;
    std::string tag;
    FixedVec2 position;
    FixedVec3 scale{Fixed(1), Fixed(1), Fixed(1)};
    std::optional<BodyDef> body;
    std::vector<StaticShapeDef> shapes;
    // Asked for the tick's input (SimulateInput) before the tick calls.
    bool locallyControlled = false;
};

}  // namespace sim
