/*
 * Moves a focus between controls and presses them with named keys instead of a finger. The
 * constructor lays out the buttons, and each one writes its name into a shared list, so tests can
 * check both where the focus is and the order in which presses came. Keys set on the engine's
 * input act as frames run, while taps, typing and edit keys are handed straight to the event
 * system. There is no focus until a key is used, and it is lost again to a tap, to a pop-up that
 * covers it, or when its control can no longer be pressed.
 */
#include <string>
#include <vector>

#include "SceneFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;

// Five buttons in two uneven rows, each counting its presses:
//   a         b         c
//   d                   e   (e a little lower than d)
class FocusNavigationTest : public SceneFixture {
  protected:
    FocusNavigationTest() {
        for (const auto& [name, centre] :
             {std::pair{"a", Vector2{200.0F, 200.0F}}, std::pair{"b", Vector2{600.0F, 200.0F}},
              std::pair{"c", Vector2{1000.0F, 200.0F}}, std::pair{"d", Vector2{200.0F, 500.0F}},
              std::pair{"e", Vector2{1000.0F, 520.0F}}}) {
            Add(name, canvas, centre);
        }
        Frames(1);
    }

    engine::Button& Add(const std::string& name, GameObject* parent, Vector2 centre) {
        GameObject& o = Element(name.c_str(), parent, centre, {120.0F, 60.0F});
        auto& button = o.AddComponent<engine::Button>();
        // The name is captured by copy, because callers pass literals and the string made from
        // them is gone once Add returns.
        button.AddListener([this, name] { pressed.push_back(name); });
        buttons[name] = &button;
        return button;
    }

    // A key pressed for a frame and let go, and the frame its press reaches the buttons in.
    void Key(const std::string& key) {
        engine.input().SetKey(key, true);
        Frames(1);
        // Let go before the second frame, so that the next call with the same key counts as a new
        // press.
        engine.input().SetKey(key, false);
        Frames(1);
    }

    // No focus reads as an empty name, so tests can compare text without a null check.
    std::string Focus() {
        const GameObject* focus = engine.eventSystem().navigationFocus();
        return focus != nullptr ? focus->name : "";
    }

    // A modal pop-up over the whole canvas with an "ok" button and a "close" way back that
    // hides it.
    GameObject& PopUp() {
        // Made after the page's buttons, so it lies over them. Its top-left is that of the canvas,
        // so the positions of its children are screen positions too.
        GameObject& pop = Element("pop", canvas, {640.0F, 360.0F}, {1280.0F, 720.0F});
        Add("ok", &pop, {640.0F, 400.0F});
        // Added second but placed 200 higher than the other button, which makes it the first in
        // reading order.
        engine::Button& close = Add("close", &pop, {900.0F, 200.0F});
        close.back = true;
        close.AddListener([&pop] { pop.SetActive(false); });
        return pop;
    }

    std::map<std::string, engine::Button*> buttons;
    std::vector<std::string> pressed;
};

TEST_F(FocusNavigationTest, TheArrowsGoToTheNearestControlInTheirDirection) {
    EXPECT_EQ(Focus(), "") << "no focus until the keys are used";
    Key("Right");
    EXPECT_EQ(Focus(), "a") << "the first key focuses the first control in reading order";

    struct Step {
        const char* key;
        const char* to;
    };
    // Each step starts where the last one left the focus, so their order matters. Left from e goes
    // to d, 800 away but only 20 off its level, and not to b, which is nearer in a straight line
    // (400 across and 320 up, about 512) but lies in the other row.
    const Step steps[] = {
        {"Right", "b"}, {"Right", "c"}, {"Right", "c"},  // nothing further: the focus stays
        {"Down", "e"},  {"Left", "d"},  // the nearly level control, not the one straight above
        {"Up", "a"},    {"Down", "d"},  {"Right", "e"}, {"Up", "c"},
        {"Left", "b"},  {"Left", "a"},  {"Left", "a"},
    };
    for (const Step& step : steps) {
        Key(step.key);
        EXPECT_EQ(Focus(), step.to) << step.key;
    }
    EXPECT_TRUE(pressed.empty()) << "moving presses nothing";
}

TEST_F(FocusNavigationTest, TheArrowsSkipControlsThatCannotBePressedOrHaveKeysOfTheirOwn) {
    buttons["b"]->interactable = false;
    buttons["c"]->navigable = false;
    buttons["e"]->gameObject().SetActive(false);
    // The first Right only brings the focus to a; the second finds both b and c ruled out and
    // leaves it there.
    Key("Right");
    Key("Right");
    EXPECT_EQ(Focus(), "a") << "nothing to the right can take the focus";
    Key("Down");
    Key("Right");
    EXPECT_EQ(Focus(), "d");

    // A control that can no longer be pressed loses the focus and its frame.
    buttons["d"]->interactable = false;
    // No frame has run since the change, so the focus is judged by the state of the control at the
    // moment it is read.
    EXPECT_EQ(Focus(), "");
    Key("Return");
    EXPECT_TRUE(pressed.empty());
}

