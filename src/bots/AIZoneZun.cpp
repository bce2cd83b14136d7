/*
 * Records a claim by address, replacing whichever bot was named before.
 */
#include "bots/AIZoneZun.hpp"

namespace match {

void AIZoneZun::RegisterToZone(const sim::BodyTransform& bot) {
    isSomeOneRegistered = true;
    botRegistered = &bot;
}

}  // namespace match
