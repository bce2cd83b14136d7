/*
 * Runs a recording again by driving a ReplaySession one step at a time, and words the outcome as a
 * single line of text. The session holds the replay's whole state; the functions here keep none of
 * their own.
 */
#include "match/MatchReplayer.hpp"

#include <sstream>

#include "bots/BotMovementZone.hpp"
#include "engine/Engine.hpp"
#include "match/ReplaySession.hpp"

namespace match {

std::string MatchReplayer::Result::Describe() const {
    if (identical) {
        return "identical";
    }
    // The match and tick go out before std::hex, which stays set on the stream, so they read in
    // decimal; a checksum of 255 reads ff.
    std::ostringstream text;
    text << "match " << match << " tick " << tick;
    switch (difference) {
        case Difference::Checksum:
            text << " differs: recorded checksum " << std::hex << recordedChecksum << ", replayed "
                 << replayedChecksum;
            break;
        case Difference::Input:
            text << " differs in its input (both checksums " << std::hex << recordedChecksum << ")";
            break;
        case Difference::NotRecorded:
            text << " was replayed but is not in the recording";
            break;
        case Difference::NotReplayed:
            text << " is in the recording but the replay's frames ended before it";
            break;
    }
    return text.str();
}

// Does nothing without an active scene.
void MatchReplayer::HoldBots(engine::Engine& engine) {
    if (const engine::Scene* scene = engine.scenes().activeScene()) {
        for (BotMovementZone* bot : BotMovementZone::AllBots(*scene)) {
            bot->canMove = false;
        }
    }
}

MatchReplayer::Result MatchReplayer::Replay(const MatchRecording& recording,
                                            const SceneRegistration& registerScenes) {
    ReplaySession session(recording, registerScenes);
    // Stopping at the first difference keeps the result on the tick where the runs parted. The
    // statistics then cover only matches finished before it.
    while (session.Step() && session.result().identical) {
    }
    return session.result();
}

}  // namespace match
