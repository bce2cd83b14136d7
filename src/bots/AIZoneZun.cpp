#include "bots/AIZoneZun.hpp"

namespace match {

void AIZoneZun::RegisterToZone(const sim::BodyTransform& bot) {
    isSomeOneRegistered = true;
    botRegistered = &bot;
}

float AIZoneZun::DistanceFrom(sim::FixedVec2 point) const {
    const sim::FixedVec2 at = Transform().Position();
    if (measured_ < 0.0F || point != measuredFrom_ || at != measuredTo_) {
        measuredFrom_ = point;
        measuredTo_ = at;
        measured_ = sim::FixedVec2::Distance(point, at).ToFloat();
    }
    return measured_;
}

}  // namespace match
