#include <gtest/gtest.h>

#include "sim/Fixed.hpp"

TEST(FixedTest, Placeholder) { EXPECT_EQ(sim::Fixed(2) * sim::Fixed(3), sim::Fixed(6)); }
