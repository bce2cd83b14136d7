/*
 * Runs one set of checks against two preference stores, one in memory and one on SQLite. The typed
 * fixture holds a back-end object, and each test calls its Open to get a store behind the common
 * PrefsStore interface, so a test body cannot tell which one it is using.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "TempDir.hpp"
#include "engine/MemoryPrefsStore.hpp"
#include "engine/SqlitePrefsStore.hpp"

namespace {

// Both back-ends must answer alike: the game is tested on the memory one and played on SQLite.
struct MemoryBackEnd {
    std::unique_ptr<engine::PrefsStore> Open() {
        return std::make_unique<engine::MemoryPrefsStore>();
    }
};

struct SqliteBackEnd {
    std::unique_ptr<engine::PrefsStore> Open() {
        return std::make_unique<engine::SqlitePrefsStore>(dir.path() / "prefs.sqlite");
    }
    // A member, so that it lasts as long as the fixture and outlives the store, which is a local
    // of the test body.
    TempDir dir;
};

template <class BackEnd>
class PrefsStoreContractTest : public ::testing::Test {
  protected:
    BackEnd backEnd;
};

using BackEnds = ::testing::Types<MemoryBackEnd, SqliteBackEnd>;
TYPED_TEST_SUITE(PrefsStoreContractTest, BackEnds);

TYPED_TEST(PrefsStoreContractTest, HoldsWhatWasWrittenAndNothingElse) {
    auto store = this->backEnd.Open();
    // A key that was never written gives nullopt, which a caller can tell apart from a stored 0.
    EXPECT_EQ(store->ReadInt("cash"), std::nullopt);
    EXPECT_EQ(store->ReadText("user_name"), std::nullopt);

    store->WriteInt("cash", 50);
    store->WriteInt("cash", 45);
    store->WriteText("user_name", "Zoë 李");
    store->WriteText("user_name", "Zoë");
    EXPECT_EQ(store->ReadInt("cash"), 45);
    EXPECT_EQ(store->ReadText("user_name"), "Zoë");
    // A number and a text under one key are two separate values.
    EXPECT_EQ(store->ReadText("cash"), std::nullopt);
    EXPECT_EQ(store->ReadInt("user_name"), std::nullopt);
}

TYPED_TEST(PrefsStoreContractTest, KeepsExtremeValuesExactly) {
    // The length is passed because a plain C string would end at the NUL and leave just "a".
    const std::string withNul{"a\0b", 3};
    auto store = this->backEnd.Open();
    store->WriteInt("min", INT32_MIN);
    store->WriteInt("max", INT32_MAX);
    store->WriteText("empty", "");
    store->WriteText(withNul, withNul);
    EXPECT_EQ(store->ReadInt("min"), INT32_MIN);
    EXPECT_EQ(store->ReadInt("max"), INT32_MAX);
    EXPECT_EQ(store->ReadText("empty"), "");
    EXPECT_EQ(store->ReadText(withNul), withNul);
    // A store that cut keys at the NUL would have filed the value under "a".
    EXPECT_EQ(store->ReadText("a"), std::nullopt);
}

}  // namespace
