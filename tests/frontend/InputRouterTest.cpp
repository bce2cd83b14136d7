#include "frontend/InputRouter.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/InputState.hpp"

namespace {

SDL_Event Key(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event Finger(SDL_FingerID id, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    e.tfinger.fingerId = id;
    e.tfinger.x = 0.5F;
    e.tfinger.y = 0.5F;
    return e;
}

SDL_Event Mouse(bool down, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    return e;
}

class InputRouterTest : public testing::Test {
  protected:
    engine::InputState input;
    frontend::InputRouter router{input};
};

TEST_F(InputRouterTest, KeysArriveByTheirNamesWithTheirEdges) {
    for (auto [key, name] : {std::pair{SDLK_SPACE, "Space"},
                             {SDLK_w, "W"},
                             {SDLK_ESCAPE, "Escape"},
                             {SDLK_F11, "F11"},
                             {SDLK_LEFT, "Left"}}) {
        router.Handle(Key(key, true));
        EXPECT_TRUE(input.GetKey(name)) << name;
        EXPECT_TRUE(input.GetKeyDown(name)) << name;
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
        for (SDL_Keycode k : c.held) {
            router.Handle(Key(k, false));
        }
    }
}

TEST_F(InputRouterTest, FingersAreCountedAndSpaceIsTheSecondOne) {
    auto count = [&] {
        router.Apply();
        return input.touchCount();
    };
    EXPECT_EQ(count(), 0);
    router.Handle(Finger(1, true));
    EXPECT_EQ(count(), 1);
    router.Handle(Finger(2, true));
    router.Handle(Finger(2, true));
    EXPECT_EQ(count(), 2) << "the same finger twice is one finger";
    router.Handle(Finger(1, false));
    router.Handle(Finger(2, false));
    EXPECT_EQ(count(), 0);

    // Space alone stands for both hands: the stick's and the shooting one.
    router.Handle(Key(SDLK_SPACE, true));
    EXPECT_EQ(count(), 2);
    router.Handle(Mouse(true));
    EXPECT_EQ(count(), 2);
    router.Handle(Key(SDLK_SPACE, false));
    EXPECT_EQ(count(), 1);
    // A mouse copy of a touch is not another hand.
    router.Handle(Mouse(false));
    router.Handle(Mouse(true, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(count(), 0);
}

class GamepadTest : public testing::Test {
  protected:
    GamepadTest() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) {
            ADD_FAILURE() << SDL_GetError();
        }
    }
    ~GamepadTest() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

    void Pump() {
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            router.Handle(e);
        }
        router.Apply();
    }

    engine::InputState input;
    frontend::InputRouter router{input};
};

TEST_F(GamepadTest, LeftStickWithADeadZoneAndAAsTheSecondFinger) {
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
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
        EXPECT_NEAR(input.GetAxis("Horizontal"), c.horizontal, 1e-3F) << c.x << "," << c.y;
        EXPECT_NEAR(input.GetAxis("Vertical"), c.vertical, 1e-3F) << c.x << "," << c.y;
    }
    // Half way out of the dead zone reads half way.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(0.6F * 32767));
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 0);
    Pump();
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.5F, 1e-3F);

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Pump();
    EXPECT_EQ(input.touchCount(), 2);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    Pump();
    EXPECT_EQ(input.touchCount(), 0);

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    Pump();
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0F) << "an unplugged pad lets go of the stick";
}

}  // namespace
