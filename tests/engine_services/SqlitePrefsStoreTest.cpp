/*
 * Checks the SQLite store against real files: values survive reopening, files it cannot use are
 * refused and left unchanged, and acknowledged writes survive a killed process. The refusal tests
 * are tables of cases, each of which builds a bad file, tries to open it and compares the error
 * text and the bytes. The kill test forks a writer that reports each finished write on a pipe. The
 * parent kills it, reopens the profile and compares the store with its own record of what was
 * reported, carrying that record from round to round.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "TempDir.hpp"
#include "engine/Profile.hpp"
#include "engine/ProfileError.hpp"
#include "engine/SqlitePrefsStore.hpp"

namespace {

using engine::ProfileError;
using engine::SqlitePrefsStore;
using ::testing::HasSubstr;

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream{file, std::ios::binary | std::ios::trunc} << bytes;
}

// SQLite creates the file if it is missing. The function returns void because ASSERT_EQ can leave
// only a void function, and it does not end the calling test.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store of ours with enough keys to span several pages of the file.
void MakeFullStore(const std::filesystem::path& file) {
    // The store is a local, so it is closed on return and callers may then rewrite the file's
    // bytes.
    SqlitePrefsStore store{file};
    for (int i = 0; i < 300; ++i) {
        store.WriteInt("key" + std::to_string(i), i);
        store.WriteText("text" + std::to_string(i), std::string(40, 'a' + i % 26));
    }
}

TEST(SqlitePrefsStoreTest, ReopeningFindsEveryValueWritten) {
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    const std::string longText(100000, 'x');
    {
        SqlitePrefsStore store{file};
        store.WriteInt("cash", 50);
        store.WriteInt("cash", 40);
        store.WriteText("user_name", "Zoë");
        store.WriteText("long", longText);
    }
    SqlitePrefsStore store{file};
    EXPECT_EQ(store.ReadInt("cash"), 40);
    EXPECT_EQ(store.ReadText("user_name"), "Zoë");
    EXPECT_EQ(store.ReadText("long"), longText);
    EXPECT_EQ(store.ReadInt("user_name"), std::nullopt);
}

// One row of a refusal table: make puts the unusable file at the given path, and reason is a piece
// of text the error must contain.
struct RefusedFile {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
};

TEST(SqlitePrefsStoreTest, RefusesFilesItCannotUseAndLeavesThemAsTheyWere) {
    const RefusedFile cases[] = {
        {"an empty file", [](const auto& f) { WriteBytes(f, ""); }, "the file is empty"},
        {"a folder", [](const auto& f) { std::filesystem::create_directory(f); },
         "it is not a file"},
        {"a text file", [](const auto& f) { WriteBytes(f, "user_name=Zoë\ncash=50\n"); },
         "not an SQLite database"},
        {"another program's database",
         [](const auto& f) { RunSql(f, "CREATE TABLE t(x); INSERT INTO t VALUES(1);"); },
         "another program"},
        {"a store of a newer game",
         [](const auto& f) {
             MakeFullStore(f);
             // user_version is a number SQLite keeps in the file header for the application's own
             // use.
             RunSql(f, "PRAGMA user_version=2");
         },
         "newer version of Tovenyx"},
        {"a store with damaged pages",
         [](const auto& f) {
             MakeFullStore(f);
             std::string bytes = ReadBytes(f);
             // The file must be longer than 16384 bytes, so that the damage below falls inside it
             // and does not extend it.
             ASSERT_GT(bytes.size(), 4 * 4096u);
             // Overwrites one byte in seven from 4096 up to 12288. The start of the file is left
             // alone, so its header still says SQLite and the damage has to be found further in.
             // The values come from the position, so the damage follows the same pattern in each
             // run.
             for (std::size_t i = 4096; i < 3 * 4096; i += 7) {
                 bytes[i] = static_cast<char>(i * 31);
             }
             WriteBytes(f, bytes);
         },
         ""},
        {"a cut-off store",
         [](const auto& f) {
             MakeFullStore(f);
             const std::string bytes = ReadBytes(f);
             WriteBytes(f, bytes.substr(0, bytes.size() / 2));
         },
         ""},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.what);
        TempDir dir;
        const auto file = dir.path() / "prefs.sqlite";
        refused.make(file);
        // Taken after make and before the opening, so the comparison below shows just what the
        // refused opening did.
        const std::string before = ReadBytes(file);
        try {
            SqlitePrefsStore store{file};
            ADD_FAILURE() << "opened " << refused.what;
        } catch (const ProfileError& error) {
            EXPECT_THAT(error.what(), HasSubstr(file.string()));
            EXPECT_THAT(error.what(), HasSubstr(refused.reason));
        }
        EXPECT_EQ(ReadBytes(file), before);
        // SQLite puts these two files beside a database in write-ahead mode, and a refused opening
        // must not leave them behind.
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm"));
    }
}

TEST(SqlitePrefsStoreTest, RefusesWhatOnlyAWholeCheckOrALookAroundFinds) {
    const RefusedFile cases[] = {
        // One bit turns "casi" into "cash": the keys are out of order, two values share a key.
        {"a key flipped into its neighbour",
         [](const auto& f) {
             {
                 // The inner block closes the store before its file is read and changed as plain
                 // bytes.
                 SqlitePrefsStore store{f};
                 store.WriteInt("cash", 5);
                 store.WriteInt("casi", 7);
             }
             std::string bytes = ReadBytes(f);
             const std::size_t at = bytes.rfind("casi");
             ASSERT_NE(at, std::string::npos);
             // The fourth letter is "i", 0x69, and flipping its lowest bit gives 0x68, which is
             // "h".
             bytes[at + 3] = static_cast<char>(bytes[at + 3] ^ 0x01);
             WriteBytes(f, bytes);
         },
         "the file is damaged"},
        // The saved game's drive is not mounted: the link points nowhere.
        {"a link to a missing file",
         [](const auto& f) {
             std::filesystem::create_symlink("/nonexistent/drive/prefs.sqlite", f);
         },
         "it is a link to /nonexistent/drive/prefs.sqlite, which is not there"},
        // Another database's write-ahead log left beside ours.
        {"a foreign log beside the store",
         [](const auto& f) {
             MakeFullStore(f);
             const auto other = f.parent_path() / "other.sqlite";
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
             // With automatic checkpoints off, the new rows stay in the log and are not moved into
             // the database file.
             sqlite3_exec(db,
                          "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                          "CREATE TABLE t(x); INSERT INTO t VALUES(1);",
                          nullptr, nullptr, nullptr);
             // Copied while the database is still open, because closing its last connection would
             // normally fold the log in and delete it.
             std::filesystem::copy_file(other.string() + "-wal", f.string() + "-wal");
             sqlite3_close(db);
         },
         "prefs.sqlite-wal beside it is the log of another database"},
    };
    // Unlike the test above, this loop does not check that no -wal file is left, since the last
    // case puts one there itself.
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.what);
        TempDir dir;
        const auto file = dir.path() / "prefs.sqlite";
        refused.make(file);
        const bool isLink = std::filesystem::is_symlink(file);
        // The link leads nowhere, so there are no bytes to read or to compare later.
        const std::string before = isLink ? "" : ReadBytes(file);
        try {
            SqlitePrefsStore store{file};
            ADD_FAILURE() << "opened " << refused.what;
        } catch (const ProfileError& error) {
            EXPECT_THAT(error.what(), HasSubstr(refused.reason));
        }
        // Opening through the link must neither remove it nor put a new database in its place.
        EXPECT_EQ(std::filesystem::is_symlink(file), isLink);
        if (!isLink) {
            EXPECT_EQ(ReadBytes(file), before);
        }
    }
}

// The child writes numbered values in a loop and reports each write on the pipe once the store
// has returned from it; the parent kills it at a random moment. Write i puts i under "k" + i%7
// when i is even and a text naming i under "t" + i%5 when it is odd.
std::string KeyOf(int i) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string.
    std::string key(1, i % 2 == 0 ? 'k' : 't');
    // Write 8 goes to "k1" and write 9 to "t4". With just seven number keys and five text keys,
    // most writes replace an older value.
    key += std::to_string(i % 2 == 0 ? i % 7 : i % 5);
    return key;
}

// The number in the text tells which write left it. The dots grow by 37 for each step of i and
// wrap at 6000: write 161 has 5957 of them, write 163 has 31.
std::string TextOf(int i) {
    // Some texts are long enough to need pages of their own.
    return "value " + std::to_string(i) + std::string(static_cast<std::size_t>(i * 37 % 6000), '.');
}

// Runs in the forked child and leaves only through _exit or a kill, so the child never returns
// into the test framework. Numbering starts at first, so the writes of different rounds never
// share a number.
[[noreturn]] void RunWriter(const std::filesystem::path& dir, int first, int out) {
    try {
        const engine::Profile profile{dir};
        const auto store = profile.OpenPrefsStore();
        const std::string ready = "ready\n";
        if (write(out, ready.data(), ready.size()) < 0) {
            _exit(3);
        }
        for (int i = first;; ++i) {
            if (i % 2 == 0) {
                store->WriteInt(KeyOf(i), i);
            } else {
                store->WriteText(KeyOf(i), TextOf(i));
            }
            // Sent after the store has returned. Reporting earlier would make the parent expect a
            // write that may never have been made.
            const std::string ack = std::to_string(i) + "\n";
            if (write(out, ack.data(), ack.size()) < 0) {
                _exit(3);
            }
        }
    } catch (...) {
        _exit(2);
    }
}

// What the child reported. A lastAck of -1 means no write was reported, and it is below any
// starting number.
struct Round {
    bool ready = false;
    int lastAck = -1;
};

// Reads the child's reports until the deadline (measured from "ready"), kills it, then reads
// what it had already reported before it died.
Round KillAtRandom(pid_t child, int in, std::chrono::microseconds delay) {
    Round round;
    std::string pending;
    // A read can end in the middle of a line, so the unfinished rest waits in pending. If "12\n1"
    // arrives and then "3\n", the reports are 12 and 13.
    auto consume = [&](const char* data, std::size_t size) {
        pending.append(data, size);
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line == "ready") {
                round.ready = true;
            } else {
                round.lastAck = std::stoi(line);
            }
        }
    };
    char buffer[4096];
    // Until the child says it is ready, it has 20 seconds to open the store.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool armed = false;
    while (true) {
        // armed makes sure the deadline is moved just once; otherwise each pass would push it
        // further away.
        if (round.ready && !armed) {
            deadline = std::chrono::steady_clock::now() + delay;
            armed = true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() < 0) {
            break;
        }
        pollfd wait{in, POLLIN, 0};
        // left is cut down to whole milliseconds, so 0.6 ms counts as 0. The added 1 lets poll
        // sleep then instead of spinning. A timeout or an interrupted call goes round again to
        // look at the clock.
        if (poll(&wait, 1, static_cast<int>(left.count()) + 1) <= 0) {
            continue;
        }
        const ssize_t n = read(in, buffer, sizeof buffer);
        // The end of the pipe means the child has already ended by itself.
        if (n <= 0) {
            break;
        }
        consume(buffer, static_cast<std::size_t>(n));
    }
    // SIGKILL cannot be caught, so the child gets no chance to close the store or finish a write.
    kill(child, SIGKILL);
    int status = 0;
    // The child must be gone before the caller opens the same profile, which one process at a time
    // can hold.
    waitpid(child, &status, 0);
    // Reports already in the pipe outlive the child. The loop ends because no process holds the
    // write end any more.
    for (ssize_t n; (n = read(in, buffer, sizeof buffer)) > 0;) {
        consume(buffer, static_cast<std::size_t>(n));
    }
    return round;
}

TEST(SqlitePrefsStoreKillTest, EveryAcknowledgedWriteSurvivesAKill) {
    TempDir dir;
    std::mt19937 random{std::random_device{}()};
    std::map<std::string, int> ints;
    std::map<std::string, std::string> texts;
    // The number of the first write of the coming round.
    int next = 0;
    int roundsWithWrites = 0;
    // At least 50 kills in the middle of writing, plus those that fall while the store opens.
    for (int roundNumber = 0; roundsWithWrites < 50; ++roundNumber) {
        ASSERT_LT(roundNumber, 200) << "the child hardly ever got to write";
        SCOPED_TRACE("round " + std::to_string(roundNumber));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            RunWriter(dir.path(), next, pipeEnds[1]);
        }
        // Without this the parent would hold a write end itself, and its reads would never reach
        // the end of the pipe.
        close(pipeEnds[1]);
        // Now and then the kill falls while the child is still opening (or creating) the store.
        const auto delay = std::chrono::microseconds(
            random() % 8 == 0 ? 0 : std::uniform_int_distribution<int>{500, 30000}(random));
        const Round round = KillAtRandom(child, pipeEnds[0], delay);
        close(pipeEnds[0]);
        // Repeats the reported writes in order, so the maps hold the newest value for each key.
        for (int i = next; i <= round.lastAck; ++i) {
            if (i % 2 == 0) {
                ints[KeyOf(i)] = i;
            } else {
                texts[KeyOf(i)] = TextOf(i);
            }
        }
        roundsWithWrites += round.lastAck >= next ? 1 : 0;
        // The write after the last report may have been committed before the kill, or not.
        const int inFlight = std::max(next, round.lastAck + 1);

        const engine::Profile profile{dir.path()};
        const auto store = profile.OpenPrefsStore();
        for (const auto& [key, value] : ints) {
            const auto stored = store->ReadInt(key);
            ASSERT_TRUE(stored.has_value()) << key;
            if (*stored != value) {
                // A different value is accepted only if it is the write that was under way. If the
                // last report was 7, write 8 may have reached "k1", so "k1" may hold 8 or its
                // older value.
                EXPECT_TRUE(inFlight % 2 == 0 && KeyOf(inFlight) == key && *stored == inFlight)
                    << key << " holds " << *stored << " instead of " << value;
                // The write did land, so the record takes it over and later rounds expect it.
                ints[key] = *stored;
            }
        }
        for (const auto& [key, value] : texts) {
            const auto stored = store->ReadText(key);
            ASSERT_TRUE(stored.has_value()) << key;
            if (*stored != value) {
                EXPECT_TRUE(inFlight % 2 == 1 && KeyOf(inFlight) == key &&
                            *stored == TextOf(inFlight))
                    << key << " lost its value";
                texts[key] = *stored;
            }
        }
        // The write under way may have been the first for its key, which the loops above do not
        // visit. Finding nothing is fine, but a value found must be the right one.
        if (inFlight % 2 == 0 && !ints.contains(KeyOf(inFlight))) {
            if (const auto stored = store->ReadInt(KeyOf(inFlight))) {
                EXPECT_EQ(*stored, inFlight);
                ints[KeyOf(inFlight)] = *stored;
            }
        } else if (inFlight % 2 == 1 && !texts.contains(KeyOf(inFlight))) {
            if (const auto stored = store->ReadText(KeyOf(inFlight))) {
                EXPECT_EQ(*stored, TextOf(inFlight));
                texts[KeyOf(inFlight)] = *stored;
            }
        }
        // Skips the number of the write under way whether it landed or not, so that a later value
        // can never be mistaken for it.
        next = inFlight + 1;
    }
}

}  // namespace
