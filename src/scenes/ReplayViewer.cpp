/*
 * Plays a recorded match in an engine of its own beneath the viewer's controls. Open turns the
 * recording into a table of frame times, runs the match through once to find its goals and rewinds
 * it. After that Update moves a playhead in seconds, and StepTo plays the session up to the last
 * frame that ends by then; jumps take the same path. Stepping and drawing the match go through
 * InReplay, which swaps the game's static fields for the replay's own set and back. Leave ends the
 * session, so a null session_ means there is nothing to play.
 */
#include "scenes/ReplayViewer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>

#include "bots/ZoneManager.hpp"
#include "engine/DisplaySettings.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/PopupAnimationScript.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Theme.hpp"
#include "engine/ui/UiRect.hpp"
#include "match/BallMovement.hpp"
#include "match/GameManager.hpp"
#include "match/ReplaySession.hpp"
#include "match/SoundManager.hpp"
#include "profile/Bailes.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/PlayerSelectionManager.hpp"
#include "scenes/Scenes.hpp"
#include "shell/AdsZun.hpp"
#include "shell/AnalyticsZun.hpp"
#include "shell/HomeManager.hpp"
#include "shell/SoundManagerHome.hpp"
#include "shell/escenarios.hpp"

namespace scenes {

namespace {

// "1:05"
std::string Clock(double seconds) {
    // Part seconds are dropped, so 65.9 gives "1:05", and a negative time gives "0:00".
    const auto whole = static_cast<long>(std::floor(std::max(0.0, seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

std::string SpeedText(double speed) {
    char text[16];
    // Speeds below 1 keep up to two significant digits, as in "0.5x"; from 1 up the figure is
    // rounded to a whole number, as in "2x".
    std::snprintf(text, sizeof text, speed < 1.0 ? "%.2gx" : "%.0fx", speed);
    return text;
}

}  // namespace

// The game's state that lives in static fields rather than in an engine: the replay keeps its
// own, so that the match it plays never touches the one the game is showing (a result screen
// waiting behind "watch the goals") and reports nothing to analytics or adverts.
class ReplayViewer::Statics {
  public:
    // Copies the current values of the static fields. Take, Put and the members below must list
    // the same fields: one missing from any of them would leak between the replay and the game on
    // show.
    static Statics Take() {
        Statics s;
        s.manager_ = match::GameManager::instance;
        s.ball_ = match::GameManager::ball;
        s.zones_ = match::ZoneManager::instance;
        s.dances_ = profile::Bailes::instance;
        s.sound_ = match::SoundManager::instance;
        s.popUp_ = engine::PopupAnimationScript::instance;
        s.homeSound_ = shell::SoundManagerHome::instance;
        s.analytics_ = shell::AnalyticsZun::instance;
        s.ads_ = shell::AdsZun::instance;
        s.players_ = profile::PlayerSelectionManager::instance;
        s.numPlayers_ = shell::HomeManager::NumPlayers;
        s.daily_ = shell::HomeManager::dailyChallenge;
        s.secondSkill_ = shell::HomeManager::segundaHabilidad;
        s.noInterstitial_ = shell::HomeManager::NoInterstitial;
        s.weather_ = shell::escenarios::forced;
        s.played_ = profile::ElementosDelUsuario::partidoJugado;
        s.rivalPhoto_ = profile::ElementosDelUsuario::fotoRival;
        s.userPhoto_ = profile::ElementosDelUsuario::fotoUsuario;
        s.clock_ = engine::LocalDateTime::GetClock();
        return s;
    }

    // Writes this set back into the static fields; the set itself is unchanged and can be put
    // again.
    void Put() const {
        match::GameManager::instance = manager_;
        match::GameManager::ball = ball_;
        match::ZoneManager::instance = zones_;
        profile::Bailes::instance = dances_;
        match::SoundManager::instance = sound_;
        engine::PopupAnimationScript::instance = popUp_;
        shell::SoundManagerHome::instance = homeSound_;
        shell::AnalyticsZun::instance = analytics_;
        shell::AdsZun::instance = ads_;
        profile::PlayerSelectionManager::instance = players_;
        shell::HomeManager::NumPlayers = numPlayers_;
        shell::HomeManager::dailyChallenge = daily_;
        shell::HomeManager::segundaHabilidad = secondSkill_;
        shell::HomeManager::NoInterstitial = noInterstitial_;
        shell::escenarios::forced = weather_;
        profile::ElementosDelUsuario::partidoJugado = played_;
        profile::ElementosDelUsuario::fotoRival = rivalPhoto_;
        profile::ElementosDelUsuario::fotoUsuario = userPhoto_;
        engine::LocalDateTime::SetClock(clock_);
    }

    // These defaults are the state in which a replay's first use begins: no instances, two
    // players, no daily challenge.
    match::GameManager* manager_ = nullptr;
    match::BallMovement* ball_ = nullptr;
    match::ZoneManager* zones_ = nullptr;
    profile::Bailes* dances_ = nullptr;
    match::SoundManager* sound_ = nullptr;
    engine::PopupAnimationScript* popUp_ = nullptr;
    shell::SoundManagerHome* homeSound_ = nullptr;
    shell::AnalyticsZun* analytics_ = nullptr;
    shell::AdsZun* ads_ = nullptr;
    profile::PlayerSelectionManager* players_ = nullptr;
    int numPlayers_ = 2;
    bool daily_ = false;
    bool secondSkill_ = false;
    bool noInterstitial_ = false;
    shell::escenarios::Forced weather_;
    std::int32_t played_ = 0;
    std::shared_ptr<const engine::Sprite> rivalPhoto_;
    std::shared_ptr<const engine::Sprite> userPhoto_;
    std::function<engine::LocalDateTime()> clock_;
};

ReplayViewer::ReplayViewer() = default;

ReplayViewer::~ReplayViewer() {
    if (session_ != nullptr) {
        // The session is destroyed under the replay's own fields, so that whatever the match's
        // objects clear on their way out is not the state of the game on show.
        InReplay([this] { session_.reset(); });
    }
}

// Runs work as if the replay were the whole game: puts the replay's fields in place, makes the
// session's engine current if there is one, runs work, keeps the fields as work left them and puts
// the outer ones back. State therefore carries over from one call to the next through inner_.
void ReplayViewer::InReplay(const std::function<void()>& work) {
    const Statics outer = Statics::Take();
    if (inner_ != nullptr) {
        inner_->Put();
    } else {
        Statics{}.Put();
        // The default set has no clock, so the first use borrows the outer one; from then on the
        // replay keeps whatever clock its match leaves set.
        engine::LocalDateTime::SetClock(outer.clock_);
    }
    {
        // During the first call the session does not exist yet, so the engine stays as it is and
        // work has to choose one itself.
        std::optional<engine::Engine::CurrentScope> scope;
        if (session_ != nullptr) {
            scope.emplace(session_->engine());
        }
        work();
    }
    inner_ = std::make_unique<Statics>(Statics::Take());
    outer.Put();
}

void ReplayViewer::Start() {
    engine::Engine& host = engine::Engine::Current();
    // The host engine calls this to draw the match under the controls. The callback holds this
    // viewer, which is why Leave takes it away again.
    host.shownBeneath = [this](const std::function<void(engine::Engine&)>& draw) {
        if (session_ != nullptr) {
            InReplay([&] { draw(session_->engine()); });
        }
    };
    Open();
    ShowState();
}

void ReplayViewer::Open() {
    if (recording == nullptr) {
        ShowError(problem.empty() ? "there is no recording to watch" : problem);
        return;
    }
    // starts_[n] is the moment frame n begins, and the last entry is the total length, so there is
    // one entry more than there are frames. Frames of 0.02, 0.02 and 0.03 seconds give 0, 0.02,
    // 0.04 and 0.07.
    starts_.assign(1, 0.0);
    for (const match::MatchRecording::Frame& frame : recording->frames) {
        starts_.push_back(starts_.back() + frame.deltaTime);
    }
    try {
        InReplay([this] {
            // The session's engine must not stay current: the viewer's goes on.
            engine::Engine& host = engine::Engine::Current();
            {
                engine::Engine::CurrentScope keep(host);
                // The match as it looks to the one watching: their interface scale and
                // colour-blind mode, which nothing the match decides reads.
                session_ = std::make_unique<match::ReplaySession>(*recording, RegisterAll,
                                                                  engine::DisplaySettings::Saved());
            }
            engine::Engine::CurrentScope scope(session_->engine());
            // One pass unseen finds the goals; a match is never followed past its end, so that
            // its result screen never pays a second time, even in a replay.
            session_->engine().watched = false;
            const match::GameManager* seen = nullptr;
            int left = 0;
            int right = 0;
            while (session_->Step()) {
                const match::GameManager* manager = match::GameManager::instance;
                // There may be no match at a given step; such steps are passed over.
                if (manager == nullptr) {
                    continue;
                }
                // A different manager means another match, whose score is counted from 0 again.
                if (manager != seen) {
                    seen = manager;
                    left = 0;
                    right = 0;
                }
                if (manager->goalsLeft > left || manager->goalsRight > right) {
                    // The frame stored is the number of frames played so far, so starts_[frame] is
                    // the end of the step in which the score rose. The side is read before the
                    // counts are updated: from 1-0 to 1-1 only the right count has risen, so left
                    // is false.
                    goals_.push_back({session_->framesPlayed(), manager->goalsLeft > left});
                    left = manager->goalsLeft;
                    right = manager->goalsRight;
                }
                // When only goals are wanted, the search stops at the end of the match, and later
                // goals are not gathered.
                if (goalsOnly && manager->gameEnded) {
                    break;
                }
            }
            // The search has used up the recording, so the session goes back to its start before
            // anything is shown.
            session_->Restart();
        });
    } catch (const std::exception& error) {
        session_.reset();
        // The message replaces the controls, and with no session the other operations have nothing
        // to play.
        ShowError(std::string("this recording cannot be played: ") + error.what());
        return;
    }
    for (const Goal& goal : goals_) {
        if (goalMarks == nullptr || timeline == nullptr) {
            break;
        }
        const engine::Vector2 size = goalMarks->GetComponent<engine::UiRect>()->sizeDelta;
        // A mark stands at the goal's share of the total time: 30 seconds into 120, on a strip
        // 1180 wide, gives x = 295.
        const float x = size.x * static_cast<float>(starts_[goal.frame] / length());
        engine::GameObject& mark = engine::Theme::Element(gameObject().scene(), *goalMarks, "Gol",
                                                          {x, size.y / 2.0F}, {10.0F, size.y});
        auto& image = mark.AddComponent<engine::Image>();
        image.color = goal.left ? engine::Theme::kUser : engine::Theme::kRival;
        image.cornerRadius = 4.0F;
        image.raycastTarget = false;
    }
    // With no goals at all, the first call to PlayNextClip leaves the viewer at once.
    if (goalsOnly) {
        clip_ = 0;
        PlayNextClip();
    }
}

void ReplayViewer::ShowError(const std::string& line) {
    engine::Log::Warning("replay: " + line);
    if (errorText != nullptr) {
        errorText->text = line;
        errorText->gameObject().SetActive(true);
    }
    if (controls != nullptr) {
        controls->SetActive(false);
    }
}

double ReplayViewer::position() const {
    // This is the edge of the last frame played, so it can lie slightly behind playhead_, which
    // keeps the exact time asked for.
    return session_ != nullptr ? starts_[session_->framesPlayed()] : 0.0;
}

double ReplayViewer::length() const {
    return starts_.empty() ? 0.0 : starts_.back();
}

std::vector<double> ReplayViewer::goalTimes() const {
    std::vector<double> times;
    for (const Goal& goal : goals_) {
        times.push_back(starts_[goal.frame]);
    }
    return times;
}

// Counts the frames that are over by the given time. With starts_ at 0, 0.02, 0.04 and 0.07,
// second 0.05 gives 2. Open must have filled starts_, since the search begins at its second entry.
std::size_t ReplayViewer::FramesEndingBy(double seconds) const {
    // Frame n ends at starts_[n + 1].
    const auto end = std::upper_bound(starts_.begin() + 1, starts_.end(), seconds + 1e-9);
    return static_cast<std::size_t>(end - (starts_.begin() + 1));
}

void ReplayViewer::StepTo(std::size_t frame, bool seen) {
    // What only the picture needs is left undone until the last second before the moment.
    constexpr std::size_t kSeenFrames = 60;
    // In normal play the second argument is the target itself, which covers every frame up to it;
    // a jump asks for the picture of the last 60 only.
    InReplay([&] { session_->PlayTo(frame, seen ? frame : kSeenFrames); });
}

void ReplayViewer::JumpTo(double seconds) {
    if (session_ == nullptr) {
        return;
    }
    const auto began = std::chrono::steady_clock::now();
    // Times outside the recording are brought to its ends: going back 5 seconds from second 3
    // lands on 0.
    playhead_ = std::clamp(seconds, 0.0, length());
    StepTo(FramesEndingBy(playhead_), false);
    lastJumpSeconds_ =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    engine::Log::Info("replay: a jump to " + Clock(playhead_) + " took " +
                      std::to_string(std::lround(lastJumpSeconds_ * 1000.0)) + " ms");
    ShowState();
}

// The step of normal play, without a jump's timing and log line. It expects a session, which
// Update has checked.
void ReplayViewer::PlayTo(double seconds) {
    playhead_ = std::clamp(seconds, 0.0, length());
    // The playhead keeps fractions of a frame, so at a slow speed several updates may pass before
    // the next frame is due, and no time is lost.
    StepTo(FramesEndingBy(playhead_), true);
}

void ReplayViewer::Pause() {
    paused_ = true;
    ShowState();
}

void ReplayViewer::Resume() {
    // At the end there is nothing left to continue, so resuming starts again from the beginning.
    if (session_ != nullptr && session_->framesPlayed() >= session_->frameCount()) {
        JumpTo(0.0);
    }
    paused_ = false;
    ShowState();
}

void ReplayViewer::Back5() {
    JumpTo(position() - kJumpSeconds);
}

void ReplayViewer::Forward5() {
    JumpTo(position() + kJumpSeconds);
}

// A goal is watched from kSecondsBeforeGoal before it. The previous goal is the last one whose
// watching began more than a second ago, so that pressing again right after a jump goes on to
// the one before; the next is the first whose watching begins ahead.
void ReplayViewer::PreviousGoal() {
    const double now = position();
    // Say watching begins at 20 and 50. From 55 this goes to 50; from 50.5 the 50 is not below
    // 49.5, so it goes to 20.
    for (auto goal = goals_.rbegin(); goal != goals_.rend(); ++goal) {
        const double at = starts_[goal->frame] - kSecondsBeforeGoal;
        if (at < now - 1.0) {
            JumpTo(at);
            return;
        }
    }
    // With no earlier goal to go to, the start of the recording takes its place.
    JumpTo(0.0);
}

void ReplayViewer::NextGoal() {
    const double now = position();
    for (const Goal& goal : goals_) {
        const double at = starts_[goal.frame] - kSecondsBeforeGoal;
        // A jump lands on a frame's edge, which may be just before the moment asked for. Without
        // the margin, pressing again from 19.99 would find the goal at 20 once more. With no goal
        // ahead, nothing happens.
        if (at > now + 0.1) {
            JumpTo(at);
            return;
        }
    }
}

void ReplayViewer::Slower() {
    // The speed is an index into kSpeeds, an unsigned one, so it is tested before the subtraction;
    // below 0 it would wrap round to a huge value.
    speed_ = speed_ > 0 ? speed_ - 1 : 0;
    ShowState();
}

void ReplayViewer::Faster() {
    // The last entry of kSpeeds is the limit; pressing further changes nothing.
    speed_ = std::min(speed_ + 1, std::size(kSpeeds) - 1);
    ShowState();
}

void ReplayViewer::Leave() {
    // The drawing callback goes first, because it uses this viewer and the session that is about
    // to end.
    engine::Engine::Current().shownBeneath = nullptr;
    if (session_ != nullptr) {
        InReplay([this] { session_.reset(); });
    }
    // This has to follow the session's end, since InReplay fills inner_ anew each time it returns.
    inner_.reset();
    // Without a handler the viewer is the whole program's screen, so leaving it asks the engine to
    // quit.
    if (onLeave) {
        onLeave();
    } else {
        engine::Engine::Current().quitRequested = true;
    }
}

// Starts the clip of the goal at clip_ and moves clip_ on, or leaves once the goals have run out.
// Callers must therefore check session_ afterwards.
void ReplayViewer::PlayNextClip() {
    if (clip_ >= goals_.size()) {
        Leave();
        return;
    }
    const double goal = starts_[goals_[clip_].frame];
    // The playhead never passes the recording's length, so an end beyond it would never be reached
    // and the last clip would not finish.
    clipEnd_ = std::min(goal + kSecondsAfterGoal, length());
    ++clip_;
    // Each clip begins from its own goal, even if that is before the previous clip's end; goals
    // close together show the seconds they share twice. A start before 0 is clamped by the jump.
    JumpTo(goal - kSecondsBeforeGoal);
    paused_ = false;
}

void ReplayViewer::ReadKeys() {
    using engine::Input;
    if (Input::GetKeyDown("Space")) {
        paused_ ? Resume() : Pause();
    }
    if (Input::GetKeyDown("Left")) {
        Back5();
    }
    if (Input::GetKeyDown("Right")) {
        Forward5();
    }
    if (Input::GetKeyDown("PageUp") || Input::GetKeyDown("[")) {
        PreviousGoal();
    }
    if (Input::GetKeyDown("PageDown") || Input::GetKeyDown("]")) {
        NextGoal();
    }
    if (Input::GetKeyDown("=") || Input::GetKeyDown("Keypad +")) {
        Faster();
    }
    if (Input::GetKeyDown("-") || Input::GetKeyDown("Keypad -")) {
        Slower();
    }
}

void ReplayViewer::Update() {
    if (session_ == nullptr) {
        return;
    }
    ReadKeys();
    if (session_ == nullptr) {
        return;
    }
    if (!paused_) {
        // Real time counts here, whatever time scale the host engine runs at: 0.016 seconds at
        // double speed moves the playhead by 0.032.
        PlayTo(playhead_ + engine::Time::unscaledDeltaTime() * kSpeeds[speed_]);
        if (goalsOnly && playhead_ >= clipEnd_) {
            PlayNextClip();
            // After the last clip PlayNextClip has left, and there is no session whose state could
            // be shown.
            if (session_ == nullptr) {
                return;
            }
        } else if (playhead_ >= length()) {
            // Pausing at the end brings the resume button back, which then plays from the start.
            paused_ = true;
        }
    }
    ShowState();
}

// Brings the labels, buttons and timeline into line with the session. Elements that were not
// supplied are skipped, and without a session nothing changes.
void ReplayViewer::ShowState() {
    if (session_ == nullptr) {
        return;
    }
    if (tiempoText != nullptr) {
        tiempoText->text = Clock(position()) + " / " + Clock(length());
    }
    if (velocidadText != nullptr) {
        velocidadText->text = SpeedText(kSpeeds[speed_]);
    }
    if (pauseButton != nullptr && resumeButton != nullptr) {
        pauseButton->SetActive(!paused_);
        resumeButton->SetActive(paused_);
    }
    if (timeline != nullptr && length() > 0.0) {
        // The value is set silently, because a notification would reach the timeline's listener,
        // which jumps, and the jump would call this method again.
        timeline->SetValueWithoutNotify(static_cast<float>(position() / length()));
    }
    const match::ReplaySession::TickNow now = session_->tickNow();
    if (tickText != nullptr) {
        tickText->text = now.tick > 0 ? "tick " + std::to_string(now.tick) : "";
    }
    if (checksumText != nullptr) {
        char text[96];
        // Tick 0 means that no tick has been played yet, so the line stays blank, as the tick
        // label does.
        if (now.tick == 0) {
            text[0] = '\0';
        } else if (session_->result().identical && now.replayed == now.recorded) {
            // "As recorded" needs both the session's overall result and this tick's checksum to
            // agree. After the result has turned bad, a tick that happens to match is still
            // reported as not as recorded.
            std::snprintf(text, sizeof text, "checksum %llu, as recorded",
                          static_cast<unsigned long long>(now.replayed));
        } else {
            std::snprintf(text, sizeof text, "checksum %llu, not as recorded",
                          static_cast<unsigned long long>(now.replayed));
        }
        checksumText->text = text;
    }
}

}  // namespace scenes
