/*
 * Pins down the contents of the shared rival pool and the errors raised for faulty pool files.
 * Names are decoded from UTF-8 into code points first, and script, letter case and length are then
 * judged on those points, so a Greek or Hangul name is measured in characters and not in bytes.
 * The two content tests read the shared pool, while the error test builds pools of its own from
 * small files.
 */
#include "shell/RivalPool.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/TestFolders.hpp"
#include "profile/DataFileError.hpp"

namespace {

using shell::RivalPool;

// Expects well-formed UTF-8: the lead byte alone decides how many bytes are consumed, and the
// bytes after it are not checked.
std::u32string CodePoints(const std::string& text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // The mask drops the length marker of the lead byte. For the bytes CE B1, extra is 1, the
        // mask is 0x1F and point starts as 0x0E; the loop then gives (0x0E << 6) | 0x31 = 0x3B1.
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += 1 + extra;
    }
    return points;
}

enum class Script { Latin, Greek, ChineseOrJapanese, Hangul };

// The first character from a non-Latin range decides, so a mixed name counts for that script.
// Latin is the fallback and also takes names made of digits or signs.
Script ScriptOf(const std::u32string& name) {
    for (const char32_t c : name) {
        if (c >= 0x370 && c <= 0x3FF) {
            return Script::Greek;
        }
        if (c >= 0xAC00 && c <= 0xD7AF) {
            return Script::Hangul;
        }
        if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF)) {
            return Script::ChineseOrJapanese;
        }
    }
    return Script::Latin;
}

// Cased letters of the Latin and Greek alphabets the pool uses.
bool IsLower(char32_t c) {
    // 0xF7 is the division sign, in the middle of the accented letters. From 0x100 to 0x17F parity
    // decides: 0x161 is lower, 0x160 upper.
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) ||
           (c >= 0x100 && c <= 0x17F && c % 2 == 1) || (c >= 0x3AC && c <= 0x3CE);
}
bool IsUpper(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
           (c >= 0x100 && c <= 0x17F && c % 2 == 0) || (c >= 0x386 && c <= 0x3AB);
}
// Characters above 0x3FF have no case here but still count as letters, which keeps Chinese,
// Japanese and Korean names out of the count of names without letters.
bool IsLetter(char32_t c) {
    return IsLower(c) || IsUpper(c) || c > 0x3FF;
}

// The pool the game ships is the one the rival search is described with.
TEST(RivalPool, TheGamesPoolHasItsMixOfNames) {
    const RivalPool& pool = RivalPool::Shared();
    ASSERT_EQ(pool.names().size(), 549U);
    std::map<Script, int> scripts;
    int capitals = 0;
    int severalWords = 0;
    int withoutLetters = 0;
    std::set<std::string> seen;
    int repeats = 0;
    std::size_t shortest = 100;
    std::size_t longest = 0;
    for (const std::string& name : pool.names()) {
        const std::u32string points = CodePoints(name);
        ++scripts[ScriptOf(points)];
        const bool anyUpper = std::any_of(points.begin(), points.end(), IsUpper);
        const bool anyLower = std::any_of(points.begin(), points.end(), IsLower);
        // Digits and signs do not matter, but at least one capital is needed, so a name in a
        // script without case is not counted.
        capitals += anyUpper && !anyLower ? 1 : 0;
        severalWords += name.find(' ') != std::string::npos ? 1 : 0;
        withoutLetters += std::none_of(points.begin(), points.end(), IsLetter) ? 1 : 0;
        // Counts the extra copies: a name present three times adds two. With 17 repeats among 549
        // names, 532 are distinct.
        repeats += seen.insert(name).second ? 0 : 1;
        shortest = std::min(shortest, points.size());
        longest = std::max(longest, points.size());
    }
    // The four scripts add up to the whole pool: 417 + 62 + 45 + 25 = 549. A name added or removed
    // changes the size and one of these.
    EXPECT_EQ(scripts[Script::Latin], 417);
    EXPECT_EQ(scripts[Script::Greek], 62);
    EXPECT_EQ(scripts[Script::ChineseOrJapanese], 45);
    EXPECT_EQ(scripts[Script::Hangul], 25);
    EXPECT_EQ(capitals, 188);
    EXPECT_EQ(severalWords, 38);
    EXPECT_EQ(withoutLetters, 2);
    EXPECT_EQ(repeats, 17);
    EXPECT_EQ(shortest, 1U);
    EXPECT_EQ(longest, 18U);
}

TEST(RivalPool, TheSearchWordsAreTheFortyEight) {
    const std::vector<std::string> words = {
        "school",   "league",    "games",  "videogames", "profile", "face",      "fanart",
        "music",    "80",        "minute", "arcade",     "match",   "channel",   "football",
        "soccer",   "hockey",    "geek",   "sport",      "sound",   "fire",      "heavy",
        "guitar",   "drums",     "anime",  "manga",      "player",  "stadium",   "field",
        "london",   "barcelona", "europe", "uefa",       "game",    "unblocked", "today",
        "download", "legends",   "cup",    "american",   "world",   "ball",      "shots",
        "shoes",    "teams",     "people", "peoplesoft", "gente",   "wall"};
    // Vector equality also compares the order, so moving a word fails the test.
    EXPECT_EQ(RivalPool::Shared().searchWords(), words);
}

TEST(RivalPool, ABrokenFileNamesItselfAndTheEntry) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // Entries are counted from zero, so names[1] is the second one. The last text lacks a comma on
    // its second line, hence the expected line number 2 after the file name.
    const Case cases[] = {
        {R"({"names": ["Ana", 3], "searchWords": ["cup"]})", "names[1]"},
        {R"({"names": ["Ana", ""], "searchWords": ["cup"]})", "names[1]"},
        {R"({"names": [], "searchWords": ["cup"]})", "names"},
        {R"({"names": ["Ana"]})", "searchWords"},
        {"{\"names\": [\"Ana\",\n\"Bo\" \"Cy\"]}", "rivals.json:2:"},
    };
    const test_support::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto file = folder.Write("rivals.json", c.text);
        try {
            RivalPool pool(file);
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "the file was taken";
        } catch (const profile::DataFileError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("rivals.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

}  // namespace