TEST_F(FocusNavigationTest, EnterPressesTheFocusedControlAndAFingerHidesTheFocus) {
    Key("Return");
    EXPECT_EQ(Focus(), "a") << "Enter with nothing focused only shows where the focus is";
    EXPECT_TRUE(pressed.empty());
    Key("Right");
    Key("Return");
    // Both Enter keys press, and the focus stays on b after the first press, so b is counted
    // twice.
    Key("Keypad Enter");
    EXPECT_EQ(pressed, (std::vector<std::string>{"b", "b"}));

    // The centre of c: the tap presses it and takes the focus away, so the Return below has
    // nothing to press.
    engine.eventSystem().TapAt({1000.0F, 200.0F});
    Frames(1);
    EXPECT_EQ(Focus(), "");
    Key("Return");
    EXPECT_EQ(pressed, (std::vector<std::string>{"b", "b", "c"})) << "the tap, not Enter";
}

TEST_F(FocusNavigationTest, APopUpTakesTheFocusAndEscapeClosesItBeforeLeavingTheScreen) {
    // Makes d the page's own way back, the one Escape takes when nothing covers it.
    buttons["d"]->back = true;
    Key("Right");
    EXPECT_EQ(Focus(), "a");
    GameObject& pop = PopUp();
    // The cover hides the focus at once, while moving it into the pop-up takes a frame.
    EXPECT_EQ(Focus(), "") << "a covered control shows no focus";
    Frames(1);
    EXPECT_EQ(Focus(), "close") << "the pop-up takes the focus, on its first control";
    Key("Down");
    EXPECT_EQ(Focus(), "ok");
    // Both a and d lie to the left on the page below, but they are covered and so cannot be
    // reached.
    Key("Left");
    EXPECT_EQ(Focus(), "ok") << "the focus stays inside the pop-up";

    // Escape presses the pop-up's way back, whose listener hides the pop-up; with the cover gone
    // the next Escape reaches d.
    Key("Escape");
    EXPECT_EQ(pressed, (std::vector<std::string>{"close"})) << "the screen's way back is covered";
    EXPECT_FALSE(pop.activeSelf());
    EXPECT_EQ(Focus(), "a") << "the focus is back where it was before the pop-up";
    Key("Escape");
    EXPECT_EQ(pressed, (std::vector<std::string>{"close", "d"}));

    // A way back that cannot be taken yet holds the player where they are; the one under it is
    // not taken instead.
    pop.SetActive(true);
    buttons["close"]->interactable = false;
    Key("Escape");
    EXPECT_EQ(pressed, (std::vector<std::string>{"close", "d"}));
    EXPECT_TRUE(pop.activeSelf());
}

TEST_F(FocusNavigationTest, AFieldBeingEditedKeepsItsKeys) {
    // At a height of 60 it lies above the first row of buttons, so the first key finds it before
    // a.
    GameObject& box = Element("name", canvas, {600.0F, 60.0F}, {400.0F, 60.0F});
    auto& field = box.AddComponent<engine::InputField>();
    field.textComponent = &scene->CreateObject("text", &box).AddComponent<engine::Label>();
    buttons["d"]->back = true;
    engine::EventSystem& events = engine.eventSystem();

    Key("Down");
    EXPECT_EQ(Focus(), "name") << "the field is the first control on the page";
    Key("Return");
    // Everything below works on a field in edit, so the test stops here if there is none.
    ASSERT_TRUE(field.isFocused()) << "Enter starts editing";
    events.TypeText("Ana");
    Key("Down");
    EXPECT_EQ(Focus(), "name") << "the arrows stay in the field";
    // The result tells whether the edit used the key. Left is passed on; Backspace is used, and
    // turns Ana into An.
    EXPECT_FALSE(events.EditKey("Left")) << "keys the field has no use for go on";
    EXPECT_TRUE(events.EditKey("Backspace"));
    EXPECT_TRUE(events.EditKey("Escape"));
    EXPECT_FALSE(field.isFocused()) << "Escape ends the edit and keeps the text";
    EXPECT_EQ(field.text(), "An");
    EXPECT_TRUE(pressed.empty()) << "the Escape that ended the edit went nowhere else";
    EXPECT_FALSE(events.EditKey("Escape")) << "with no field edited, Escape goes back";
}

TEST_F(FocusNavigationTest, AComponentWaitingForAKeyTakesThemAll) {
    engine::EventSystem& events = engine.eventSystem();
    buttons["d"]->back = true;
    events.TakeKeys(buttons["c"]);
    Key("Right");
    Key("Escape");
    EXPECT_EQ(Focus(), "");
    EXPECT_TRUE(pressed.empty());
    // Only the component that took the keys can give them back, so this call changes nothing and
    // the next Right is still swallowed.
    events.ReleaseKeys(buttons["a"]);  // not the one that took them
    Key("Right");
    EXPECT_EQ(Focus(), "");
    events.ReleaseKeys(buttons["c"]);
    Key("Right");
    EXPECT_EQ(Focus(), "a");

    // One that goes without letting go does not keep them.
    events.TakeKeys(buttons["c"]);
    // An inactive holder loses its claim. The focus was on a, so Right moves it on to b.
    buttons["c"]->gameObject().SetActive(false);
    Key("Right");
    EXPECT_EQ(Focus(), "b");
}

}  // namespace
