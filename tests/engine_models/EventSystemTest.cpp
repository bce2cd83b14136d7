/*
 * Drives pointer and typing calls into the engine's event system and checks what buttons, a text
 * field, a stick and a slider make of them. Elements are placed by their centre from the parent's
 * top-left, so for children of the canvas the same numbers serve as the points to touch. Button
 * presses are held until the next frame, which is why a frame has to run before a counter is read.
 * Field, stick and slider changes are read straight after the call.
 */
#include <string>
#include <vector>

#include "SceneFixture.hpp"
#include "engine/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/VirtualJoystick.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;

class EventSystemTest : public SceneFixture {
  protected:
    engine::Button& CountingButton(const char* name, GameObject* parent, Vector2 centre,
                                   int& presses) {
        auto& button =
            Element(name, parent, centre, {100.0F, 50.0F}).AddComponent<engine::Button>();
        // The listener holds the counter by reference, so it has to outlive any frame that may
        // still deliver a press.
        button.AddListener([&presses] { ++presses; });
        return button;
    }

    // A whole touch by finger 1. The move goes before the lift, so the two points may lie on
    // different elements, and the closing frame delivers the press so that callers can check their
    // counters at once.
    void Press(Vector2 down, Vector2 up) {
        events().PointerDown(1, down);
        events().PointerMove(1, up);
        events().PointerUp(1, up);
        Frames(1);
    }

    engine::EventSystem& events() { return engine.eventSystem(); }
};

TEST_F(EventSystemTest, AButtonIsPressedWhenTheFingerLiftsOverIt) {
    int a = 0;
    int b = 0;
    CountingButton("a", canvas, {200.0F, 200.0F}, a);
    CountingButton("b", canvas, {400.0F, 200.0F}, b);

    events().PointerDown(1, {200.0F, 200.0F});
    // Lifted 10 to the right and 5 below, still inside the button, which spans 150 to 250 across
    // and 175 to 225 down.
    events().PointerUp(1, {210.0F, 205.0F});
    EXPECT_EQ(a, 0) << "presses arrive with the next frame";
    Frames(1);
    EXPECT_EQ(a, 1);

    Press({200.0F, 200.0F}, {400.0F, 200.0F});  // slid off onto another button
    Press({600.0F, 600.0F}, {200.0F, 200.0F});  // started on nothing
    // Neither slide counts, because a press needs the down and the lift on the same button; a
    // keeps the 1 it had.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST_F(EventSystemTest, OnlyTheTopmostElementThatTakesTouchesGetsTheFinger) {
    int presses = 0;
    CountingButton("button", canvas, {200.0F, 200.0F}, presses);
    GameObject& cover = Element("cover", canvas, {200.0F, 200.0F}, {300.0F, 300.0F});
    const Vector2 at{200.0F, 200.0F};

    Press(at, at);
    EXPECT_EQ(presses, 0) << "a later sibling lies on top";

    // Three ways to let the finger through: the image takes no touches, a group does not block
    // them, or the object is inactive. Each is undone before the next, so the count of 3 shows
    // that each works by itself.
    cover.GetComponent<engine::Image>()->raycastTarget = false;
    Press(at, at);
    cover.GetComponent<engine::Image>()->raycastTarget = true;
    cover.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    Press(at, at);
    cover.GetComponent<engine::CanvasGroup>()->blocksRaycasts = true;
    cover.SetActive(false);
    Press(at, at);
    EXPECT_EQ(presses, 3);
    cover.SetActive(true);

    // A canvas drawn first lies under, whatever the order it was made in.
    canvas->GetComponent<engine::Canvas>()->sortingOrder = 2;
    GameObject& under = scene->CreateObject("under");
    under.AddComponent<engine::Canvas>().sortingOrder = 1;
    under.AddComponent<engine::UiRect>();
    Element("blocker", &under, {200.0F, 200.0F}, {300.0F, 300.0F});
    // With the cover gone, only the blocker on the lower canvas could stop this press, and the
    // count goes from 3 to 4.
    cover.SetActive(false);
    Press(at, at);
    EXPECT_EQ(presses, 4);
}

TEST_F(EventSystemTest, TapsReachOnlyButtonsThatCanBePressed) {
    int presses = 0;
    engine::Button& button = CountingButton("button", canvas, {200.0F, 200.0F}, presses);
    GameObject& object = button.gameObject();

    // Tap tells whether the press was accepted. Of the four calls before the count is checked only
    // this one is, so presses ends at 1.
    EXPECT_TRUE(events().Tap(object));
    Frames(1);
    button.interactable = false;
    EXPECT_FALSE(events().Tap(object));
    button.interactable = true;
    object.SetActive(false);
    EXPECT_FALSE(events().Tap(object));
    object.SetActive(true);
    EXPECT_FALSE(events().Tap(*canvas)) << "no button on it";
    Frames(1);
    EXPECT_EQ(presses, 1);

    // A button that goes with its scene before its press arrives is left alone.
    engine.scenes().RegisterScene("Other", [](engine::Scene&) {});
    int orphaned = 0;
    engine::Button& later = CountingButton("later", canvas, {400.0F, 200.0F}, orphaned);
    // The press on the first button queues one for the second and asks for the other scene from
    // inside the listener, so the second press is still waiting when its button goes. Two frames
    // leave room for it to arrive if it were kept.
    button.AddListener([&] {
        events().Tap(later.gameObject());
        engine.scenes().LoadScene("Other");
    });
    events().Tap(object);
    Frames(2);
    EXPECT_EQ(orphaned, 0);
}

