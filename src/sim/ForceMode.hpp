#pragma once

namespace sim {

enum class ForceMode {
    Force,  // accumulated and integrated in the next step: velocity grows by tick × force ÷ mass
    Impulse,  // changes the velocity at once by impulse ÷ mass
};

}  // namespace sim
