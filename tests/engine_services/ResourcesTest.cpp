/*
 * Checks how Resources turns a path into a text or a sprite, from files in the data folder or from
 * registered pictures and drawing functions. Resources is static state, so the fixture resets it
 * before and after each test and points it at a folder of its own. The sprite tests register a
 * source first, then load by path and look at the size, the name and how often drawing took place.
 * The last test leaves the fixture out, because it checks how the data folder itself is found.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "TempDir.hpp"
#include "engine/Resources.hpp"

namespace {

using engine::Resources;
using engine::Sprite;

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << text;
}

// Makes a picture of one colour whose side tells the tests which source drew it.
Sprite Square(int size, std::uint32_t colour) {
    return Sprite{"", size, size,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(size * size), colour)};
}

class ResourcesTest : public ::testing::Test {
  protected:
    ResourcesTest() {
        Resources::Reset();
        // The data folder sits one level below the temporary one, which leaves room for a file
        // just outside it.
        std::filesystem::create_directories(root.path() / "data");
        Resources::SetDataDir(root.path() / "data");
    }
    ~ResourcesTest() override { Resources::Reset(); }

    TempDir root;
};

TEST_F(ResourcesTest, TextsAreFoundByPathWithoutTheirExtension) {
    const auto data = root.path() / "data";
    WriteFile(data / "XMLTranslations/English.xml", "<entries/>");
    WriteFile(data / "Texts/names.txt", "from the text file");
    WriteFile(data / "Texts/names.json", "from the json file");
    WriteFile(data / "Texts/plain", "no extension at all");
    // A folder whose name matches up to the extension must not be taken for a text.
    std::filesystem::create_directories(data / "Texts/folder.d");

    EXPECT_EQ(Resources::LoadText("XMLTranslations/English"), "<entries/>");
    EXPECT_EQ(Resources::LoadText("XMLTranslations/English.xml"), "<entries/>");
    // Several files of one name: the first by name, every time.
    EXPECT_EQ(Resources::LoadText("Texts/names"), "from the json file");
    EXPECT_EQ(Resources::LoadText("Texts/plain"), "no extension at all");
    EXPECT_EQ(Resources::LoadText("Texts/folder"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("XMLTranslations/Klingon"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Nowhere/English"), std::nullopt);
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheDataFolderNameNothing) {
    // This file really exists, so a path that got out would return its text and not just miss.
    WriteFile(root.path() / "secret.txt", "outside the data folder");
    WriteFile(root.path() / "data/inside/file.txt", "inside");
    // Some of these, such as "./inside/file" and "inside/..", would stay within the data folder.
    // They are refused all the same, because the rule looks at the form of the path and not at
    // where it ends up.
    const std::string paths[] = {
        "",
        "/etc/passwd",
        "../secret",
        "../secret.txt",
        "inside/../../secret",
        "inside/..",
        "./inside/file",
        "inside//file",
        "inside/",
        "inside\\file",
        (root.path() / "secret.txt").string(),
    };
    for (const std::string& path : paths) {
        EXPECT_FALSE(Resources::IsValidPath(path)) << path;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_EQ(Resources::LoadSprite(path), nullptr) << path;
    }
    // The length of 12 takes in the NUL and the two letters after it, which a plain C string would
    // drop.
    EXPECT_FALSE(Resources::IsValidPath(std::string_view{"inside/fi\0le", 12}));
    EXPECT_TRUE(Resources::IsValidPath("inside/file"));
    // Two dots that merely begin a file name are not a step up to the parent folder.
    EXPECT_TRUE(Resources::IsValidPath("inside/..file"));
    EXPECT_EQ(Resources::LoadText("inside/file"), "inside");
}

TEST_F(ResourcesTest, RegisteredPicturesAreDrawnOnceOnFirstUse) {
    int drawn = 0;
    Resources::RegisterSpriteDrawer("Avatars/Login_Avatar_KDV_1", [&drawn] {
        ++drawn;
        return Square(4, 0xFF0000FF);
    });
    Resources::RegisterSprite("Icons/star", std::make_shared<const Sprite>(Square(2, 0xFF00FFFF)));
    // Registering a drawer must not run it.
    EXPECT_EQ(drawn, 0);

    const auto avatar = Resources::LoadSprite("Avatars/Login_Avatar_KDV_1");
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->name, "Avatars/Login_Avatar_KDV_1");
    EXPECT_EQ(avatar->width, 4);
    EXPECT_EQ(avatar->At(3, 3), 0xFF0000FFu);
    // The same pointer comes back, so the second load reuses the first picture and the count stays
    // at 1.
    EXPECT_EQ(Resources::LoadSprite("Avatars/Login_Avatar_KDV_1"), avatar);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(Resources::LoadSprite("Icons/star")->width, 2);
    EXPECT_EQ(Resources::LoadSprite("Avatars/Login_Avatar_KDV_2"), nullptr);
}

TEST_F(ResourcesTest, FamiliesDrawTheirMembersFromThePathsTail) {
    Resources::RegisterSpriteFamily(
        "PlayersGame/", [](std::string_view rest) -> std::optional<Sprite> {
            // For "PlayersGame/7" the rest is "7". Text that is not a number gives 0 here, which
            // the range check turns away.
            const int face = std::atoi(std::string{rest}.c_str());
            if (face < 1 || face > 13) {
                return std::nullopt;
            }
            return Square(face, 0xFF000000u | static_cast<std::uint32_t>(face));
        });
    // "PlayersGame/Big1" begins with both prefixes. The first family would read "Big1" as 0 and
    // return nothing, so a width of 64 shows that the longer prefix answered.
    Resources::RegisterSpriteFamily("PlayersGame/Big", [](std::string_view) {
        return std::optional<Sprite>{Square(64, 0xFFFFFFFF)};
    });

    const auto face = Resources::LoadSprite("PlayersGame/7");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->width, 7);
    EXPECT_EQ(face->name, "PlayersGame/7");
    EXPECT_EQ(Resources::LoadSprite("PlayersGame/14"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("PlayersGame/Big1")->width, 64);
    // The prefix ends in a slash, so "PlayersGames/7" does not match it.
    EXPECT_EQ(Resources::LoadSprite("PlayersGames/7"), nullptr);
}

TEST_F(ResourcesTest, ADeferredPictureIsPaintedOnceForAllItsCopies) {
    int painted = 0;
    Resources::RegisterSpriteFamily("PlayersGame/", [&painted](std::string_view rest) {
        // The size is given up front, so the width can be read while the painting is still to
        // come.
        return std::optional<Sprite>{Sprite::Deferred(std::string{rest}, 2, 2, [&painted] {
            ++painted;
            return Square(2, 0xFF0000FFU);
        })};
    });
    const auto face = Resources::LoadSprite("PlayersGame/3");
    ASSERT_NE(face, nullptr);
    // The family named the sprite "3", but what is loaded carries the full path.
    EXPECT_EQ(face->name, "PlayersGame/3");
    EXPECT_EQ(face->width, 2);
    EXPECT_EQ(painted, 0);
    // Copied before anything is painted. Reading a pixel of the copy then has to paint the
    // original too, with one call for both.
    const Sprite copy = *face;
    EXPECT_EQ(copy.At(1, 1), 0xFF0000FFU);
    EXPECT_EQ(face->Pixels(), copy.Pixels());
    EXPECT_TRUE(face->IsPainted());
    EXPECT_EQ(painted, 1);
}

TEST_F(ResourcesTest, PictureFilesAreReadWhenADecoderIsSet) {
    WriteFile(root.path() / "data/Pictures/ball.pic", "3");
    // The file is there but nothing can decode it yet. This miss must not be remembered, since the
    // same path has to load once a decoder is set.
    EXPECT_EQ(Resources::LoadSprite("Pictures/ball"), nullptr);
    Resources::SetPictureDecoder([](const std::filesystem::path& file) -> std::optional<Sprite> {
        std::ifstream in{file};
        int size = 0;
        if (!(in >> size)) {
            return std::nullopt;
        }
        return Square(size, 0xFFFFFFFF);
    });
    const auto ball = Resources::LoadSprite("Pictures/ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->width, 3);
    EXPECT_EQ(ball->name, "Pictures/ball");
    EXPECT_EQ(Resources::LoadSprite("Pictures/missing"), nullptr);
}

// The installed data folder, beside the executable's folder, wins over the source tree's,
// which serves the builds run from the build tree.
TEST(ResourcesLookupTest, TheInstalledDataFolderComesBeforeTheSourceTree) {
    Resources::Reset();
    const std::filesystem::path source{TOVENYX_SOURCE_DATA_DIR};
    // The expected answer depends on whether the source tree is still where it was at build time.
    const auto expectedFromSource = std::filesystem::is_directory(source)
                                        ? std::optional<std::filesystem::path>{source}
                                        : std::nullopt;
    EXPECT_EQ(Resources::FindDataDir(), expectedFromSource);
    EXPECT_EQ(Resources::dataDir(), expectedFromSource.value_or(std::filesystem::path{}));

    // Goes up twice from the running program, past its own folder, to the folder the installed
    // data path is relative to.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const auto installed = prefix / TOVENYX_INSTALL_DATA_DIR;
    // Stops before anything is made, because the clean-up below would otherwise delete a real
    // installation.
    ASSERT_FALSE(std::filesystem::exists(installed)) << "an installed data folder is in the way";
    // Only the folders this test makes are removed afterwards.
    auto made = installed;
    // Climbs to the topmost folder that is missing. If the target is /p/a/b/c and just /p exists,
    // made ends as /p/a, and removing that leaves /p as it was.
    while (!std::filesystem::exists(made.parent_path())) {
        made = made.parent_path();
    }
    std::filesystem::create_directories(installed);
    WriteFile(installed / "XMLTranslations/English.xml", "installed");
    // EXPECT and not ASSERT, so a failure here still reaches the removal below.
    EXPECT_EQ(Resources::FindDataDir(), installed);
    // dataDir has already answered for the source tree, so the state is cleared to make the lookup
    // start again.
    Resources::Reset();
    EXPECT_EQ(Resources::LoadText("XMLTranslations/English"), "installed");
    std::filesystem::remove_all(made);

    // A folder set by hand is taken as given even if it does not exist; loading from it just finds
    // nothing.
    Resources::SetDataDir("/nonexistent/tovenyx-data");
    EXPECT_EQ(Resources::dataDir(), "/nonexistent/tovenyx-data");
    EXPECT_EQ(Resources::LoadText("XMLTranslations/English"), std::nullopt);
    Resources::Reset();
}

}  // namespace
