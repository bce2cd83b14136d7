#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/MemoryPrefsStore.hpp"
#include "engine/PrefsStore.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preferences in one SQLite file: the player's saved game. Every write is committed, and
// flushed through the write-ahead log, before it returns, so a crash or a kill loses nothing
// that was written. Reads are served from a copy in memory loaded when the store opens; the
// file is only ever changed by this store, which the profile lock keeps to one process.
//
// A file that is not ours, is from a newer game, or is damaged is refused with a ProfileError
// and left exactly as it was: it is examined by reading its header and through a read-only
// connection before anything may write to it.
class SqlitePrefsStore final : public PrefsStore {
  public:
    // "TVNX" in the file header, so that another program's database is never mistaken for ours.
    static constexpr std::uint32_t kApplicationId = 0x54564E58;
    // The layout of the tables; a file with a higher number was written by a newer game.
    static constexpr std::uint32_t kFormatVersion = 1;

    // Opens the store in file, creating it when there is no file. Throws ProfileError.
    explicit SqlitePrefsStore(std::filesystem::path file);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    std::optional<std::int32_t> ReadInt(const std::string& key) const override;
    std::optional<std::string> ReadText(const std::string& key) const override;
    // Both throw ProfileError when the disk refuses the write: the game must not go on as if
    // the player's progress were saved.
    void WriteInt(const std::string& key, std::int32_t value) override;
    void WriteText(const std::string& key, const std::string& value) override;

    const std::filesystem::path& file() const { return file_; }

  private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    void Create() const;
    void CheckHeader() const;
    void CheckAndLoad();
    void RequireTables(sqlite3* db) const;
    void OpenForWriting();
    Database Open(int flags) const;
    Statement Prepare(sqlite3* db, const char* sql) const;
    void Execute(sqlite3* db, const char* sql) const;
    void Commit(sqlite3_stmt* statement, const std::string& key) const;
    [[noreturn]] void Refuse(const std::string& reason) const;

    std::filesystem::path file_;
    Database db_;
    Statement writeInt_;
    Statement writeText_;
    // Everything the file holds, for the reads.
    MemoryPrefsStore cache_;
};

}  // namespace engine
