#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "match/MatchRecording.hpp"

namespace engine {
class Button;
class GameObject;
class Label;
class Slider;
}  // namespace engine
namespace match {
class ReplaySession;
}

namespace scenes {

// Plays a recording on screen as it was played, in an engine of its own drawn beneath the
// viewer's controls: pause and resume, a speed from a quarter to eight times, a timeline with a
// mark at every goal, jumps of 5 seconds, to the previous and the next goal, or to any moment of
// the timeline. A jump plays the recording again from its start, unseen, up to the moment
// chosen. With goalsOnly it plays the last seconds of each goal in turn and then leaves.
class ReplayViewer : public engine::Component {
  public:
    static constexpr double kJumpSeconds = 5.0;
    // How much of a goal "watch the goals" shows: from before the ball goes in to a little of
    // the celebration.
    static constexpr double kSecondsBeforeGoal = 5.0;
    static constexpr double kSecondsAfterGoal = 1.5;
    static constexpr double kSpeeds[] = {0.25, 0.5, 1.0, 2.0, 4.0, 8.0};

    // The recording of the last match the game kept in this process, empty before the first:
    // what "watch the goals" plays.
    static inline std::string lastMatch;

    // Set by the scene before it starts.
    std::shared_ptr<const match::MatchRecording> recording;
    bool goalsOnly = false;
    // Why there is no recording to play, shown in its place.
    std::string problem;
    // What leaving does: by default the run ends.
    std::function<void()> onLeave;

    engine::Slider* timeline = nullptr;
    engine::GameObject* goalMarks = nullptr;
    engine::Label* tiempoText = nullptr;
    engine::Label* velocidadText = nullptr;
    engine::Label* tickText = nullptr;
    engine::Label* checksumText = nullptr;
    engine::Label* errorText = nullptr;
    engine::GameObject* pauseButton = nullptr;
    engine::GameObject* resumeButton = nullptr;
    // Everything but the way out, hidden when the recording cannot be played.
    engine::GameObject* controls = nullptr;

    ReplayViewer();
    ~ReplayViewer() override;

    void Pause();
    void Resume();
    void Back5();
    void Forward5();
    void PreviousGoal();
    void NextGoal();
    void Slower();
    void Faster();
    void Leave();
    // To a moment of the recording, in seconds from its start.
    void JumpTo(double seconds);

    // Seconds from the start of the recording to the frame shown, and in all.
    double position() const;
    double length() const;
    // Seconds from the start of the recording to the moment each goal went in.
    std::vector<double> goalTimes() const;
    // How long the last jump took, in seconds of the machine's own clock.
    double lastJumpSeconds() const { return lastJumpSeconds_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    struct Goal {
        std::size_t frame;
        bool left;
    };
    class Statics;

    void Open();
    void ReadKeys();
    // Plays the frames whose end the playhead has passed.
    void PlayTo(double seconds);
    void StepTo(std::size_t frame, bool seen);
    void ShowState();
    void ShowError(const std::string& line);
    void PlayNextClip();
    std::size_t FramesEndingBy(double seconds) const;
    // Runs work with the replay's engine current and its game state in place.
    void InReplay(const std::function<void()>& work);

    std::unique_ptr<match::ReplaySession> session_;
    std::unique_ptr<Statics> inner_;
    // Seconds of the recording at the start of every frame, and at the end of the last.
    std::vector<double> starts_;
    std::vector<Goal> goals_;
    double playhead_ = 0.0;
    std::size_t speed_ = 2;
    bool paused_ = false;
    std::size_t clip_ = 0;
    double clipEnd_ = 0.0;
    double lastJumpSeconds_ = 0.0;
};

}  // namespace scenes
