/*
 * Plays a parsed script against the engine, one command at a time. Run hands each command to
 * Execute, which changes the engine or compares something in it; game time passes only through the
 * runner, whose frame calls return false once the run's limit is reached. That false travels back
 * up and ends the script, while a failed expectation or an object that cannot be used is only
 * counted and printed by Fail, and the script goes on. Stick, fingers and held keys last from
 * command to command, and HoldControls merges them into the input. Check judges names ahead of a
 * run.
 */
#include "app/ScriptDriver.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ObjectDump.hpp"
#include "app/ObjectFinder.hpp"
#include "app/ScriptError.hpp"
#include "engine/KeyboardSteering.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "engine/RewardedVideoPresenter.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/AudioSource.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RichLabel.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiRect.hpp"
#include "frontend/InputRouter.hpp"
#include "frontend/TextFit.hpp"
#include "match/MatchReplayer.hpp"
#include "platform/HttpClient.hpp"
#include "shell/HomeManager.hpp"
#include "shell/escenarios.hpp"
#include "sim/SimBehaviour.hpp"

namespace app {

namespace {

using Kind = Command::Kind;

// Far longer than a service on this machine takes; a script waits no longer for one.
constexpr std::chrono::seconds kLongestNetworkWait{10};

// Texts come from the game and its saved values, where bytes that are not UTF-8 can be: they
// show as U+FFFD rather than stopping the script.
constexpr auto kReplaceBadBytes = nlohmann::ordered_json::error_handler_t::replace;

// Builds the entry handed to the set-up listener. A kind that has no use for a name, text or
// number is given an empty string or 0 by its caller.
match::MatchRecording::SetUp Recorded(match::MatchRecording::SetUp::Kind kind, std::string name,
                                      std::string text, std::int32_t number) {
    match::MatchRecording::SetUp setUp;
    setUp.kind = kind;
    setUp.name = std::move(name);
    setUp.text = std::move(text);
    setUp.number = number;
    return setUp;
}

std::string Quoted(const std::string& text) {
    // JSON quoting keeps a message on one line and makes blanks visible: a line break inside the
    // text shows as \n, and a quote gets a backslash.
    return nlohmann::ordered_json(text).dump(-1, ' ', false, kReplaceBadBytes);
}

// A number as a person writes it: 2, 0.5, -27.25.
std::string Number(double value) {
    std::ostringstream text;
    // A stream's default of six significant digits is enough for messages. Positions and scales
    // are compared as numbers, never through this text.
    text << value;
    return text.str();
}

// A box's size in whole pixels, 120x40.
std::string Size(float width, float height) {
    return std::to_string(std::lround(width)) + "x" + std::to_string(std::lround(height));
}

const char* YesNo(bool value) {
    return value ? "true" : "false";
}

// The text a player reads on an object: what its text field holds, its own label, or else the
// first label below it, so that a button can be checked by the caption it carries.
std::optional<std::string> ReadableText(const engine::GameObject& object) {
    // The field is asked before the children, because what was typed counts, whatever labels lie
    // below it. The search goes depth first in child order and ends at the first label found, even
    // one with an empty text: that is a found text, unlike an object that has no label at all.
    if (const auto* field = object.GetComponent<engine::InputField>()) {
        return field->text();
    }
    if (const auto* label = object.GetComponent<engine::Label>()) {
        return label->text;
    }
    if (const auto* rich = object.GetComponent<engine::RichLabel>()) {
        return rich->PlainText();
    }
    for (const auto& child : object.children()) {
        if (auto text = ReadableText(*child)) {
            return text;
        }
    }
    return std::nullopt;
}

// Whether the object's control (button, slider or text field) can be used now; nothing for an
// object without one.
std::optional<bool> Interactable(const engine::GameObject& object) {
    // The first control found in this order answers for the object. An empty result means no
    // control, which an expectation reports differently from a control that is disabled.
    if (const auto* button = object.GetComponent<engine::Button>()) {
        return button->IsInteractable();
    }
    if (const auto* slider = object.GetComponent<engine::Slider>()) {
        return slider->IsInteractable();
    }
    if (const auto* field = object.GetComponent<engine::InputField>()) {
        return field->IsInteractable();
    }
    return std::nullopt;
}

const char* ResultName(Command::VideoResult result) {
    switch (result) {
        case Command::VideoResult::Finished:
            return "finished";
        case Command::VideoResult::Skipped:
            return "skipped";
        case Command::VideoResult::Failed:
            return "failed";
    }
    return "finished";
}

// The middle of an object on the screen, where a finger or the eye goes.
engine::Vector2 Centre(const engine::UiRect& place) {
    // A box at x 100 with width 40 has its middle at 120.
    const engine::Rect r = place.screenRect();
    return {r.x + r.width / 2.0F, r.y + r.height / 2.0F};
}

// Where the object sits among the scene's objects, as a script names it.
std::string PathOf(const engine::GameObject& object) {
    // Climbs from the object to its topmost parent and puts each name in front, so Play inside
    // Menu inside Canvas becomes Canvas/Menu/Play.
    std::string path = object.name;
    for (const engine::GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
        path = o->name + "/" + path;
    }
    return path;
}

}  // namespace

ScriptDriver::ScriptDriver(engine::Engine& engine, HeadlessRunner& runner, std::ostream& out,
                           std::ostream& err, Screenshooter screenshot)
    : engine_(engine), runner_(runner), out_(out), err_(err), screenshot_(std::move(screenshot)) {
    // Held before every frame: a kick-off releases the players within a tick, and a frame of
    // 1/60 s runs at most one tick of 1/50 s, so a held player never takes a step.
    runner_.SetBeforeFrame([this] {
        // Read anew before each frame, so mode hold-bots acts from the next frame on, in both
        // directions. The callback captures this, so the driver has to exist for as long as the
        // runner runs frames.
        if (holdBots_) {
            match::MatchReplayer::HoldBots(engine_);
        }
    });
}

// Judges what the parser cannot know: which scenes the engine has and which keys the input router
// names. It runs no frame and stops at the first bad name, so a misspelt scene on the last line
// shows before the first command has run.
void ScriptDriver::Check(const Script& script) const {
    for (const Command& command : script.commands()) {
        const bool namesScene = command.kind == Kind::Scene || command.kind == Kind::ExpectScene;
        if (namesScene && !engine_.scenes().HasScene(command.name)) {
            throw ScriptError(command.line, "no scene named '" + command.name + "'");
        }
        if (command.kind == Kind::Key && !frontend::InputRouter::IsKeyName(command.name)) {
            throw ScriptError(command.line, "no key named '" + command.name +
                                                "' (keys are named as the window names them: "
                                                "W, Left, Space, Escape, …)");
        }
    }
}

// Tries to spend a key press on the text field that has the focus. False means the press was not
// used and is still free to steer the game.
bool ScriptDriver::TypeKey(const std::string& key) {
    engine::EventSystem& events = engine_.eventSystem();
    if (events.focusedField() == nullptr) {
        return false;
    }
    // Editing keys come first, then Space, whose name is longer than the character it types, then
    // single letters and digits.
    if (events.EditKey(key)) {
        return true;
    }
    if (key == "Space") {
        events.TypeText(" ");
        return true;
    }
    // The length test keeps named keys such as Left from typing their first letter. Letters are
    // typed in lower case: the key A types a.
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])) != 0) {
        events.TypeText(std::string(1, static_cast<char>(std::tolower(key[0]))));
        return true;
    }
    return false;
}

