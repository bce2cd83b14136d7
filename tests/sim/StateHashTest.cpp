#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "sim/StateHash.hpp"

namespace {

using sim::StateHash;

std::uint64_t OneAtATime(const std::vector<std::uint64_t>& words) {
    StateHash hash;
    for (const std::uint64_t word : words) {
        hash.Add(word);
    }
    return hash.Value();
}

}  // namespace

// Runs of bytes go through the lanes four words at a time; wherever a run starts, the result is
// that of adding its words one by one.
RC_GTEST_PROP(StateHashProperties, RunsOfWordsHashLikeSingleWords, ()) {
    const auto words =
        *rc::gen::container<std::vector<std::uint64_t>>(rc::gen::arbitrary<std::uint64_t>());
    const std::size_t split = *rc::gen::inRange<std::size_t>(0, words.size() + 1);
    StateHash hash;
    for (std::size_t i = 0; i < split; ++i) {
        hash.Add(words[i]);
    }
    hash.AddBytes(words.data() + split, (words.size() - split) * sizeof(std::uint64_t));
    RC_ASSERT(hash.Value() == OneAtATime(words));
}

TEST(StateHashTest, EveryWordAndItsPlaceCount) {
    const std::vector<std::uint64_t> base = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::uint64_t reference = OneAtATime(base);
    for (std::size_t i = 0; i < base.size(); ++i) {
        std::vector<std::uint64_t> changed = base;
        changed[i] ^= 1;
        EXPECT_NE(OneAtATime(changed), reference) << "word " << i;
        // Words four apart share a lane; swapping them must still show.
        if (i + 4 < base.size()) {
            std::vector<std::uint64_t> swapped = base;
            std::swap(swapped[i], swapped[i + 4]);
            EXPECT_NE(OneAtATime(swapped), reference) << "words " << i << " and " << i + 4;
        }
    }
    std::vector<std::uint64_t> longer = base;
    longer.push_back(0);
    EXPECT_NE(OneAtATime(longer), reference);
}

TEST(StateHashTest, PartialWordsCarryTheirSize) {
    const unsigned char bytes[3] = {7, 0, 0};
    StateHash one;
    one.AddBytes(bytes, 1);
    StateHash three;
    three.AddBytes(bytes, 3);
    EXPECT_NE(one.Value(), three.Value());
}
