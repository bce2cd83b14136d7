/*
 * Plays a recording again and finds the first tick that comes out differently. Start builds a new
 * engine and puts back the recorded profile, clock, mode and random states before the first scene
 * loads; Step then feeds it one recorded frame. The tick log hands each simulated tick to OnTick,
 * which compares it with the recorded tick at matched_. The mode, the forced weather and the
 * GameManager pointers are static, so they are shared with any other engine in the process and
 * each start sets them anew.
 */
#include "match/ReplaySession.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/MemoryPrefsStore.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "match/GameManager.hpp"
#include "match/MatchSimulation.hpp"
#include "match/MatchTickLog.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "shell/HomeManager.hpp"
#include "shell/I18NDictionary.hpp"
#include "shell/escenarios.hpp"

namespace match {

namespace {

// Does what a script set up; returns whether the bots are held from now on.
bool Apply(engine::Engine& engine, const MatchRecording::SetUp& setUp, bool holdBots) {
    using Kind = MatchRecording::SetUp::Kind;
    // Only HoldBots changes the answer; the other kinds hand back the value that came in.
    switch (setUp.kind) {
        case Kind::Scene:
            // Tested now, because the load itself runs later as an event; this way the error
            // reaches whoever is stepping or starting the session.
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
            // Text that cannot be read as weather falls back to a default Forced, the same value
            // Start sets.
            shell::escenarios::forced =
                shell::escenarios::Read(setUp.text).value_or(shell::escenarios::Forced{});
            break;
        case Kind::HoldBots:
            return setUp.number != 0;
    }
    return holdBots;
}

}  // namespace

ReplaySession::ReplaySession(const MatchRecording& recording, SceneRegistration registerScenes,
                             std::map<std::string, std::int32_t> shownWith)
    : recording_(recording),
      registerScenes_(std::move(registerScenes)),
      shownWith_(std::move(shownWith)) {
    Start();
}

ReplaySession::~ReplaySession() = default;

// The engine goes before the log, because its simulations are watched by the log. The members'
// order gives the same sequence on destruction.
void ReplaySession::Restart() {
    engine_.reset();
    log_.reset();
    Start();
}

void ReplaySession::Start() {
    result_ = {};
    matched_ = 0;
    next_ = 0;
    holdBots_ = false;
    endSeen_ = false;
    log_ =
        std::make_unique<MatchTickLog>([this](const MatchRecording::Tick& tick) { OnTick(tick); });
    auto prefs = std::make_unique<engine::MemoryPrefsStore>();
    for (const auto& [key, value] : recording_.ints) {
        prefs->WriteInt(key, value);
    }
    for (const auto& [key, text] : recording_.texts) {
        prefs->WriteText(key, text);
    }
    // Written last, so that the watcher's value wins: a key recorded as 1 and given here as 0
    // reads 0.
    for (const auto& [key, value] : shownWith_) {
        prefs->WriteInt(key, value);
    }
    engine_ = std::make_unique<engine::Engine>(std::move(prefs), recording_.seed);
    engine::Engine& engine = *engine_;
    engine.steered = false;
    engine.clock().Restore(recording_.clock);
    // These statics may still hold the values of an earlier match or replay, so they are set
    // before a scene can read them.
    shell::HomeManager::NumPlayers = recording_.numPlayers;
    shell::HomeManager::dailyChallenge = recording_.dailyChallenge;
    shell::HomeManager::segundaHabilidad = recording_.segundaHabilidad;
    shell::HomeManager::NoInterstitial = recording_.noInterstitial;
    shell::escenarios::forced = {};
    profile::ElementosDelUsuario::ResetProcessState();
    // Cleared so that no pointer from an earlier engine is followed before the new scene brings
    // its own manager and ball.
    GameManager::instance = nullptr;
    GameManager::ball = nullptr;
    shell::I18NDictionary::InitXML();
    registerScenes_(engine.scenes());
    if (!engine.scenes().HasScene(recording_.firstScene)) {
        throw MatchRecording::Error("the first scene '" + recording_.firstScene +
                                    "' is not a scene of this game");
    }
    // Restored right before the scene is loaded, so that the scene's own draws start from the
    // recorded state. An empty state leaves the generator as the engine set it up.
    if (!recording_.randomState.empty()) {
        engine.random().Restore(recording_.randomState);
    }
    if (!recording_.effectsRandomState.empty()) {
        engine.effectsRandom().Restore(recording_.effectsRandomState);
    }
    engine.scenes().LoadScene(recording_.firstScene);
    // The recording began with its scene already in, so the scene is brought in here instead of at
    // the end of the first frame. The set-ups of frame 0 are used up by this, and Step passes over
    // them.
    if (recording_.firstSceneIn) {
        // What was set up as the scene came in, it was built with.
        if (!recording_.frames.empty()) {
            for (const MatchRecording::SetUp& setUp : recording_.frames.front().setUps) {
                holdBots_ = Apply(engine, setUp, holdBots_);
            }
        }
        engine.scenes().ApplyPendingChange();
    }
}

// Only the first difference is kept, since later ticks build on it. If 500 ticks agree and the
// next does not, ticksCompared stays at 500 and result_ describes that next tick.
void ReplaySession::OnTick(const MatchRecording::Tick& tick) {
    if (!result_.identical) {
        return;
    }
    const bool known = matched_ < recording_.ticks.size();
    if (known && recording_.ticks[matched_] == tick) {
        ++matched_;
        ++result_.ticksCompared;
        return;
    }
    using Difference = MatchReplayer::Result::Difference;
    result_.identical = false;
    result_.match = tick.match;
    result_.tick = tick.tick;
    result_.recordedChecksum = known ? recording_.ticks[matched_].checksum : 0;
    result_.replayedChecksum = tick.checksum;
    // Input means that the checksums agree while something else in the tick does not. NotRecorded
    // means the replay made more ticks than the recording holds.
    result_.difference = !known                                      ? Difference::NotRecorded
                         : result_.recordedChecksum == tick.checksum ? Difference::Input
                                                                     : Difference::Checksum;
}

bool ReplaySession::Step() {
    if (next_ >= recording_.frames.size()) {
        return false;
    }
    engine::Engine& engine = *engine_;
    const MatchRecording::Frame& frame = recording_.frames[next_];
    if (next_ > 0 || !recording_.firstSceneIn) {
        for (const MatchRecording::SetUp& setUp : frame.setUps) {
            holdBots_ = Apply(engine, setUp, holdBots_);
        }
    }
    // Done anew for each frame, as is the watching below, because a scene that came in at the end
    // of the last frame brings bots and a simulation of its own.
    if (holdBots_) {
        MatchReplayer::HoldBots(engine);
    }
    log_->Watch(engine);
    engine::InputState& input = engine.input();
    input.SetAxis("Horizontal", frame.horizontal);
    input.SetAxis("Vertical", frame.vertical);
    input.SetTouchCount(frame.touches);
    input.SetKey("Space", frame.space);
    // A scene loaded comes in at the end of a frame: the very first frame has none yet.
    engine::Scene* scene = engine.scenes().activeScene();
    // A path that finds no object, or one without a button, is passed over without an error; a
    // press that mattered then shows up as a differing tick.
    for (const std::string& path : frame.presses) {
        engine::GameObject* object = scene != nullptr ? scene->Find(path) : nullptr;
        if (auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr) {
            engine.PostUiEvent([button] { button->Press(); });
        }
    }
    engine.Frame(frame.deltaTime, [this] { log_->Flush(); });
    ++next_;
    const GameManager* manager = GameManager::instance;
    const bool ended = manager != nullptr && manager->gameEnded;
    // gameEnded can stay true for many frames, so the statistics are taken on the change to true.
    // When it turns false again the next match can add its own entry.
    if (ended && !endSeen_) {
        result_.statistics.push_back(manager->stats);
    }
    endSeen_ = ended;
    // Checked after the last frame only. With 900 recorded ticks and 880 matched, the tick at
    // index 880 is reported as the first one not replayed.
    if (next_ == recording_.frames.size() && result_.identical &&
        matched_ < recording_.ticks.size()) {
        // The replay ran out of frames before reaching every recorded tick.
        result_.identical = false;
        result_.match = recording_.ticks[matched_].match;
        result_.tick = recording_.ticks[matched_].tick;
        result_.recordedChecksum = recording_.ticks[matched_].checksum;
        result_.difference = MatchReplayer::Result::Difference::NotReplayed;
    }
    return true;
}

// From frame 100, PlayTo(500, 60) plays frames 100 to 439 unwatched and 440 to 499 watched. A
// target behind the current frame restarts and plays from 0; one past the end stops at the last
// frame.
void ReplaySession::PlayTo(std::size_t frame, std::size_t seen) {
    if (frame < next_) {
        Restart();
    }
    while (next_ < frame) {
        // Added rather than subtracted, because frame - seen would wrap around in unsigned
        // arithmetic when seen is the larger.
        engine_->watched = next_ + seen >= frame;
        if (!Step()) {
            break;
        }
    }
    // Left on, so that single calls of Step after a jump keep the picture up to date.
    engine_->watched = true;
}

ReplaySession::TickNow ReplaySession::tickNow() const {
    const engine::Scene* scene = engine_->scenes().activeScene();
    MatchSimulation* host = scene != nullptr ? MatchSimulation::Of(*scene) : nullptr;
    if (host == nullptr || matched_ == 0) {
        return {};
    }
    TickNow now;
    now.tick = host->simulation().TickNumber();
    now.replayed = host->simulation().Checksum();
    // The last tick compared is the one the simulation stands on.
    const MatchRecording::Tick& last = recording_.ticks[matched_ - 1];
    // After a difference matched_ stands still while the simulation runs on. With the last match
    // at tick 500 and the simulation at 510, recorded is 0 instead of the checksum of another
    // tick.
    now.recorded = last.tick == now.tick ? last.checksum : 0;
    return now;
}

}  // namespace match
