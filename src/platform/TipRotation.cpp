/*
 * Cycles through the keys "Consejo1" to "Consejo8", starting over after the last.
 */
#include "platform/TipRotation.hpp"

namespace platform {

std::string TipRotation::Current() const {
    return "Consejo" + std::to_string(at_ + 1);
}

std::string TipRotation::Next() {
    at_ = (at_ + 1) % kCount;
    return Current();
}

}  // namespace platform