TEST_F(EventSystemTest, APressFocusesAFieldThatTakesTheTypingUntilAPressElsewhere) {
    GameObject& box = Element("name", canvas, {640.0F, 100.0F}, {400.0F, 60.0F});
    auto& field = box.AddComponent<engine::InputField>();
    GameObject& text = scene->CreateObject("text", &box);
    // The labels sit on children of the box and the field reaches them by pointer: one mirrors the
    // text, the other is the hint, switched off once there is text.
    field.textComponent = &text.AddComponent<engine::Label>();
    GameObject& hint = scene->CreateObject("hint", &box);
    field.placeholder = &hint.AddComponent<engine::Label>();
    field.characterLimit = 5;
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    Frames(1);

    events().TypeText("lost");
    // Text typed while no field is focused is dropped, not saved up for the next one to take the
    // focus.
    EXPECT_EQ(field.text(), "");
    events().TapAt({640.0F, 100.0F});
    EXPECT_TRUE(field.isFocused());
    events().TypeText("h\xC3\xA9llo w\xC3\xB6rld");  // "héllo wörld": five characters fit
    // The limit counts characters and not bytes: these five take six bytes in UTF-8. Text that is
    // too long is cut at the limit rather than refused whole.
    EXPECT_EQ(field.text(), "h\xC3\xA9llo");
    // Takes off the final o, which leaves room for one character. The tab is not entered and uses
    // up no room, so the exclamation mark still fits.
    events().Backspace();
    events().TypeText("\t!");
    EXPECT_EQ(field.text(), "h\xC3\xA9ll!");
    EXPECT_EQ(field.textComponent->text, field.text());
    EXPECT_FALSE(field.placeholder->enabled());

    // Outside the box, which spans 440 to 840 across and 70 to 130 down, so the edit ends and its
    // final text is reported once.
    events().TapAt({100.0F, 600.0F});
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"h\xC3\xA9ll!"}));
    events().TypeText("x");
    EXPECT_EQ(field.text(), "h\xC3\xA9ll!");

    field.interactable = false;
    events().TapAt({640.0F, 100.0F});
    EXPECT_FALSE(field.isFocused());
}

TEST_F(EventSystemTest, TheStickSteersWhileHeldAndRecentresOnRelease) {
    GameObject& stick = Element("stick", canvas, {200.0F, 500.0F}, {200.0F, 200.0F});
    auto& joystick = stick.AddComponent<engine::VirtualJoystick>();
    // The knob is placed as the match places it: by its centre from the stick's top-left.
    GameObject& knob = Element("knob", &stick, {100.0F, 100.0F}, {60.0F, 60.0F});
    joystick.handle = knob.GetComponent<engine::UiRect>();
    const auto knobCentre = [&joystick] {
        const engine::Rect r = joystick.handle->screenRect();
        return Vector2{r.x + r.width / 2.0F, r.y + r.height / 2.0F};
    };

    // The stick reaches 100 from its centre at (200, 500). This finger is 50 to the right and 50
    // above, and 50 / 100 gives 0.5 on both axes; screen y grows downward, so up is the smaller y
    // and a positive Vertical.
    events().PointerDown(3, {250.0F, 450.0F});
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), 0.5F);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Vertical"), 0.5F);
    EXPECT_EQ(knobCentre(), (Vector2{250.0F, 450.0F}));

    // A second finger away from the stick adds to the touch count, but finger 3 goes on steering.
    events().PointerDown(4, {900.0F, 300.0F});
    EXPECT_EQ(engine::Input::touchCount(), 2);
    events().PointerMove(3, {500.0F, 500.0F});
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), 1.0F);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Vertical"), 0.0F);

    // The finger is 300 from the centre, past the reach, so the axis stops at 1 and the knob at
    // 200 + 100 = 300.
    EXPECT_EQ(knobCentre(), (Vector2{300.0F, 500.0F}));

    events().PointerUp(3, {500.0F, 500.0F});
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), 0.0F);
    EXPECT_EQ(knobCentre(), (Vector2{200.0F, 500.0F}));
    EXPECT_EQ(engine::Input::touchCount(), 1);
}

TEST_F(EventSystemTest, ASliderTakesTheValueUnderTheFinger) {
    GameObject& bar = Element("bar", canvas, {640.0F, 360.0F}, {400.0F, 40.0F});
    auto& slider = bar.AddComponent<engine::Slider>();
    GameObject& fill = scene->CreateObject("fill", &bar);
    slider.fillRect = &fill.AddComponent<engine::UiRect>();
    slider.SetMaxValue(10.0F);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    // Added after the range is set, so that nothing the setup changes can end up in the list.
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // The bar spans 440 to 840, and (740 - 440) / 400 = 0.75.
    events().PointerDown(0, {740.0F, 360.0F});  // three quarters: 7.5 rounds to 8
    // The slider follows its finger beyond the bar and holds the value at the maximum. Lifting at
    // the same place changes nothing, so no third value is reported.
    events().PointerMove(0, {2000.0F, 360.0F});
    events().PointerUp(0, {2000.0F, 360.0F});
    EXPECT_EQ(values, (std::vector<float>{8.0F, 10.0F}));
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 1.0F);

    slider.interactable = false;
    // The left end of the bar, which would ask for the lowest value if the slider took touches.
    events().TapAt({440.0F, 360.0F});
    EXPECT_FLOAT_EQ(slider.value(), 10.0F);
}

}  // namespace
