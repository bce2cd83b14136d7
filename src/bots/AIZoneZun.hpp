#pragma once

#include "match/MatchBehaviour.hpp"
#include "sim/BodyTransform.hpp"

namespace match {

// A spot of the pitch that one computer player at a time may claim, so that players with
// nothing better to do spread out instead of bunching. Claims are advisory: the registry may
// hand a claimed zone to someone else, and the last claimant stays named after a release.
class AIZoneZun : public MatchBehaviour {
  public:
    bool isSomeOneRegistered = false;
    const sim::BodyTransform* botRegistered = nullptr;

    void RegisterToZone(const sim::BodyTransform& bot);
    // The same transform object, not merely one at the same place.
    bool IsRegisteredToZone(const sim::BodyTransform& bot) const { return botRegistered == &bot; }
    void ClearZone() { isSomeOneRegistered = false; }
    // Free, or claimed by this player.
    bool IsUsableBy(const sim::BodyTransform& bot) const {
        return !isSomeOneRegistered || IsRegisteredToZone(bot);
    }
};

}  // namespace match
