#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "app/HeadlessRunner.hpp"
#include "app/Script.hpp"
#include "engine/Engine.hpp"
#include "engine/Vector2.hpp"
#include "match/MatchRecording.hpp"

namespace app {

// Plays a script on the headless runner, command by command. Commands that act (scene, tap,
// type, drag, video) take effect in a frame they run themselves; stick, fingers and key set the
// input that the following frames read; pref and mode set up the saved game and the next match;
// expect, dump and screenshot look at the game as it is. A check that fails, or an action that
// cannot be done, is reported with its line and the script goes on.
class ScriptDriver {
  public:
    // Renders the engine's current frame into a PNG file; throws std::exception on failure.
    using Screenshooter = std::function<void(engine::Engine&, const std::string& pngPath)>;

    struct Outcome {
        int failures = 0;
        // The run stopped at the runner's limit before the script was over.
        bool reachedLimit = false;
        int stoppedAtLine = 0;
    };

    ScriptDriver(engine::Engine& engine, HeadlessRunner& runner, std::ostream& out,
                 std::ostream& err, Screenshooter screenshot);
    // A clock set by the script reads this engine's time, so it goes with the driver.
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Checks what only the game can tell, such as the scene names, before anything runs; throws
    // ScriptError at the first line that names something the game does not have.
    void Check(const Script& script) const;
    Outcome Run(const Script& script);

    // Told every scene, saved value and mode the script sets up, before the frame that follows,
    // so that a recording of the run replays it.
    using SetUpListener = std::function<void(const match::MatchRecording::SetUp&)>;
    void ListenToSetUps(SetUpListener listener) { setUps_ = std::move(listener); }

  private:
    // Each returns false when the run must stop there.
    bool Execute(const Command& command, Outcome& outcome);
    // A finger dragged from the middle of the screen by the command's offset.
    bool Drag(const Command& command);
    bool Tap(const Command& command, engine::GameObject& button, Outcome& outcome);
    bool ArrowsTo(const Command& command, Outcome& outcome);
    // A key pressed while a text field is being edited: a letter, a digit or Space types, and
    // Enter, Escape and Backspace edit. False when no field takes it.
    bool TypeKey(const std::string& key);
    // Writes a saved value or the mode of the next match, as the home screen would, for the
    // scenes loaded after it.
    void SetUp(const Command& command);
    // Puts the stick, the fingers and the held keys the script holds into the game's input.
    void HoldControls();
    // Delivers a user-interface event in a frame of its own.
    bool Act(std::function<void()> event);
    void Expect(const Command& command, Outcome& outcome);
    // What an expectation about one object wants and what the game shows.
    void ExpectOfObject(const Command& command, std::string& expected, std::string& found) const;
    void Fail(const Command& command, const std::string& message, Outcome& outcome);

    engine::Engine& engine_;
    HeadlessRunner& runner_;
    bool holdBots_ = false;
    bool setClock_ = false;
    // What the script holds: the stick's axes and the fingers on the screen, before the keys.
    engine::Vector2 stick_;
    int fingers_ = 0;
    std::ostream& out_;
    std::ostream& err_;
    Screenshooter screenshot_;
    SetUpListener setUps_;
};

}  // namespace app