ScriptDriver::Outcome ScriptDriver::Run(const Script& script) {
    Outcome outcome;
    for (const Command& command : script.commands()) {
        // False covers both quit and the time limit; the outcome tells them apart, as only the
        // limit sets reachedLimit.
        if (!Execute(command, outcome)) {
            break;
        }
    }
    return outcome;
}

bool ScriptDriver::Execute(const Command& command, Outcome& outcome) {
    // Stays true for commands that run no frame and for those that fail: a failure is counted in
    // the outcome but does not end the script.
    bool ranAll = true;
    switch (command.kind) {
        case Kind::Wait:
            ranAll = runner_.RunFor(command.seconds);
            break;
        case Kind::Frames:
            ranAll = runner_.RunFrames(command.count);
            break;
        case Kind::Scene:
            // Reported before the frame that loads the scene, so the listener hears of the change
            // ahead of its effects.
            if (setUps_) {
                setUps_(Recorded(match::MatchRecording::SetUp::Kind::Scene, command.name, "", 0));
            }
            // The name is copied into the event, which the engine holds until it runs it in the
            // coming frame.
            ranAll = Act([this, name = command.name] { engine_.scenes().LoadScene(name); });
            break;
        case Kind::Tap: {
            const auto found = ObjectFinder::Find(engine_, command.path);
            if (found.object == nullptr ||
                found.object->GetComponent<engine::Button>() == nullptr) {
                // Find gives either an object or the problem that kept it from finding one, and
                // the message uses whichever applies. The same pattern serves type, dump and
                // arrows-to.
                Fail(command,
                     "tap " + command.path + ": " +
                         (found.object ? "the object has no button" : found.problem),
                     outcome);
                break;
            }
            ranAll = Tap(command, *found.object, outcome);
            break;
        }
        case Kind::Type: {
            const auto found = ObjectFinder::Find(engine_, command.path);
            auto* field = found.object ? found.object->GetComponent<engine::InputField>() : nullptr;
            if (field == nullptr) {
                Fail(command,
                     "type " + command.path + ": " +
                         (found.object ? "the object has no text field" : found.problem),
                     outcome);
                break;
            }
            // As a player does: focus the field, type after what it holds, press Enter. A field
            // that cannot be used takes no focus, so nothing is typed.
            auto& events = engine_.eventSystem();
            events.SetFocus(field);
            events.TypeText(command.text);
            events.Submit();
            // One frame lets the game take in the submitted text before the next command looks at
            // it.
            ranAll = runner_.RunFrame();
            break;
        }
        case Kind::Drag:
            ranAll = Drag(command);
            break;
        case Kind::Stick:
            // The position is kept until another stick command changes it, so stick 0 0 is what
            // lets go. No frame runs here; the game sees the stick when a later command lets time
            // pass.
            stick_ = {static_cast<float>(command.x), static_cast<float>(command.y)};
            engine_.input().SetPlaysByTouch(true);
            HoldControls();
            break;
        case Kind::Fingers:
            fingers_ = static_cast<int>(command.count);
            engine_.input().SetPlaysByTouch(true);
            HoldControls();
            break;
        case Kind::ArrowsTo:
            ranAll = ArrowsTo(command, outcome);
            break;
        case Kind::Key:
            // A field being edited takes the keys as the window's text input does.
            if (command.flag && TypeKey(command.name)) {
                break;
            }
            engine::KeyboardSteering::Press(engine_.input(), command.name, command.flag);
            HoldControls();
            break;
        case Kind::Video: {
            engine::RewardedVideoPresenter* presenter = engine::RewardedVideoPresenter::Showing();
            if (presenter == nullptr) {
                Fail(command,
                     std::string("video ") + ResultName(command.video) +
                         ": no rewarded video is showing",
                     outcome);
                break;
            }
            // The presenter is captured as a bare pointer; Act runs a frame straight after
            // posting, so the answer does not wait for some later command.
            ranAll = Act([presenter, result = command.video] { presenter->Answer(result); });
            break;
        }
        case Kind::Clock: {
            // Whole seconds of the run's virtual time since the command, as a wall clock runs.
            const engine::Clock* clock = &engine_.clock();
            // The time at the command is fixed in since, and the difference is rounded down. With
            // the clock set to 18:30:00 at 12.4 s of the run, the game reads 18:30:02 at 15.3 s,
            // because floor(2.9) is 2.
            engine::LocalDateTime::SetClock(
                [clock, moment = command.moment, since = clock->realTime()] {
                    return moment.AddSeconds(
                        static_cast<std::int64_t>(std::floor(clock->realTime() - since)));
                });
            // Tells the destructor that the process-wide clock is this driver's to give back.
            setClock_ = true;
            break;
        }
        case Kind::PrefInt:
        case Kind::PrefText:
        case Kind::ModePlayers:
        case Kind::ModeDaily:
        case Kind::ModeSecondSkill:
        case Kind::ModeHoldBots:
        case Kind::Weather:
            SetUp(command);
            break;
        case Kind::ExpectScene:
        case Kind::ExpectFocus:
        case Kind::ExpectText:
        case Kind::ExpectActive:
        case Kind::ExpectShown:
        case Kind::ExpectInteractable:
        case Kind::ExpectSounding:
        case Kind::ExpectCount:
        case Kind::ExpectPrefInt:
        case Kind::ExpectPrefText:
        case Kind::ExpectNear:
        case Kind::ExpectScale:
        case Kind::ExpectMaterial:
        case Kind::ExpectColor:
        case Kind::ExpectState:
        case Kind::ExpectFits:
        case Kind::ExpectPicture:
            // Runs no frame: the expectation sees the game as the last command left it, so a
            // script that needs time to pass has to wait first.
            Expect(command, outcome);
            break;
        case Kind::Network: {
            platform::HttpClient& web = platform::HttpClient::Shared();
            // Measured in real time, because no frame runs here and the virtual clock stands still
            // while requests are on their way.
            const auto giveUp = std::chrono::steady_clock::now() + kLongestNetworkWait;
            // Polled once before the loop, so answers that have already come in are taken without
            // a sleep.
            web.Poll();
            while (web.pending() > 0 && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                web.Poll();
            }
            // The loop also ends when its time is up, so the number still pending decides whether
            // this failed. Going over the wait is a failed command, not the run's own limit.
            if (web.pending() > 0) {
                Fail(command, "network: web requests still unanswered after 10 s", outcome);
            }
            break;
        }
        case Kind::Dump: {
            if (command.path.empty()) {
                nlohmann::ordered_json dump = ObjectDump::Scene(*engine_.scenes().activeScene());
                // Objects that live outside the active scene are added under a key of their own,
                // so one JSON document holds both sets.
                dump["persistent"] =
                    ObjectDump::Scene(engine_.scenes().persistentScene())["objects"];
                out_ << dump.dump(2, ' ', false, kReplaceBadBytes) << '\n';
                break;
            }
            const auto found = ObjectFinder::Find(engine_, command.path);
            if (found.object == nullptr) {
                Fail(command, "dump " + command.path + ": " + found.problem, outcome);
                break;
            }
            out_ << ObjectDump::Object(*found.object).dump(2, ' ', false, kReplaceBadBytes) << '\n';
            break;
        }
        case Kind::Screenshot:
            // An empty function means that the caller gave no way to draw a picture.
            if (!screenshot_) {
                Fail(command, "screenshot: this build cannot render off screen", outcome);
                break;
            }
            try {
                screenshot_(engine_, command.path);
            } catch (const std::exception& e) {
                Fail(command, "screenshot " + command.path + ": " + e.what(), outcome);
            }
            break;
        case Kind::Quit:
            // Returns before the limit is noted below, so a script that ends in quit counts as
            // finished and its outcome depends on the failures alone.
            return false;
    }
    // Of all the ways to end up here, only a frame call that could not run to its end makes ranAll
    // false.
    if (!ranAll) {
        outcome.reachedLimit = true;
        outcome.stoppedAtLine = command.line;
    }
    return ranAll;
}

