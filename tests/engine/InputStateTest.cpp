#include <gtest/gtest.h>

#include <string>

#include "engine/InputState.hpp"

namespace {

// Axes are told apart by every letter of their names, whatever their length: names a letter
// away from a set one, anywhere in the name, read nothing.
TEST(InputStateTest, AnAxisIsFoundByItsWholeName) {
    engine::InputState input;
    const struct {
        const char* name;
        float value;
    } axes[] = {{"X", 0.25F},
                {"Aim", 0.375F},
                {"Fire1", -0.75F},
                {"Vertical", -0.5F},
                {"Horizontal", 0.75F},
                {"MouseScrollWheel", 0.125F},
                {"MouseScrollWheelX", -0.25F}};
    for (const auto& axis : axes) {
        input.SetAxis(axis.name, axis.value);
    }
    for (const auto& axis : axes) {
        EXPECT_EQ(input.GetAxis(axis.name), axis.value) << axis.name;
        // Through a name of its own, not the text it was set with.
        EXPECT_EQ(input.GetAxis(std::string(axis.name)), axis.value) << axis.name;
    }
    for (const char* near : {"Y", "Aix", "Bim", "Fire2", "Gire1", "Fi e1", "Verticak", "Wertical",
                             "Horizintal", "Horizontam", "MouseScrollWhe3l", "nouseScrollWheel",
                             "MouseScrollWheelY", "Vertical ", "Horizonta"}) {
        EXPECT_EQ(input.GetAxis(near), 0.0F) << near;
    }
    input.SetAxis("Horizontal", 2.0F);
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0F) << "kept within -1 to 1";
    EXPECT_EQ(input.GetAxis("Vertical"), -0.5F);
}

}  // namespace
