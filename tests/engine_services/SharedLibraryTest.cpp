/*
 * Loads real shared libraries by soname and checks that the maths library is handed out as one
 * shared object with a callable function, and that an absent library or function raises an error
 * naming it.
 */
#include "engine/SharedLibrary.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::SharedLibrary;
using testing::AllOf;
using testing::HasSubstr;

// Turns the exception into its text so that one matcher can check it. If the attempt succeeds, the
// fixed sentence comes back and the caller's HasSubstr fails.
std::string MissingText(const auto& attempt) {
    try {
        attempt();
    } catch (const SharedLibrary::Missing& e) {
        return e.what();
    }
    return "nothing was missing";
}

TEST(SharedLibraryTest, OpensALibraryOnceAndFindsItsFunctions) {
    const SharedLibrary& maths = SharedLibrary::Named("libm.so.6");
    EXPECT_EQ(&SharedLibrary::Named("libm.so.6"), &maths);
    EXPECT_EQ(maths.soname(), "libm.so.6");
    double (*cosine)(double) = nullptr;
    maths.Find(cosine, "cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(M_PI), -1.0);
}

TEST(SharedLibraryTest, WhatIsMissingIsNamed) {
    EXPECT_THAT(
        MissingText([] { SharedLibrary::Named("libtovenyx-absent.so.7"); }),
        AllOf(HasSubstr("cannot load libtovenyx-absent.so.7: "), HasSubstr("No such file")));
    // A failed open is not remembered: the next call tries again and fails the same way.
    EXPECT_THAT(MissingText([] { SharedLibrary::Named("libtovenyx-absent.so.7"); }),
                HasSubstr("cannot load libtovenyx-absent.so.7"));
    // Starts null so the last check can show that a failed Find leaves the pointer unset.
    void (*absent)() = nullptr;
    EXPECT_THAT(MissingText([&absent] {
                    SharedLibrary::Named("libm.so.6").Find(absent, "tovenyx_absent_function");
                }),
                HasSubstr("libm.so.6 has no function tovenyx_absent_function"));
    EXPECT_EQ(absent, nullptr);
}

}  // namespace
