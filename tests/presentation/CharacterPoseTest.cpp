/*
 * Checks that the character's animation states can be told apart by eye, that a dance repeats, and
 * that an unknown state falls back to idling. Poses are compared as flat lists of numbers:
 * Movement samples a state over time, and Difference gives the largest gap between two such lists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/CharacterPose.hpp"
#include "profile/Bailes.hpp"
#include "profile/DanceCatalog.hpp"
#include "shell/MolestarPersonaje.hpp"

namespace {

using frontend::CharacterPose;

// A state's movement sampled over two passes.
std::vector<float> Movement(std::string_view state) {
    // The 16 samples run from 0 to 15 * 0.13 = 1.95 and are joined in order, so the same index in
    // two results means the same value at the same moment.
    std::vector<float> all;
    for (int i = 0; i < 16; ++i) {
        const auto values = CharacterPose::At(state, 0.13F * static_cast<float>(i)).Values();
        all.insert(all.end(), values.begin(), values.end());
    }
    return all;
}

// One large gap is enough, since the gaps are not averaged. Both lists must be equally long,
// because the loop follows the length of a.
float Difference(const std::vector<float>& a, const std::vector<float>& b) {
    float largest = 0.0F;
    for (std::size_t i = 0; i < a.size(); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

TEST(CharacterPoseTest, EveryDanceAndPoseMovesInItsOwnVisiblyDifferentWay) {
    std::vector<std::string> states{"Idle"};
    for (const auto& dance : profile::DanceCatalog::Shared().dances()) {
        states.push_back(dance.key);
    }
    for (const auto state : profile::Bailes::kCelebrationStates) {
        states.emplace_back(state);
    }
    for (const auto state : profile::Bailes::kResultPoses) {
        states.emplace_back(state);
    }
    for (const auto state :
         {shell::MolestarPersonaje::kCalienta, shell::MolestarPersonaje::kMolestar,
          shell::MolestarPersonaje::kMolestar2}) {
        states.emplace_back(state);
    }
    // The sources may share names, and a state compared with itself would differ by 0. unique
    // drops only neighbouring duplicates, so the sort has to come first.
    std::sort(states.begin(), states.end());
    states.erase(std::unique(states.begin(), states.end()), states.end());
    // 35 distinct states. A state added to or removed from any source changes this sum.
    ASSERT_EQ(states.size(), 1U + 27U + 4U + 3U);
    for (const std::string& state : states) {
        // An unknown name would quietly move like "Idle", so it is caught by name here.
        EXPECT_TRUE(CharacterPose::Knows(state)) << state;
    }
    // Some joint differs by at least 10 degrees (or its like) somewhere in the two passes.
    for (std::size_t i = 0; i < states.size(); ++i) {
        // Starting at i + 1 takes each pair once: 35 * 34 / 2 = 595 comparisons.
        for (std::size_t j = i + 1; j < states.size(); ++j) {
            EXPECT_GT(Difference(Movement(states[i]), Movement(states[j])), 10.0F)
                << states[i] << " and " << states[j];
        }
    }
}

// The times 0.3 and 2.3 are 2 apart, which must be a whole number of passes. The small tolerance
// allows for float rounding of the two times.
TEST(CharacterPoseTest, ADanceMovesWithinAPassAndRepeatsOnTheNext) {
    const auto start = CharacterPose::At("Holahop", 0.0F).Values();
    EXPECT_GT(Difference(start, CharacterPose::At("Holahop", 0.3F).Values()), 5.0F);
    EXPECT_LT(Difference(CharacterPose::At("Holahop", 0.3F).Values(),
                         CharacterPose::At("Holahop", 2.3F).Values()),
              1e-3F);
}

// Both calls use the same time, so the values must match exactly.
TEST(CharacterPoseTest, AnUnknownStateStandsIdle) {
    EXPECT_FALSE(CharacterPose::Knows("Moonwalk"));
    EXPECT_EQ(CharacterPose::At("Moonwalk", 0.4F).Values(),
              CharacterPose::At("Idle", 0.4F).Values());
}

}  // namespace