ScriptDriver::~ScriptDriver() {
    // The clock function points at the engine's clock and is held outside the driver, so it must
    // not stay behind. The flag leaves the clock alone when no command here had set one.
    if (setClock_) {
        engine::LocalDateTime::SetClock({});
    }
}

bool ScriptDriver::Tap(const Command& command, engine::GameObject& button, Outcome& outcome) {
    // A finger on the middle of the button, as a player's: whatever is on top there takes it,
    // so an advert or a pop-up over the button keeps it from the button, and the script is told
    // what the finger touched instead. A button that no finger can see there (scrolled out of
    // its list, or with no place on the screen) is pressed as it is, so that a script need not
    // scroll to it. A button that cannot be pressed ignores the finger, as on screen.
    auto& events = engine_.eventSystem();
    const auto* place = button.GetComponent<engine::UiRect>();
    engine::GameObject* touched = nullptr;
    engine::Vector2 centre;
    if (place != nullptr) {
        centre = Centre(*place);
        touched = events.Raycast(centre);
    }
    // Both cases end up here: a button with no place on the screen, and a place where the finger
    // would meet nothing.
    if (touched == nullptr) {
        events.Tap(button);
        return runner_.RunFrame();
    }
    bool reached = false;
    // Climbs from what was touched, because a finger on a button usually meets the label or image
    // inside it. Touching Play/Caption reaches Play; touching an advert beside it in the tree
    // climbs to the root without meeting the button.
    for (const engine::GameObject* o = touched; o != nullptr && !reached; o = o->parent()) {
        reached = o == &button;
    }
    if (!reached) {
        Fail(command, "tap " + command.path + ": a finger there touches " + PathOf(*touched),
             outcome);
    }
    // Comes down even after the failure above, so whatever covers the button receives the tap and
    // the script goes on from what a player would then see.
    events.TapAt(centre);
    return runner_.RunFrame();
}

