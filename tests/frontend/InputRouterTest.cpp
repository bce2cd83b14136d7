/*
 * Feeds SDL events to the input router and checks what comes out in the engine's input state and
 * its interface. Handle() takes one event at a time, while Apply() brings the axes, the touch
 * count and SDL's text input up to date, so the tests call it before reading those. Keyboard,
 * mouse and finger events are built by hand. The gamepad tests drive a virtual pad instead and let
 * its events travel through SDL's own queue.
 */
#include "frontend/InputRouter.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "CanvasFixture.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/InputState.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/VirtualJoystick.hpp"

namespace {

SDL_Event Key(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE) {
    // Zeroed first, so key.repeat is 0 and the event counts as a fresh press unless a test changes
    // it.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

// A touch at a fraction of the window (SDL's way), or moving there.
SDL_Event Finger(SDL_FingerID id, Uint32 type, float x = 0.5F, float y = 0.5F) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A left click at a point of the window, in window units.
SDL_Event Mouse(bool down, int x = 0, int y = 0, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL marks mouse events it makes out of touches with SDL_TOUCH_MOUSEID here; the default 0
    // stands for a real mouse.
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, so a longer string would be cut, still with its
    // terminating zero.
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    return e;
}

class InputRouterTest : public CanvasFixture {
  protected:
    // An element centred on a point, with an image that takes touches.
    engine::GameObject& Touchable(const char* name, engine::Vector2 centre, engine::Vector2 size) {
        // Element() wants a corner and works the centre out again: centre (200, 100) with size
        // (100, 50) passes the corner (150, 75).
        engine::GameObject& o =
            Element(name, {centre.x - size.x / 2.0F, centre.y - size.y / 2.0F, size.x, size.y});
        o.AddComponent<engine::Image>();
        return o;
    }

    // The base class has built engine_ by the time these members are initialised, so both can
    // refer to it.
    engine::InputState& input = engine_.input();
    frontend::InputRouter router{engine_};
};

TEST_F(InputRouterTest, KeysArriveByTheirNamesWithTheirEdges) {
    // The first entry is written as std::pair so that the type of the list can be deduced; the
    // others convert to it.
    for (auto [key, name] : {std::pair{SDLK_SPACE, "Space"},
                             {SDLK_w, "W"},
                             {SDLK_ESCAPE, "Escape"},
                             {SDLK_F11, "F11"},
                             {SDLK_LEFT, "Left"}}) {
        router.Handle(Key(key, true));
        EXPECT_TRUE(input.GetKey(name)) << name;
        EXPECT_TRUE(input.GetKeyDown(name)) << name;
        // Ends the frame of the first press. Without this the edge would still be set, and the
        // check after the repeat could not tell a new press from the old one.
        input.EndFrame();
        SDL_Event repeat = Key(key, true);
        repeat.key.repeat = 1;
        router.Handle(repeat);
        EXPECT_FALSE(input.GetKeyDown(name)) << "a held key repeating is no new press: " << name;
        router.Handle(Key(key, false));
        EXPECT_FALSE(input.GetKey(name)) << name;
        EXPECT_TRUE(input.GetKeyUp(name)) << name;
        input.EndFrame();
    }
}

TEST_F(InputRouterTest, WasdAndArrowsMakeTheStick) {
    struct Case {
        std::vector<SDL_Keycode> held;
        float horizontal, vertical;
    };
    // Two keys for the same direction still give 1, not 2, and a diagonal keeps the full value on
    // both axes: A with Up reads (-1, 1), with no scaling down to length one.
    const Case cases[] = {
        {{}, 0.0F, 0.0F},
        {{SDLK_w}, 0.0F, 1.0F},
        {{SDLK_DOWN}, 0.0F, -1.0F},
        {{SDLK_a, SDLK_UP}, -1.0F, 1.0F},
        {{SDLK_d, SDLK_RIGHT}, 1.0F, 0.0F},
        // Opposite keys cancel out.
        {{SDLK_LEFT, SDLK_d}, 0.0F, 0.0F},
    };
    for (const Case& c : cases) {
        for (SDL_Keycode k : c.held) {
            router.Handle(Key(k, true));
        }
        router.Apply();
        EXPECT_EQ(input.GetAxis("Horizontal"), c.horizontal) << c.held.size();
        EXPECT_EQ(input.GetAxis("Vertical"), c.vertical) << c.held.size();
        // Lets go of this case's keys so that they do not add to the next one. No Apply() is
        // needed here, as the next case calls it after its own presses.
        for (SDL_Keycode k : c.held) {
            router.Handle(Key(k, false));
        }
    }
}

TEST_F(InputRouterTest, FingersAreCountedAndSpaceIsTheSecondOne) {
    // Applies before counting, because the count in the input state is refreshed there and not in
    // Handle().
    auto count = [&] {
        router.Apply();
        return input.touchCount();
    };
    EXPECT_EQ(count(), 0);
    router.Handle(Finger(1, SDL_FINGERDOWN));
    EXPECT_EQ(count(), 1);
    router.Handle(Finger(2, SDL_FINGERDOWN));
    router.Handle(Finger(2, SDL_FINGERDOWN));
    EXPECT_EQ(count(), 2) << "the same finger twice is one finger";
    // The event system must agree with the input state: the repeated press of finger 2 is not
    // counted twice there either.
    EXPECT_EQ(engine_.eventSystem().fingersDown(), 2);
    router.Handle(Finger(1, SDL_FINGERUP));
    router.Handle(Finger(2, SDL_FINGERUP));
    EXPECT_EQ(count(), 0);

    // Space alone stands for both hands: the stick's and the shooting one.
    router.Handle(Key(SDLK_SPACE, true));
    EXPECT_EQ(count(), 2);
    router.Handle(Mouse(true));
    // Space already stands for two hands, so the mouse button adds none. Once Space is released
    // the button is still down, and the count drops to 1 rather than 0.
    EXPECT_EQ(count(), 2);
    router.Handle(Key(SDLK_SPACE, false));
    EXPECT_EQ(count(), 1);
    // A mouse copy of a touch is not another hand.
    router.Handle(Mouse(false));
    // Space and the real mouse button are both up by now, so a count of zero shows that this press
    // was ignored.
    router.Handle(Mouse(true, 0, 0, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(count(), 0);
}

TEST_F(InputRouterTest, ClicksAndTouchesPressButtonsThroughTheLetterbox) {
    int presses = 0;
    auto& button =
        Touchable("Jugar", {200.0F, 100.0F}, {100.0F, 50.0F}).AddComponent<engine::Button>();
    button.AddListener([&] { ++presses; });
    // A window of 640x480 units shown on 1280x960 pixels: the canvas is half size on screen,
    // 60 units down, so the button's centre is at (100, 110) in window units.
    router.SetView(frontend::Letterbox(1280, 960), 640, 480);
    // The canvas is drawn at scale 1 under a bar of (960 - 720) / 2 = 120 pixels, so canvas point
    // (200, 100) is pixel (200, 220). At two pixels to a window unit that is (100, 110).
    router.Handle(Mouse(true, 100, 110));
    router.Handle(Mouse(false, 100, 110));
    // A frame runs before the count is read, so that a listener called during the frame is counted
    // as well.
    engine_.Frame(0.0);
    EXPECT_EQ(presses, 1);
    // A click on the bar above the canvas misses it.
    router.Handle(Mouse(true, 100, 20));
    // Window y 20 is pixel 40, which lies 80 pixels above the canvas.
    router.Handle(Mouse(false, 100, 20));
    engine_.Frame(0.0);
    EXPECT_EQ(presses, 1);
    // Touches come as fractions of the window.
    router.Handle(Finger(7, SDL_FINGERDOWN, 100.0F / 640.0F, 110.0F / 480.0F));
    // These fractions name the same spot as the mouse click: 100/640 of 1280 pixels is 200, and
    // 110/480 of 960 pixels is 220.
    router.Handle(Finger(7, SDL_FINGERUP, 100.0F / 640.0F, 110.0F / 480.0F));
    engine_.Frame(0.0);
    EXPECT_EQ(presses, 2);
}

TEST_F(InputRouterTest, TheOnScreenStickAndTheKeysSteerTogether) {
    // The base is 200 wide, so its radius is 100. A finger moved from x 200 to x 250 is 50 from
    // the centre, which gives the 0.5 expected below.
    engine::GameObject& base = Touchable("Joystick", {200.0F, 500.0F}, {200.0F, 200.0F});
    auto& stick = base.AddComponent<engine::VirtualJoystick>();
    // SetView() is not called here, so the test relies on the router's starting view to map
    // fractions of the window straight onto the 1280x720 canvas.
    router.Handle(Finger(3, SDL_FINGERDOWN, 200.0F / 1280.0F, 500.0F / 720.0F));
    // Half the stick's radius to the right.
    router.Handle(Finger(3, SDL_FINGERMOTION, 250.0F / 1280.0F, 500.0F / 720.0F));
    ASSERT_TRUE(stick.isHeld());
    router.Apply();
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.5F, 1e-4F);
    router.Handle(Key(SDLK_w, true));
    router.Apply();
    // W adds to the vertical axis alone; the horizontal value must still come from the finger,
    // which has not moved.
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.5F, 1e-4F) << "keys do not wipe the stick out";
    EXPECT_EQ(input.GetAxis("Vertical"), 1.0F);
    router.Handle(Finger(3, SDL_FINGERUP, 250.0F / 1280.0F, 500.0F / 720.0F));
    router.Handle(Key(SDLK_w, false));
    router.Apply();
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0F);
    EXPECT_EQ(input.GetAxis("Vertical"), 0.0F);
}

TEST_F(InputRouterTest, TypingGoesToTheFocusedFieldOnly) {
    engine::GameObject& box = Touchable("Nombre", {640.0F, 360.0F}, {300.0F, 60.0F});
    auto& field = box.AddComponent<engine::InputField>();
    engine::GameObject& text = scene_->CreateObject("Text", &box);
    text.AddComponent<engine::UiRect>().Stretch();
    field.textComponent = &text.AddComponent<engine::Label>();
    engine_.Frame(0.0);

    // Sent before any click, so no field has the focus and the text must be dropped.
    router.Handle(Text("x"));
    router.Apply();
    EXPECT_EQ(field.text(), "");
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no field, no text input";

    router.Handle(Mouse(true, 640, 360));
    router.Handle(Mouse(false, 640, 360));
    // The click gives the field the focus, and Apply() then turns SDL's text input on to match.
    router.Apply();
    ASSERT_TRUE(field.isFocused());
    EXPECT_TRUE(SDL_IsTextInputActive());
    // One press of a letter reaches a program as a key event and a text event. The field must take
    // the letter from the text, and the key must not count as held.
    router.Handle(Key(SDLK_a, true));
    router.Handle(Text("a"));
    router.Handle(Text("ñ"));
    // "ñ" takes two bytes in UTF-8, and one backspace must remove both. The text goes from "a" to
    // "añ", back to "a", then to "aé"; removing a single byte would leave a broken character
    // behind.
    router.Handle(Key(SDLK_BACKSPACE, true));
    router.Handle(Text("é"));
    EXPECT_EQ(field.text(), "aé");
    EXPECT_FALSE(input.GetKey("A")) << "a letter typed into a field does not steer";
    router.Handle(Key(SDLK_RETURN, true));
    router.Apply();
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

// Runs the router against a virtual pad. It has an engine but no scene, so a test that needs an
// interface registers its own.
class GamepadTest : public testing::Test {
  protected:
    GamepadTest() {
        // Lets SDL report pads without a window holding the keyboard focus. It is set before the
        // subsystem starts so that it applies from the beginning.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) {
            // The ASSERT macros return from the function they are in, which a constructor does not
            // allow, so the failure is recorded this way.
            ADD_FAILURE() << SDL_GetError();
        }
    }
    ~GamepadTest() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

    // Brings the router up to date with the pad: SDL reads the pad's state and queues events, the
    // queue is emptied into the router, and Apply() publishes the result. The plugging in and out
    // of a pad arrives by the same path, so a test pumps after those too.
    void Pump() {
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            router.Handle(e);
        }
        router.Apply();
    }

