#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Clock.hpp"
#include "engine/InputState.hpp"
#include "engine/PrefsStore.hpp"
#include "engine/RandomSource.hpp"
#include "engine/RoutineScheduler.hpp"
#include "engine/SceneManager.hpp"

namespace engine {

class AudioDevice;
class EventSystem;

// The engine: the one frame loop, its clocks, input, routines, scenes, preference store and
// random source. Exactly one exists while the game (or a test) runs, reachable as Current();
// making a new one starts from a clean slate, which is how every test begins.
class Engine {
  public:
    explicit Engine(std::unique_ptr<PrefsStore> prefs = nullptr, std::uint64_t seed = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Asked for all over every frame: inline.
    static Engine& Current() {
        if (current_ == nullptr) [[unlikely]] {
            NoneRunning();
        }
        return *current_;
    }
    static bool HasCurrent() { return current_ != nullptr; }

    // Makes an engine the current one until the scope ends, for an engine that plays inside the
    // frames of another (a replay on screen), and the other one current again afterwards.
    class CurrentScope {
      public:
        explicit CurrentScope(Engine& engine);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;

      private:
        Engine* previous_;
    };

    // One frame: clocks, UI events, the keys moving over the interface, starts and updates, the
    // scene's simulation, timed routines, late updates, drawing, end-of-frame routines, destruction
    // and a pending scene change. The caller fills the input state before calling.
    void Frame(double realDeltaSeconds, const std::function<void()>& draw = {});

    // Queues an action of the user interface (a button press, a field edit) to be delivered
    // in the next frame, before the updates, as a finger would on screen.
    void PostUiEvent(std::function<void()> event);

    Clock& clock() { return clock_; }
    InputState& input() { return input_; }
    RandomSource& random() { return random_; }
    // Draws for what is only shown (particles): kept apart from random() so that how many frames
    // drew a burst of confetti never changes what the game decides next.
    RandomSource& effectsRandom() { return effectsRandom_; }
    PrefsStore& prefsStore() { return *prefs_; }
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return *scenes_; }
    // Fingers and typing on the interface.
    EventSystem& eventSystem() { return *eventSystem_; }
    // Where audio sources play; plays nothing until a front-end plugs in its mixer.
    AudioDevice& audio() { return *audio_; }
    // nullptr goes back to playing nothing. Sources already playing keep their old voices.
    void SetAudioDevice(std::unique_ptr<AudioDevice> device);

    // Frames a second the window aims at; 0 leaves it to the display's refresh.
    int targetFrameRate = 60;
    // Somebody sees the frames: a window, a script that reads the scene or takes pictures. When
    // nobody does, as in a run of whole matches for their results, the work that only keeps the
    // picture up to date (animation, trails, particles, cameras, markers and models following the
    // play) is left undone. Nothing the game decides reads any of it.
    bool watched = true;
    // Somebody steers the play with this engine's input. A replay plays recorded input, and its
    // picture leaves out the controls nobody can use there (the on-screen stick, the skill
    // buttons, the tips); they still take the recorded presses.
    bool steered = true;
    // Another engine's picture beneath this one's interface (a replay under its controls): the
    // front-end hands it the drawing of a whole engine, which it runs with that engine current.
    // This engine's own world is then not drawn.
    std::function<void(const std::function<void(Engine&)>& draw)> shownBeneath;
    // The game asks to end the run (the way out of the replay viewer); the window closes.
    bool quitRequested = false;

  private:
    [[noreturn]] static void NoneRunning();
    static inline Engine* current_ = nullptr;

    template <class Step>
    void ForEachScene(Step step);

    Clock clock_;
    InputState input_;
    RandomSource random_;
    RandomSource effectsRandom_;
    std::unique_ptr<PrefsStore> prefs_;
    RoutineScheduler routines_{clock_};
    std::vector<std::function<void()>> uiEvents_;
    // Before the scenes, so that the scenes' components can still reach them while they end.
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<EventSystem> eventSystem_;
    std::unique_ptr<SceneManager> scenes_;
    Engine* previous_ = nullptr;
};

}  // namespace engine