bool ScriptDriver::ArrowsTo(const Command& command, Outcome& outcome) {
    // As a player who sees the control and steers the focus toward it: the arrow that points its
    // way most, pressed and released with a frame each, until the focus is on it; from a control
    // where that arrow was already tried, the one that points its way next. The way there is the
    // navigation's own, so a script need not spell out the screen's layout.
    constexpr int kMostArrows = 24;
    const auto found = ObjectFinder::Find(engine_, command.path);
    auto& events = engine_.eventSystem();
    // Taken once, before the first press; an object that the keys cannot reach fails here without
    // any key being pressed.
    const auto controls = events.NavigableObjects();
    if (found.object == nullptr ||
        std::find(controls.begin(), controls.end(), found.object) == controls.end()) {
        Fail(command,
             "arrows-to " + command.path + ": " +
                 (found.object ? "the keys cannot reach it" : found.problem),
             outcome);
        // True, because the limit was not reached; Fail has already counted the miss.
        return true;
    }
    // The keys reach only controls with a place on the screen.
    const auto centre = [](const engine::GameObject& object) {
        return Centre(*object.GetComponent<engine::UiRect>());
    };
    // Each arrow is tried once from each control. Without this memory two controls that send the
    // focus back to one another would use up all the presses. No focus at all is a key like any
    // other.
    std::set<std::pair<const engine::GameObject*, std::string>> tried;
    std::string way;
    for (int press = 0; press < kMostArrows; ++press) {
        const engine::GameObject* focus = events.navigationFocus();
        if (focus == found.object) {
            return true;
        }
        // With no focus there is no direction to work out, so a single Down is tried to wake the
        // navigation. If the focus is still nowhere after it, the loop ends.
        std::vector<std::string> arrows{"Down"};
        if (focus != nullptr) {
            const engine::Vector2 along = centre(*found.object) - centre(*focus);
            const std::string across = along.x < 0.0F ? "Left" : "Right";
            const std::string down = along.y < 0.0F ? "Up" : "Down";
            // The longer distance goes first, and equal ones go to the vertical arrow. From a
            // focus at (100, 150) to a target at (300, 100) the way is (200, -50): Right is tried
            // first, then Up, as y grows downward.
            arrows = std::abs(along.x) > std::abs(along.y) ? std::vector<std::string>{across, down}
                                                           : std::vector<std::string>{down, across};
            way += (way.empty() ? "" : ", ") + focus->name;
        }
        const auto untried = std::find_if(arrows.begin(), arrows.end(), [&](const auto& arrow) {
            return !tried.contains({focus, arrow});
        });
        if (untried == arrows.end()) {
            break;
        }
        tried.insert({focus, *untried});
        // Pressed in one frame and released in the next, so each arrow reaches the game as a
        // separate press and none is left held when the search goes on.
        for (const bool down : {true, false}) {
            engine::KeyboardSteering::Press(engine_.input(), *untried, down);
            HoldControls();
            // The time limit, unlike a missed target, is passed up as false so that Execute can
            // note it.
            if (!runner_.RunFrame()) {
                return false;
            }
        }
    }
    // Reached when the arrows from one control are used up or the number of presses is. The
    // message lists the controls the focus stood on, in order, which shows where the navigation
    // turned away.
    Fail(command,
         "arrows-to " + command.path + ": the focus went " + (way.empty() ? "nowhere" : way) +
             " and never reached it",
         outcome);
    return true;
}