    // A virtual pad plugged in: its device index, negative when SDL could not make one.
    static int AttachPad() {
        const int device =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        // EXPECT and not ASSERT, since a function that returns a value cannot use the latter.
        EXPECT_GE(device, 0) << SDL_GetError();
        return device;
    }

    engine::Engine engine_;
    engine::InputState& input = engine_.input();
    frontend::InputRouter router{engine_};
};

TEST_F(GamepadTest, LeftStickWithADeadZoneAndAAsTheSecondFinger) {
    const int device = AttachPad();
    // The test's own handle, used to set axes and buttons; the router learns of the changes
    // through Pump().
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    Pump();

    struct Case {
        Sint16 x, y;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {0, 0, 0.0F, 0.0F},
        // Inside the dead zone: the stick is at rest.
        {3000, -3000, 0.0F, 0.0F},
        {32767, 0, 1.0F, 0.0F},
        // Pushed up, which the pad reports as negative.
        {0, -32768, 0.0F, 1.0F},
        {-32768, 0, -1.0F, 0.0F},
    };
    for (const Case& c : cases) {
        SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, c.x);
        SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, c.y);
        Pump();
        // The tolerance also covers the uneven range of Sint16, where -32768 is slightly more than
        // one full push of 32767.
        EXPECT_NEAR(input.GetAxis("Horizontal"), c.horizontal, 1e-3F) << c.x << "," << c.y;
        EXPECT_NEAR(input.GetAxis("Vertical"), c.vertical, 1e-3F) << c.x << "," << c.y;
    }
    // Half way out of the dead zone reads half way.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(0.6F * 32767));
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 0);
    Pump();
    // A full push reads 1, so 0.6 reading 0.5 fits a dead zone that ends at 0.2 with the rest
    // stretched over the range: (0.6 - 0.2) / (1 - 0.2) = 0.5.
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.5F, 1e-3F);

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Pump();
    EXPECT_EQ(input.touchCount(), 2);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    Pump();
    EXPECT_EQ(input.touchCount(), 0);

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    // Delivers the unplugging. The axis was still at 0.6 when the pad went, so the zero below
    // comes from letting go and not from a centred stick.
    Pump();
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0F) << "an unplugged pad lets go of the stick";
}

