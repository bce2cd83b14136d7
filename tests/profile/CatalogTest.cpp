/*
 * Checks the kit and dance lists in two ways: the real data files must hold the expected entries
 * in the expected order, and broken files must be refused with a message that leads to the fault.
 * The broken ones are written to a temporary folder, loaded through a catalog's constructor, and
 * judged by the text of the DataFileError it throws. Syntax faults are located by line and column,
 * faults in the content by the path of the element. The last test checks the step from a text
 * offset to line and column by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/TestFolders.hpp"
#include "profile/DanceCatalog.hpp"
#include "profile/DataFileError.hpp"
#include "profile/JsonDataFile.hpp"
#include "profile/KitCatalog.hpp"

namespace {

using profile::DanceCatalog;
using profile::DataFileError;
using profile::KitCatalog;

// The folder comes from the build as a macro, so the first two tests read the data in the source
// tree and fail when its contents change.
const std::filesystem::path kData = TOVENYX_SOURCE_DATA_DIR;

TEST(CatalogTest, TheKitListHoldsEveryKitByIdWithTheFixedPairs) {
    const KitCatalog catalog(kData / "kits.json");
    ASSERT_EQ(catalog.kits().size(), 21U);
    EXPECT_EQ(catalog.FindById(2)->key, "Australia");
    EXPECT_EQ(catalog.FindById(6)->key, "China");
    EXPECT_EQ(catalog.FindById(20)->key, "Turquia");
    // An id that no kit has gives a null pointer, not an exception.
    EXPECT_EQ(catalog.FindById(0), nullptr);
    EXPECT_EQ(catalog.FindById(22), nullptr);
    EXPECT_EQ(catalog.FindByKey("Croacia")->id, catalog.kits()[8].id);
    const std::vector<std::string> scanOrder = {
        "Turquia",    "China",   "Camerun", "Japon",    "Colombia",  "Mexico",   "Rusia",
        "Nigeria",    "Spain",   "Italia",  "Portugal", "Serbia",    "Croacia",  "EEUU",
        "Inglaterra", "Francia", "Belgica", "Brasil",   "Argentina", "Alemania", "Australia"};
    EXPECT_EQ(catalog.slotMachineOrder(), scanOrder);
}

TEST(CatalogTest, TheDanceListFollowsTheSlotMachineOrder) {
    const DanceCatalog catalog(kData / "dances.json");
    std::vector<std::string> keys;
    for (const auto& dance : catalog.dances()) {
        keys.push_back(dance.key);
    }
    const std::vector<std::string> expected = {
        "Kiss",     "Aplauso", "Sobrado", "Irlandes",   "Girovan", "Caballero",
        "Holahop",  "Arquero", "Levitar", "Trambol",    "Asereje", "Fever",
        "Girovan2", "Hype",    "Loser",   "HiloDental", "Vortik",  "kunfu"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(catalog.FindById(100)->key, "Aplauso");
    EXPECT_EQ(catalog.FindByKey("kunfu")->key, "kunfu");
    // Keys are matched with their case: kunfu is found, Kunfu is not.
    EXPECT_EQ(catalog.FindByKey("Kunfu"), nullptr);
}

class BrokenCatalogTest : public ::testing::Test {
  protected:
    // Named after the test, in a folder of its own: other runs of it may be writing theirs.
    std::filesystem::path Write(const std::string& text) {
        // The test's name becomes the file name, which lets a test look for it in the message.
        // Cases within one test share that name, so each is loaded before the next is written.
        return folder_.Write(
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json",
            text);
    }

    const test_support::TempFolder folder_;

    template <class Catalog>
    std::string ErrorOf(const std::string& text) {
        // The constructor does the loading, so building the catalog is enough to raise the error.
        // Any other exception type passes through and fails the test.
        try {
            Catalog catalog(Write(text));
        } catch (const DataFileError& error) {
            return error.what();
        }
        // Contains none of the texts the tests search for, so a file accepted by mistake fails the
        // check.
        return "no error";
    }
};

TEST_F(BrokenCatalogTest, BrokenSyntaxNamesTheFileLineAndColumn) {
    // A missing comma on the third line: the parser stops at the end of the "price" after it.
    const std::string message = ErrorOf<DanceCatalog>(
        "{\n  \"dances\": [\n    {\"id\": 100, \"key\": \"Aplauso\" \"price\": 50}\n  ]\n}\n");
    EXPECT_NE(message.find("BrokenSyntaxNamesTheFileLineAndColumn.json:3:40:"), std::string::npos)
        << message;
}

TEST_F(BrokenCatalogTest, WhatTheGameCannotUseNamesThePlaceWithoutQuotingTheText) {
    struct Case {
        std::string text;
        std::string fault;
    };
    // The columns count from 1. In the first case 52 is where the number 1e999 begins. In the
    // second the object is level 1 and the bracket in column 12 is level 2, so level 65 opens in
    // column 75. In the third, 28 is the closing quote of the second string, where a comma was due
    // before it.
    const std::vector<Case> cases = {
        {"{\"dances\": [{\"id\": 100, \"key\": \"Aplauso\", \"price\": 1e999}]}",
         ".json:1:52: a number too large"},
        {"{\"dances\": " + std::string(100, '[') + std::string(100, ']') + "}",
         ".json:1:75: nested deeper than 64 levels"},
        {"{\"dances\": [\"Aplauso\" \"Kiss\"]}", ".json:1:28: not valid JSON"},
    };
    for (const Case& c : cases) {
        const std::string message = ErrorOf<DanceCatalog>(c.text);
        EXPECT_NE(message.find(c.fault), std::string::npos) << c.text << "\n -> " << message;
        // Both words stand in the broken texts, so finding either would mean that the message
        // quotes the file.
        EXPECT_EQ(message.find("Kiss"), std::string::npos) << message;
        EXPECT_EQ(message.find("999"), std::string::npos) << message;
    }
}

TEST_F(BrokenCatalogTest, AMissingFileNamesItself) {
    try {
        KitCatalog catalog("/nonexistent/kits.json");
        FAIL() << "loaded a file that is not there";
    } catch (const DataFileError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/kits.json"), std::string::npos);
    }
}

TEST_F(BrokenCatalogTest, InconsistentContentNamesTheElement) {
    // Left open on purpose: the colours and the kit are closed by each case, which adds its own
    // shorts value.
    const std::string kit =
        R"({"id": 1, "key": "Spain", "price": 50, "pattern": "plain", "colours": )"
        R"({"primary": "#C60B1E", "secondary": "#FFC400", "accent": "#FFC400", )";
    struct Case {
        std::string text;
        std::string where;
    };
    // In order: a colour that is not in the # form, an order list without the one kit, an order
    // list naming an unknown kit, a kit lacking most of its fields, and a file without the kits
    // list.
    const std::vector<Case> cases = {
        {R"({"kits": [)" + kit + R"("shorts": "navy"}}], "slotMachineOrder": ["Spain"]})",
         "kits[0].colours.shorts"},
        {R"({"kits": [)" + kit + R"("shorts": "#0E2240"}}], "slotMachineOrder": []})",
         "slotMachineOrder"},
        {R"({"kits": [)" + kit + R"("shorts": "#0E2240"}}], "slotMachineOrder": ["Italia"]})",
         "slotMachineOrder[0]"},
        {R"({"kits": [{"id": 2, "key": "Spain"}], "slotMachineOrder": []})", "kits[0]"},
        {R"({"kit": []})", "\"kits\""},
    };
    for (const Case& c : cases) {
        const std::string message = ErrorOf<KitCatalog>(c.text);
        EXPECT_NE(message.find(c.where), std::string::npos) << c.text << "\n -> " << message;
    }
    // The keys differ and only the id repeats; the second entry is the one named.
    const std::string twice = ErrorOf<DanceCatalog>(
        R"({"dances": [{"id": 1, "key": "Kiss", "price": 0}, {"id": 1, "key": "Hype", "price": 0}]})");
    EXPECT_NE(twice.find("dances[1]"), std::string::npos) << twice;
}

TEST(JsonDataFileTest, LineAndColumnOfAnOffset) {
    struct Case {
        std::size_t offset;
        int line;
        int column;
    };
    const std::string text = "ab\ncd\n\nef";
    for (const Case c : {Case{0, 1, 1}, Case{2, 1, 3}, Case{3, 2, 1}, Case{6, 3, 1}, Case{8, 4, 2},
                         Case{99, 4, 3}}) {
        EXPECT_EQ(profile::JsonDataFile::LineAndColumn(text, c.offset),
                  std::make_pair(c.line, c.column))
            << c.offset;
    }
}

}  // namespace