bool ScriptDriver::Drag(const Command& command) {
    // One finger from the middle of the screen, moved evenly over a few frames so that lists
    // and carousels see a real drag with a speed.
    constexpr int kFinger = 0;
    constexpr int kSteps = 10;
    const engine::Vector2 start{engine::Canvas::kWidth / 2.0F, engine::Canvas::kHeight / 2.0F};
    const engine::Vector2 offset{static_cast<float>(command.x), static_cast<float>(command.y)};
    auto& events = engine_.eventSystem();
    // The finger gets a frame of its own before it moves, so the press is seen at the start point
    // and the movement comes after it.
    events.PointerDown(kFinger, start);
    bool ranAll = runner_.RunFrame();
    for (int step = 1; step <= kSteps && ranAll; ++step) {
        // Each position is worked out from the start, not from the previous step, so rounding does
        // not add up and the last step lands on the full offset. A drag of 100 0 moves to 10, 20
        // and so on up to 100.
        events.PointerMove(kFinger, start + offset * (static_cast<float>(step) / kSteps));
        ranAll = runner_.RunFrame();
    }
    // Lifted even at the time limit, so that no finger stays on the screen.
    events.PointerUp(kFinger, start + offset);
    // After the lift one more frame runs, unless the limit was already met. A complete drag takes
    // 12 frames: one down, ten moving, one up.
    return ranAll && runner_.RunFrame();
}

