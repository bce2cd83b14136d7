/*
 * Checks that a profile folder keeps its device identifier and preferences, and that one running
 * game at a time can hold it. The tests open profiles on temporary folders, some directly and some
 * through an Engine built on the profile's store. Profile::Current is shared by the process, so
 * the test of running without a profile needs none to be open. The test of two games forks a child
 * and steers it with two pipes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "TempDir.hpp"
#include "engine/Application.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/Profile.hpp"
#include "engine/ProfileError.hpp"

namespace {

using engine::Profile;
using engine::ProfileError;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

TEST(ProfileTest, DeviceIdAndPreferencesStayWithTheProfileAcrossEngines) {
    TempDir dir;
    std::string firstId;
    {
        const Profile profile{dir.path() / "profile"};
        // Declared after the profile, so the engine is destroyed first and the profile is still
        // there while its store closes.
        engine::Engine engine{profile.OpenPrefsStore()};
        firstId = engine::Application::deviceUniqueIdentifier();
        engine::Prefs::SetString("user_name", "Zoë");
        engine::Prefs::SetInt("cash", 50);
    }
    {
        const Profile profile{dir.path() / "profile"};
        engine::Engine engine{profile.OpenPrefsStore()};
        // The first profile and engine are gone by now, so a matching identifier must have come
        // from the folder.
        EXPECT_EQ(engine::Application::deviceUniqueIdentifier(), firstId);
        EXPECT_EQ(engine::Prefs::GetString("user_name"), "Zoë");
        EXPECT_EQ(engine::Prefs::GetInt("cash"), 50);
    }
    EXPECT_THAT(firstId, MatchesRegex("[0-9a-f]{32}"));
    const Profile other{dir.path() / "other"};
    EXPECT_NE(other.deviceId(), firstId);
    EXPECT_THAT(other.deviceId(), MatchesRegex("[0-9a-f]{32}"));
}

TEST(ProfileTest, ADamagedDeviceIdIsReplaced) {
    TempDir dir;
    std::ofstream{dir.path() / "device-id"} << "not an identifier\n";
    const Profile profile{dir.path()};
    EXPECT_THAT(profile.deviceId(), MatchesRegex("[0-9a-f]{32}"));
    const std::string kept = profile.deviceId();
    // The replacement has to reach the file too, or the next start would come up with yet another
    // identifier.
    std::ifstream in{dir.path() / "device-id"};
    std::string stored;
    std::getline(in, stored);
    EXPECT_EQ(stored, kept);
}

TEST(ProfileTest, WithoutAProfileTheDeviceIdLastsForTheProcess) {
    EXPECT_EQ(Profile::Current(), nullptr);
    const std::string id = engine::Application::deviceUniqueIdentifier();
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(engine::Application::deviceUniqueIdentifier(), id);
}

TEST(ProfileTest, ASecondGameOnTheSameProfileIsRefused) {
    TempDir dir;
    // The child writes to ready once it holds the profile, and waits on release until the parent
    // lets it go.
    int ready[2];
    int release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // If the child kept its copy of this write end, its read below would never see the end of
        // the pipe.
        close(release[1]);
        try {
            const Profile profile{dir.path()};
            const char ok = 'R';
            char ignored;
            // The parent sends no byte: closing its end makes this read return 0, which counts as
            // success.
            if (write(ready[1], &ok, 1) == 1 && read(release[0], &ignored, 1) >= 0) {
                // _exit runs no destructors, so the profile is not closed in an orderly way and
                // has to become free through the end of the process alone.
                _exit(0);
            }
        } catch (...) {
        }
        _exit(1);
    }
    // With this copy closed, a child that dies early makes the read below return 0 instead of
    // blocking forever.
    close(ready[1]);
    close(release[0]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);

    try {
        const Profile second{dir.path()};
        ADD_FAILURE() << "a second game opened the profile";
    } catch (const ProfileError& error) {
        EXPECT_EQ(std::string{error.what()},
                  "Another Tovenyx is already running on the profile in " + dir.path().string());
    }

    close(release[1]);
    int status = 0;
    // Waiting here makes sure the child has ended before the profile is opened again.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(ready[0]);
    // Once the first game is gone, the profile is free again.
    const Profile profile{dir.path()};
    EXPECT_EQ(Profile::Current(), &profile);
    // Within one process too, a second opening is refused.
    EXPECT_THROW(Profile{dir.path()}, ProfileError);
    // Even once the lock file was deleted under the running game.
    std::filesystem::remove(dir.path() / "tovenyx.lock");
    // A new file made at that path would be a different file with no lock on it, so locking
    // whatever lies there is not enough to refuse this.
    EXPECT_THROW(Profile{dir.path()}, ProfileError);
}

TEST(ProfileTest, OnlyAFolderItMakesIsClosedToOthers) {
    TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir.path() / "shared");
    // Set explicitly because the umask may have taken bits away when the folder was created.
    fs::permissions(dir.path() / "shared", fs::perms::all, fs::perm_options::replace);
    {
        const Profile given{dir.path() / "shared"};
        const Profile made{dir.path() / "made"};
    }
    // The folder that was already there keeps 0777, while the one the profile made gets 0700.
    EXPECT_EQ(fs::status(dir.path() / "shared").permissions(), fs::perms::all);
    EXPECT_EQ(fs::status(dir.path() / "made").permissions(), fs::perms::owner_all);
}

TEST(ProfileTest, AFolderThatCannotBeMadeIsReported) {
    TempDir dir;
    std::ofstream{dir.path() / "taken"} << "a file, not a folder";
    try {
        const Profile profile{dir.path() / "taken"};
        ADD_FAILURE() << "a file was used as the profile folder";
    } catch (const ProfileError& error) {
        EXPECT_THAT(error.what(), HasSubstr((dir.path() / "taken").string()));
    }
}

}  // namespace
