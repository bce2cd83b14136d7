#include "match/MatchReplayer.hpp"

#include <memory>
#include <sstream>

#include "bots/BotMovementZone.hpp"
#include "engine/Engine.hpp"
#include "engine/MemoryPrefsStore.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "match/GameManager.hpp"
#include "match/MatchTickLog.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "shell/HomeManager.hpp"
#include "shell/I18NDictionary.hpp"
#include "shell/escenarios.hpp"

namespace match {

std::string MatchReplayer::Result::Describe() const {
    if (identical) {
        return "identical";
    }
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

void MatchReplayer::HoldBots(engine::Engine& engine) {
    if (const engine::Scene* scene = engine.scenes().activeScene()) {
        for (BotMovementZone* bot : BotMovementZone::AllBots(*scene)) {
            bot->canMove = false;
        }
    }
}

bool MatchReplayer::Apply(engine::Engine& engine, const MatchRecording::SetUp& setUp,
                          bool holdBots) {
    using Kind = MatchRecording::SetUp::Kind;
    switch (setUp.kind) {
        case Kind::Scene:
            if (!engine.scenes().HasScene(setUp.name)) {
                throw MatchRecording::Error("the scene '" + setUp.name +
                                            "' is not a scene of this game");
            }
            // As the script did it: loaded by an event of the next frame.
            engine.PostUiEvent([&engine, name = setUp.name] { engine.scenes().LoadScene(name); });
            break;
        case Kind::Int:
            engine::Prefs::SetInt(setUp.name, setUp.number);
            break;
        case Kind::Text:
            engine::Prefs::SetString(setUp.name, setUp.text);
            break;
        case Kind::Players:
            shell::HomeManager::NumPlayers = setUp.number;
            break;
        case Kind::Daily:
            shell::HomeManager::dailyChallenge = setUp.number != 0;
            break;
        case Kind::SecondSkill:
            shell::HomeManager::segundaHabilidad = setUp.number != 0;
            break;
        case Kind::Weather:
            shell::escenarios::forced =
                shell::escenarios::Read(setUp.text).value_or(shell::escenarios::Forced{});
            break;
        case Kind::HoldBots:
            return setUp.number != 0;
    }
    return holdBots;
}

MatchReplayer::Result MatchReplayer::Replay(const MatchRecording& recording,
                                            const SceneRegistration& registerScenes) {
    Result result;
    std::size_t next = 0;
    // Before the engine, so that it outlives the simulations it watches.
    MatchTickLog log([&](const MatchRecording::Tick& tick) {
        if (!result.identical) {
            return;
        }
        const bool known = next < recording.ticks.size();
        if (known && recording.ticks[next] == tick) {
            ++next;
            ++result.ticksCompared;
            return;
        }
        result.identical = false;
        result.match = tick.match;
        result.tick = tick.tick;
        result.recordedChecksum = known ? recording.ticks[next].checksum : 0;
        result.replayedChecksum = tick.checksum;
        using Difference = Result::Difference;
        result.difference = !known                                     ? Difference::NotRecorded
                            : result.recordedChecksum == tick.checksum ? Difference::Input
                                                                       : Difference::Checksum;
    });

    auto prefs = std::make_unique<engine::MemoryPrefsStore>();
    for (const auto& [key, value] : recording.ints) {
        prefs->WriteInt(key, value);
    }
    for (const auto& [key, text] : recording.texts) {
        prefs->WriteText(key, text);
    }
    engine::Engine engine(std::move(prefs), recording.seed);
    engine.clock().Restore(recording.clock);
    shell::HomeManager::NumPlayers = recording.numPlayers;
    shell::HomeManager::dailyChallenge = recording.dailyChallenge;
    shell::HomeManager::segundaHabilidad = recording.segundaHabilidad;
    shell::HomeManager::NoInterstitial = recording.noInterstitial;
    shell::escenarios::forced = {};
    profile::ElementosDelUsuario::ResetProcessState();
    GameManager::instance = nullptr;
    GameManager::ball = nullptr;
    shell::I18NDictionary::InitXML();
    registerScenes(engine.scenes());
    if (!engine.scenes().HasScene(recording.firstScene)) {
        throw MatchRecording::Error("the first scene '" + recording.firstScene +
                                    "' is not a scene of this game");
    }
    if (!recording.randomState.empty()) {
        engine.random().Restore(recording.randomState);
    }
    engine.scenes().LoadScene(recording.firstScene);
    if (recording.firstSceneIn) {
        engine.scenes().ApplyPendingChange();
    }

    bool holdBots = false;
    // Whether the current match's end has been seen, so that its statistics are taken once.
    bool endSeen = false;
    for (const MatchRecording::Frame& frame : recording.frames) {
        for (const MatchRecording::SetUp& setUp : frame.setUps) {
            holdBots = Apply(engine, setUp, holdBots);
        }
        if (holdBots) {
            HoldBots(engine);
        }
        log.Watch(engine);
        engine::InputState& input = engine.input();
        input.SetAxis("Horizontal", frame.horizontal);
        input.SetAxis("Vertical", frame.vertical);
        input.SetTouchCount(frame.touches);
        input.SetKey("Space", frame.space);
        // A scene loaded comes in at the end of a frame: the very first frame has none yet.
        engine::Scene* scene = engine.scenes().activeScene();
        for (const std::string& path : frame.presses) {
            engine::GameObject* object = scene != nullptr ? scene->Find(path) : nullptr;
            if (auto* button =
                    object != nullptr ? object->GetComponent<engine::Button>() : nullptr) {
                engine.PostUiEvent([button] { button->Press(); });
            }
        }
        engine.Frame(frame.deltaTime, [&log] { log.Flush(); });
        const GameManager* manager = GameManager::instance;
        const bool ended = manager != nullptr && manager->gameEnded;
        if (ended && !endSeen) {
            result.statistics.push_back(manager->stats);
        }
        endSeen = ended;
        if (!result.identical) {
            break;
        }
    }
    if (result.identical && next < recording.ticks.size()) {
        // The replay ran out of frames before reaching every recorded tick.
        result.identical = false;
        result.match = recording.ticks[next].match;
        result.tick = recording.ticks[next].tick;
        result.recordedChecksum = recording.ticks[next].checksum;
        result.difference = Result::Difference::NotReplayed;
    }
    return result;
}

}  // namespace match