void ScriptDriver::HoldControls() {
    // The held keys add to the stick and the fingers, as they do in the window.
    engine::InputState& input = engine_.input();
    const engine::Vector2 keys = engine::KeyboardSteering::Axes(input);
    input.SetAxis("Horizontal", stick_.x + keys.x);
    input.SetAxis("Vertical", stick_.y + keys.y);
    input.SetTouchCount(engine::KeyboardSteering::SecondFinger(input)
                            ? engine::KeyboardSteering::WithSecondFinger(fingers_)
                            : fingers_);
}

void ScriptDriver::SetUp(const Command& command) {
    using SetUpKind = match::MatchRecording::SetUp::Kind;
    // Tells the listener, if there is one, about a change that has just been made, so that a
    // recording can repeat it.
    const auto record = [this](const match::MatchRecording::SetUp& setUp) {
        if (setUps_) {
            setUps_(setUp);
        }
    };
    switch (command.kind) {
        case Kind::PrefInt:
            // Narrowing loses nothing, since the parser accepts only 32-bit values for this
            // command.
            engine::Prefs::SetInt(command.name, static_cast<std::int32_t>(command.count));
            record(Recorded(SetUpKind::Int, command.name, "",
                            static_cast<std::int32_t>(command.count)));
            break;
        case Kind::PrefText:
            engine::Prefs::SetString(command.name, command.text);
            record(Recorded(SetUpKind::Text, command.name, command.text, 0));
            break;
        case Kind::ModePlayers:
            shell::HomeManager::NumPlayers = static_cast<int>(command.count);
            record(Recorded(SetUpKind::Players, "", "", static_cast<std::int32_t>(command.count)));
            break;
        case Kind::ModeDaily:
            shell::HomeManager::dailyChallenge = command.flag;
            record(Recorded(SetUpKind::Daily, "", "", command.flag ? 1 : 0));
            break;
        case Kind::Weather:
            // Used without a check because the parser has already read this same text and refused
            // what could not be read. A command built in some other way must keep to that.
            shell::escenarios::forced = *shell::escenarios::Read(command.text);
            record(Recorded(SetUpKind::Weather, "", command.text, 0));
            break;
        case Kind::ModeHoldBots:
            // Only noted here; the callback set in the constructor holds the players before the
            // next frame.
            holdBots_ = command.flag;
            record(Recorded(SetUpKind::HoldBots, "", "", command.flag ? 1 : 0));
            break;
        // Stands for mode second-skill, the one kind left of those Execute sends here. A new
        // set-up kind needs a case of its own, or it would change this switch instead.
        default:
            shell::HomeManager::segundaHabilidad = command.flag;
            record(Recorded(SetUpKind::SecondSkill, "", "", command.flag ? 1 : 0));
            break;
    }
}

bool ScriptDriver::Act(std::function<void()> event) {
    // Posted rather than called, so the change happens inside a frame, where the game's own
    // interface events run, and not between two frames.
    engine_.PostUiEvent(std::move(event));
    return runner_.RunFrame();
}

