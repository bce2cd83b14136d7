#include <gtest/gtest.h>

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

// XXH3's published value for no input: the hash is the standard one, not a look-alike, so a
// build with another compiler or vector unit gives the same checksums.
TEST(StateHashTest, NoStateGivesXxh3sValueForNoInput) {
    EXPECT_EQ(StateHash{}.Value(), 0x2D06800538D394C2ULL);
}

TEST(StateHashTest, EveryWordAndItsPlaceCount) {
    const std::vector<std::uint64_t> base = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::uint64_t reference = OneAtATime(base);
    for (std::size_t i = 0; i < base.size(); ++i) {
        std::vector<std::uint64_t> changed = base;
        changed[i] ^= std::uint64_t{1} << (i * 7);
        EXPECT_NE(OneAtATime(changed), reference) << "word " << i;
        if (i + 1 < base.size()) {
            std::vector<std::uint64_t> swapped = base;
            std::swap(swapped[i], swapped[i + 1]);
            EXPECT_NE(OneAtATime(swapped), reference) << "words " << i << " and " << i + 1;
        }
    }
    std::vector<std::uint64_t> longer = base;
    longer.push_back(0);
    EXPECT_NE(OneAtATime(longer), reference);
}

// The hash of every tick reuses one buffer: what came before a Clear leaves no trace.
TEST(StateHashTest, ClearStartsAfresh) {
    const std::vector<std::uint64_t> words = {11, 12, 13};
    StateHash reused;
    reused.Add(std::uint64_t{99});
    reused.Value();
    reused.Clear();
    reused.AddBytes(words.data(), words.size() * sizeof(std::uint64_t));
    EXPECT_EQ(reused.Value(), OneAtATime(words));
}

TEST(StateHashTest, PartialWordsCarryTheirSize) {
    const unsigned char bytes[3] = {7, 0, 0};
    StateHash one;
    one.AddBytes(bytes, 1);
    StateHash three;
    three.AddBytes(bytes, 3);
    EXPECT_NE(one.Value(), three.Value());
}
