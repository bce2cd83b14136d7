#include "profile/ShownName.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// A name comes from a saved game or a kept recording: shown on one line and cut short, never
// in the middle of a character.
TEST(ShownNameTest, ANameShowsOnOneLineAndCutShort) {
    const std::string thirtyTwo(32, 'a');
    struct Case {
        std::string stored;
        std::string shown;
    };
    for (const Case& c :
         {Case{"Marta", "Marta"}, Case{"Ko\nva\tcs\r", "Ko va cs "}, Case{"del\x7f", "del "},
          Case{thirtyTwo + "bcd", thirtyTwo},
          Case{std::string(31, 'a') + "\xc3\xb1\xc3\xb1", std::string(31, 'a') + "\xc3\xb1"},
          Case{"", ""}}) {
        EXPECT_EQ(profile::ShownName(c.stored), c.shown) << c.stored;
    }
}

}  // namespace
