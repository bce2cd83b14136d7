/*
 * Writes a run out as lines of text, in the order in which the reader expects them. One of the two
 * Begin calls has to come first, since it writes the header; each frame then goes through
 * BeforeFrame, FlushTicks and AfterFrame in that order, so that a frame's line stands before its
 * presses and ticks. The stream is borrowed and must outlive the recorder. The listeners put on
 * the buttons hold only a weak pointer to it, so a press after the recorder is gone writes
 * nothing.
 */
#include "match/MatchRecorder.hpp"

#include <ostream>

#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "match/MatchRecording.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/SkillKeys.hpp"
#include "shell/HomeManager.hpp"

namespace match {

namespace {

// The keys the stored input of the match depends on; the live input itself is in the frames.
const char* const kKeys[] = {
    profile::PrefsKeys::kUserName,        profile::PrefsKeys::kUserAvatar,
    profile::PrefsKeys::kUserBaile,       profile::PrefsKeys::kUserBaileName,
    profile::PrefsKeys::kPlayerSelected,  profile::PrefsKeys::kCash,
    profile::PrefsKeys::kUserStars,       profile::PrefsKeys::kUserDivision,
    profile::PrefsKeys::kUserDivisionMax, profile::PrefsKeys::kNivelVelocidad,
    profile::PrefsKeys::kNivelDisparo,    profile::PrefsKeys::kNivelInteligencia,
    profile::PrefsKeys::kNivelFuerza,     profile::PrefsKeys::kPartidoTerminado,
    profile::PrefsKeys::kPrimeraPartida,  profile::PrefsKeys::kPartidoJugado,
    profile::PrefsKeys::kRivalName,       profile::PrefsKeys::kRivalDivision,
    profile::PrefsKeys::kRivalAvatar,     profile::PrefsKeys::kLanguage,
    profile::PrefsKeys::kConfigSonido,    profile::PrefsKeys::kDobleExperiencia,
    profile::PrefsKeys::kDobleCash,       profile::PrefsKeys::kChallengeDate,
    profile::PrefsKeys::kPlayerNumber,
};

}  // namespace

// The list is put together on the first call and kept: the fixed keys, then the skills'. A stored
// value that comes to affect a match has to be added here, or WriteHeader will not save it.
const std::vector<std::string>& MatchRecorder::ProfileKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all(std::begin(kKeys), std::end(kKeys));
        for (const std::string_view skill : profile::SkillKeys::kKeys) {
            all.emplace_back(skill);
        }
        return all;
    }();
    return keys;
}

// The log's callback holds this recorder's address, so the recorder must stay where it was built.
MatchRecorder::MatchRecorder(engine::Engine& engine, std::ostream& out)
    : engine_(engine),
      out_(std::make_shared<std::ostream*>(&out)),
      log_([this](const auto& tick) { MatchRecording::WriteTick(**out_, tick); }) {}

// The random states stay empty here, so the header leaves them out and the seed alone describes
// the source.
void MatchRecorder::Begin(const std::string& firstScene, std::uint64_t seed) {
    MatchRecording header;
    header.seed = seed;
    header.firstScene = firstScene;
    engine_.random().Seed(seed);
    WriteHeader(header);
}

// Both random sources are only read, not seeded, so the run goes on as it would have without a
// recorder.
void MatchRecorder::BeginAsSceneComesIn(const std::string& firstScene) {
    MatchRecording header;
    header.firstScene = firstScene;
    header.firstSceneIn = true;
    header.randomState = engine_.random().State();
    header.effectsRandomState = engine_.effectsRandom().State();
    WriteHeader(header);
}

void MatchRecorder::WriteHeader(MatchRecording& header) {
    header.clock = engine_.clock().state();
    header.numPlayers = shell::HomeManager::NumPlayers;
    header.dailyChallenge = shell::HomeManager::dailyChallenge;
    header.segundaHabilidad = shell::HomeManager::segundaHabilidad;
    header.noInterstitial = shell::HomeManager::NoInterstitial;
    for (const std::string& key : ProfileKeys()) {
        // A key stored as neither number nor text is left out altogether, which keeps an unset
        // value distinct from a stored 0.
        if (const auto value = engine_.prefsStore().ReadInt(key)) {
            header.ints[key] = *value;
        } else if (const auto text = engine_.prefsStore().ReadText(key)) {
            header.texts[key] = *text;
        }
    }
    header.WriteHeader(**out_);
}

// Has to come before the frame's BeforeFrame, because the reader gives a set-up to the next frame
// line.
void MatchRecorder::SetUp(const MatchRecording::SetUp& setUp) {
    MatchRecording::WriteSetUp(**out_, setUp);
}

void MatchRecorder::Frame(double realDeltaSeconds, const std::function<void()>& draw) {
    BeforeFrame(realDeltaSeconds);
    // The ticks are written even when draw is empty, and before the caller's own drawing.
    engine_.Frame(realDeltaSeconds, [this, &draw] {
        FlushTicks();
        if (draw) {
            draw();
        }
    });
    AfterFrame();
}

void MatchRecorder::BeforeFrame(double realDeltaSeconds) {
    // Hooked only when Watch reports true: each hooking adds another listener, and a button hooked
    // twice would record every press twice.
    if (log_.Watch(engine_)) {
        HookButtons();
    }
    const engine::InputState& input = engine_.input();
    MatchRecording::Frame frame;
    frame.deltaTime = realDeltaSeconds;
    frame.realTime = engine_.clock().realTime();
    frame.horizontal = input.GetAxis("Horizontal");
    frame.vertical = input.GetAxis("Vertical");
    frame.touches = input.touchCount();
    frame.space = input.GetKey("Space");
    MatchRecording::WriteFrame(**out_, frame);
}

// Flushing after each frame means that a run which ends abruptly still leaves its finished frames
// in the stream's target.
void MatchRecorder::AfterFrame() {
    (*out_)->flush();
}

void MatchRecorder::HookButtons() {
    const std::weak_ptr<std::ostream*> weak = out_;
    for (engine::Button* button :
         engine_.scenes().activeScene()->FindObjectsOfType<engine::Button>(true)) {
        // The path is copied at hooking time, so the listener needs nothing from the button when
        // it is pressed.
        button->AddListener([weak, path = button->gameObject().path()] {
            if (const auto out = weak.lock()) {
                MatchRecording::WritePress(**out, path);
            }
        });
    }
}

}  // namespace match