void ScriptDriver::Expect(const Command& command, Outcome& outcome) {
    // Each case words what it wants and what it sees in the same way, and equal texts mean
    // success. A new case must keep the two wordings identical, down to the path at the end.
    std::string expected;
    std::string found;
    switch (command.kind) {
        case Kind::ExpectScene:
            expected = "scene " + command.name;
            found = "scene " + engine_.scenes().activeSceneName();
            break;
        case Kind::ExpectFocus: {
            const engine::GameObject* focus = engine_.eventSystem().navigationFocus();
            expected = "focus " + command.name;
            // Compared by the object's own name, not its path; a script writes none to ask that
            // nothing has the focus.
            found = "focus " + (focus != nullptr ? focus->name : std::string("none"));
            break;
        }
        case Kind::ExpectCount:
            expected = "count " + std::to_string(command.count) + " of " + command.path;
            // No object at all is an ordinary answer here: expect count PATH 0 passes when nothing
            // matches.
            found = "count " + std::to_string(ObjectFinder::Count(engine_, command.path)) + " of " +
                    command.path;
            break;
        case Kind::ExpectPrefInt: {
            // Compared as the game reads it: a missing integer reads 0.
            const auto value = engine_.prefsStore().ReadInt(command.name);
            expected = "pref int " + command.name + " " + std::to_string(command.count);
            found = "pref int " + command.name + " " + std::to_string(value.value_or(0));
            // Asking for 0 passes without a stored value. For another number the message says that
            // nothing is stored, which a plain 0 would hide.
            if (!value && command.count != 0) {
                found = "no integer stored under " + command.name;
            }
            break;
        }
        case Kind::ExpectPrefText: {
            // A missing text reads empty.
            const auto value = engine_.prefsStore().ReadText(command.name);
            expected = "pref text " + command.name + " " + Quoted(command.text);
            found = "pref text " + command.name + " " + Quoted(value.value_or(""));
            // The same rule for texts: empty matches missing, and otherwise the message names the
            // missing entry.
            if (!value && !command.text.empty()) {
                found = "no text stored under " + command.name;
            }
            break;
        }
        case Kind::ExpectFits:
            expected = "every text inside its box";
            // Starts out as success. The first overflow replaces the sentence and later ones are
            // added after a comma, so one failure lists them all, as in "Play" at Menu/Play needs
            // 130x40 in 120x40.
            found = expected;
            for (const auto& overflow : frontend::TextFit::Overflows(engine_)) {
                found = (found == expected ? "" : found + ", ") + Quoted(overflow.text) + " at " +
                        overflow.path + " needs " + Size(overflow.width, overflow.height) + " in " +
                        Size(overflow.box.width, overflow.box.height);
            }
            break;
        default:
            ExpectOfObject(command, expected, found);
            break;
    }
    if (found != expected) {
        Fail(command, "expected " + expected + ", found " + found, outcome);
    }
}