TEST_F(GamepadTest, TheButtonsAreKeysAndTheStickMovesTheFocusOncePerPush) {
    engine_.scenes().RegisterScene("S", [](engine::Scene& scene) {
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::UiRect>();
        // Three buttons in one row at the same height, so a sideways push has a single neighbour
        // to go to.
        for (const auto& [name, x] :
             {std::pair{"left", 300.0F}, std::pair{"middle", 640.0F}, std::pair{"right", 980.0F}}) {
            engine::GameObject& o = scene.CreateObject(name, &canvas);
            o.AddComponent<engine::UiRect>().Place({x, 360.0F}, {100.0F, 60.0F});
            o.AddComponent<engine::Image>();
            o.AddComponent<engine::Button>();
        }
    });
    engine_.scenes().LoadScene("S");
    engine_.Frame(0.0);
    const int device = AttachPad();
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    Pump();

    for (const auto& [button, key] :
         {std::pair{SDL_CONTROLLER_BUTTON_A, "Return"},
          std::pair{SDL_CONTROLLER_BUTTON_B, "Escape"},
          std::pair{SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},
          std::pair{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},
          std::pair{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"},
          std::pair{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
          std::pair{SDL_CONTROLLER_BUTTON_X, "Q"}, std::pair{SDL_CONTROLLER_BUTTON_Y, "E"}}) {
        SDL_JoystickSetVirtualButton(stick, button, SDL_PRESSED);
        Pump();
        EXPECT_TRUE(input.GetKeyDown(key)) << key;
        SDL_JoystickSetVirtualButton(stick, button, SDL_RELEASED);
        Pump();
        EXPECT_FALSE(input.GetKey(key)) << key;
        input.EndFrame();
    }

    auto focus = [this] {
        const engine::GameObject* o = engine_.eventSystem().navigationFocus();
        return o != nullptr ? o->name : std::string("none");
    };
    // Sets the horizontal axis alone and pumps once, so that each call is one reading of the
    // stick.
    auto push = [&](Sint16 x) {
        SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, x);
        Pump();
    };
    push(32767);
    EXPECT_EQ(focus(), "left") << "the first push shows the focus";
    push(32000);
    EXPECT_EQ(focus(), "left") << "held out, the stick moves no further";
    push(0);
    push(32767);
    EXPECT_EQ(focus(), "middle");
    push(10000);  // back inside the push, not yet centred
    // 10000 is about 0.31 of a full push. Falling that far already ends the old push, so this one
    // moves the focus again without a stop at zero.
    push(32767);
    EXPECT_EQ(focus(), "right");
    // Straight from full right to full left: the change of direction counts as a new push.
    push(-32768);
    EXPECT_EQ(focus(), "middle");

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
}

}  // namespace