void ScriptDriver::ExpectOfObject(const Command& command, std::string& expected,
                                  std::string& found) const {
    const std::string at = " at " + command.path;
    // The object may be missing, and the cases below have to bear that. What they leave in found
    // does not matter then, because the end of the method replaces it with the reason.
    const auto object = ObjectFinder::Find(engine_, command.path);
    switch (command.kind) {
        case Kind::ExpectText: {
            expected = "text " + Quoted(command.text) + at;
            // An object with no text anywhere below it gives "no label", which differs from an
            // empty text and so fails even when the script expects one.
            const auto text = object.object ? ReadableText(*object.object) : std::nullopt;
            found = text ? "text " + Quoted(*text) + at : "no label" + at;
            break;
        }
        case Kind::ExpectActive:
            expected = std::string("active ") + YesNo(command.flag) + at;
            found = object.object
                        ? std::string("active ") + YesNo(object.object->activeInHierarchy()) + at
                        : "";
            break;
        case Kind::ExpectShown: {
            expected = std::string("shown ") + YesNo(command.flag) + at;
            // An active object under a group faded to 0 is not shown; any alpha above 0 counts as
            // shown. A missing object is not taken as hidden: expect shown false still fails, with
            // the reason it was not found.
            const bool shown = object.object != nullptr && object.object->activeInHierarchy() &&
                               engine::CanvasGroup::EffectiveAlpha(*object.object) > 0.0F;
            found = object.object ? std::string("shown ") + YesNo(shown) + at : "";
            break;
        }
        case Kind::ExpectSounding: {
            expected = std::string("sounding ") + YesNo(command.flag) + at;
            const auto* source =
                object.object ? object.object->GetComponent<engine::AudioSource>() : nullptr;
            // An object without a source fails whichever flag was asked for, so expect sounding
            // false cannot pass on the wrong object.
            found = source != nullptr ? std::string("sounding ") + YesNo(source->isSounding()) + at
                                      : "no audio source" + at;
            break;
        }
        case Kind::ExpectState: {
            expected = "state " + Quoted(command.text) + at;
            const auto* animator =
                object.object ? object.object->GetComponent<engine::Animator>() : nullptr;
            found = animator != nullptr ? "state " + Quoted(animator->currentState()) + at
                                        : "no animator" + at;
            break;
        }
        case Kind::ExpectNear: {
            expected = "within " + Number(command.tolerance) + " of (" + Number(command.x) + ", " +
                       Number(command.y) + ")" + at;
            if (object.object != nullptr) {
                engine::Vector3 p = object.object->transform().position();
                // A piece of the match stands where its body is; it is drawn up to a tick
                // behind, on its way there.
                const auto* played = object.object->GetComponent<sim::SimBehaviour>();
                if (played != nullptr && played->IsInSimulation()) {
                    const sim::FixedVec2 body = played->Transform().Position();
                    // Only x and y come from the simulation; z stays as drawn, and the distance
                    // below leaves it out.
                    p = {body.x.ToFloat(), body.y.ToFloat(), p.z};
                }
                const double away = std::hypot(p.x - command.x, p.y - command.y);
                // The allowed distance is included: an object at (3, 4) is within 5 of (0, 0).
                // Success copies expected, since a position written out would never equal that
                // sentence.
                found = away <= command.tolerance
                            ? expected
                            : "(" + Number(p.x) + ", " + Number(p.y) + ")" + at;
            }
            break;
        }
        case Kind::ExpectPicture: {
            expected = "picture " + command.text + at;
            if (object.object != nullptr) {
                const auto* image = object.object->GetComponent<engine::Image>();
                // Three answers: no image component, an image without a sprite, which matches the
                // word none, and the name of the sprite.
                found = image == nullptr           ? "no image" + at
                        : image->sprite == nullptr ? "picture none" + at
                                                   : "picture " + image->sprite->name + at;
            }
            break;
        }
        case Kind::ExpectColor: {
            expected = "color " + command.text + at;
            if (object.object != nullptr) {
                std::optional<engine::Color> color;
                if (const auto* graphic = object.object->GetComponent<engine::Graphic>()) {
                    color = graphic->color;
                } else if (const auto* sprite =
                               object.object->GetComponent<engine::SpriteRenderer>()) {
                    color = sprite->color;
                }
                // The colour's own text begins with one character more than a script can write,
                // the #, so it is cut off before the two are compared.
                found = color ? "color " + color->ToHex().substr(1) + at
                              : "no image, label or sprite" + at;
            }
            break;
        }
        case Kind::ExpectScale: {
            expected = "scale " + Number(command.x) + at;
            if (object.object != nullptr) {
                // Only the x axis is compared, with the scales of all parents included, so a child
                // at 2 under a parent at 0.5 reads 1.
                const double scale = object.object->transform().lossyScale().x;
                // Scales are products of a few exact factors; a thousandth is far below any
                // difference a player would see.
                found =
                    std::abs(scale - command.x) <= 1e-3 ? expected : "scale " + Number(scale) + at;
            }
            break;
        }
        case Kind::ExpectMaterial: {
            // Words what one object wears, including the two ways of wearing nothing, so that
            // single and counted checks compare the same text.
            const auto materialOf = [](const engine::GameObject& wearer) -> std::string {
                const auto* body = wearer.GetComponent<engine::MeshRenderer>();
                const auto material = body != nullptr ? body->material() : nullptr;
                return body == nullptr       ? "no renderer"
                       : material == nullptr ? "no material"
                                             : "material \"" + material->name + "\"";
            };
            // A count is there only when the script gave N; without it the field holds -1 and the
            // single object is checked below.
            if (command.count >= 0) {
                // How many of the objects the path stands for wear it.
                int wearing = 0;
                for (const engine::GameObject* wearer : ObjectFinder::All(engine_, command.path)) {
                    wearing += materialOf(*wearer) == "material \"" + command.text + "\"" ? 1 : 0;
                }
                expected = std::to_string(command.count) + " wearing \"" + command.text + "\"" + at;
                found = std::to_string(wearing) + " wearing \"" + command.text + "\"" + at;
                // Leaves before the check for a missing object, which would overwrite the count. A
                // path that matches nothing therefore counts as 0 wearing it, and that passes when
                // 0 was asked for.
                return;
            }
            expected = "material \"" + command.text + "\"" + at;
            if (object.object != nullptr) {
                found = materialOf(*object.object) + at;
            }
            break;
        }
        // Takes expect interactable, the one object check without a case above. A new kind has to
        // get its own case, or it would be judged by this one.
        default: {
            expected = std::string("interactable ") + YesNo(command.flag) + at;
            const auto interactable = object.object ? Interactable(*object.object) : std::nullopt;
            found = interactable ? std::string("interactable ") + YesNo(*interactable) + at
                                 : "no control" + at;
            break;
        }
    }
    // Overrides whatever the case wrote, so the message says why the object was not found rather
    // than what it lacks.
    if (object.object == nullptr) {
        found = object.problem;
    }
}

void ScriptDriver::Fail(const Command& command, const std::string& message, Outcome& outcome) {
    // Neither throws nor stops anything: the caller decides whether to go on. The script's line
    // number leads the message, so each one points to the command it came from.
    ++outcome.failures;
    err_ << "line " << command.line << ": " << message << '\n';
}

}  // namespace app
