#include "engine/SqlitePrefsStore.hpp"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/DurableFile.hpp"
#include "engine/ProfileError.hpp"

namespace engine {

namespace {

constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kUserVersionOffset = 60;
constexpr std::size_t kApplicationIdOffset = 68;

constexpr const char* kSchema =
    "CREATE TABLE ints(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) STRICT, WITHOUT "
    "ROWID;"
    "CREATE TABLE texts(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) STRICT, WITHOUT "
    "ROWID;";

std::uint32_t BigEndianAt(const std::array<char, kHeaderSize>& header, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(header[offset + i]);
    }
    return value;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(bytes != nullptr ? bytes : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace

void SqlitePrefsStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqlitePrefsStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    const bool exists = std::filesystem::exists(file_, error);
    if (error) {
        Refuse(error.message());
    }
    // A link to nothing is most likely a saved game on a drive that is not there now: making a
    // fresh store in its place would lose it.
    if (!exists && std::filesystem::is_symlink(file_, error)) {
        Refuse("it is a link to " + std::filesystem::read_symlink(file_, error).string() +
               ", which is not there");
    }
    if (!exists) {
        Create();
    }
    CheckHeader();
    CheckAndLoad();
    OpenForWriting();
}

SqlitePrefsStore::~SqlitePrefsStore() = default;

void SqlitePrefsStore::Refuse(const std::string& reason) const {
    throw ProfileError("Cannot open the profile store " + file_.string() + ": " + reason);
}

SqlitePrefsStore::Database SqlitePrefsStore::Open(int flags) const {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file_.c_str(), &raw, flags, nullptr);
    Database db{raw};
    if (rc != SQLITE_OK) {
        Refuse(raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    }
    sqlite3_extended_result_codes(raw, 1);
    return db;
}

SqlitePrefsStore::Statement SqlitePrefsStore::Prepare(sqlite3* db, const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        Refuse(sqlite3_errmsg(db));
    }
    return Statement{raw};
}

void SqlitePrefsStore::Execute(sqlite3* db, const char* sql) const {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string reason = message != nullptr ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        Refuse(reason);
    }
}

// A new store is made complete beside its place and then renamed into it, so that the file
// under the store's name is always either absent or a whole, valid store.
void SqlitePrefsStore::Create() const {
    const std::filesystem::path fresh = WithSuffix(file_, ".new");
    // Leftovers of an earlier attempt, or the side files of a store that was deleted by hand:
    // a stale log beside a new file would be replayed into it.
    for (const char* suffix :
         {".new", ".new-journal", ".new-wal", ".new-shm", "-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        std::filesystem::remove(WithSuffix(file_, suffix), ignored);
    }
    {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(fresh.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        Database db{raw};
        if (rc != SQLITE_OK) {
            Refuse(raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        }
        // The header values go straight into the main file (no write-ahead log yet), where
        // CheckHeader looks for them.
        Execute(raw, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;");
        const std::string setup = "BEGIN; PRAGMA application_id=" + std::to_string(kApplicationId) +
                                  "; PRAGMA user_version=" + std::to_string(kFormatVersion) + "; " +
                                  kSchema + " COMMIT; PRAGMA journal_mode=WAL;";
        Execute(raw, setup.c_str());
    }
    try {
        DurableFile::Replace(fresh, file_);
    } catch (const std::filesystem::filesystem_error& error) {
        Refuse(error.code().message());
    }
}

// Read with plain file reads: a file that is not ours is never handed to SQLite, which could
// otherwise replay or roll back a log of another program's database into it.
void SqlitePrefsStore::CheckHeader() const {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file_, error)) {
        Refuse(error ? error.message() : "it is not a file");
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        Refuse(std::strerror(errno));
    }
    std::array<char, kHeaderSize> header{};
    in.read(header.data(), header.size());
    const auto length = static_cast<std::size_t>(in.gcount());
    if (length == 0) {
        Refuse("the file is empty, it is not a Tovenyx profile store");
    }
    if (length < kHeaderSize ||
        std::string_view(header.data(), kSqliteMagic.size()) != kSqliteMagic) {
        Refuse("it is not a Tovenyx profile store (not an SQLite database)");
    }
    const std::uint32_t version = BigEndianAt(header, kUserVersionOffset);
    if (BigEndianAt(header, kApplicationIdOffset) != kApplicationId || version == 0) {
        Refuse("it is not a Tovenyx profile store (an SQLite database of another program)");
    }
    if (version > kFormatVersion) {
        Refuse("it was written by a newer version of Tovenyx (store format " +
               std::to_string(version) + ", this version reads up to " +
               std::to_string(kFormatVersion) + ")");
    }
}

// A read-only connection never writes to the main file, not even to checkpoint its log when it
// closes, so a damaged store is reported as it was found. The side files that such a
// connection has to create are removed again when the check fails.
void SqlitePrefsStore::CheckAndLoad() {
    std::vector<std::filesystem::path> createdSideFiles;
    for (const char* suffix : {"-wal", "-shm"}) {
        const auto side = WithSuffix(file_, suffix);
        std::error_code ignored;
        if (!std::filesystem::exists(side, ignored)) {
            createdSideFiles.push_back(side);
        }
    }
    try {
        const Database db = Open(SQLITE_OPEN_READONLY);
        // The whole check: the store is small, and the quick one misses keys out of order.
        const Statement check = Prepare(db.get(), "PRAGMA integrity_check");
        while (true) {
            const int rc = sqlite3_step(check.get());
            if (rc == SQLITE_DONE) {
                break;
            }
            if (rc != SQLITE_ROW) {
                Refuse(sqlite3_errmsg(db.get()));
            }
            if (const std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
                Refuse("the file is damaged (" + verdict + ")");
            }
        }
        RequireTables(db.get());
        const Statement ints = Prepare(db.get(), "SELECT key, value FROM ints");
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(ints.get())) == SQLITE_ROW) {
            const sqlite3_int64 value = sqlite3_column_int64(ints.get(), 1);
            if (value < INT32_MIN || value > INT32_MAX) {
                Refuse("the file is damaged (a number out of range)");
            }
            cache_.WriteInt(ColumnText(ints.get(), 0), static_cast<std::int32_t>(value));
        }
        if (rc != SQLITE_DONE) {
            Refuse(sqlite3_errmsg(db.get()));
        }
        const Statement texts = Prepare(db.get(), "SELECT key, value FROM texts");
        while ((rc = sqlite3_step(texts.get())) == SQLITE_ROW) {
            cache_.WriteText(ColumnText(texts.get(), 0), ColumnText(texts.get(), 1));
        }
        if (rc != SQLITE_DONE) {
            Refuse(sqlite3_errmsg(db.get()));
        }
    } catch (const ProfileError&) {
        for (const auto& side : createdSideFiles) {
            std::error_code ignored;
            std::filesystem::remove(side, ignored);
        }
        throw;
    }
}

// A store whose tables are gone has been overwritten from its log: one beside it that belongs to
// another database, or damage the checks cannot see.
void SqlitePrefsStore::RequireTables(sqlite3* db) const {
    const Statement tables =
        Prepare(db, "SELECT count(*) FROM sqlite_schema WHERE name IN ('ints', 'texts')");
    if (sqlite3_step(tables.get()) != SQLITE_ROW || sqlite3_column_int(tables.get(), 0) != 2) {
        Refuse("its tables are missing: the file is damaged, or " +
               WithSuffix(file_, "-wal").string() + " beside it is the log of another database");
    }
}

void SqlitePrefsStore::OpenForWriting() {
    db_ = Open(SQLITE_OPEN_READWRITE);
    // FULL flushes the log at every commit: an acknowledged write survives a power cut, not
    // only a killed process.
    Execute(db_.get(),
            "PRAGMA busy_timeout=5000; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
    writeInt_ = Prepare(db_.get(),
                        "INSERT INTO ints(key, value) VALUES(?1, ?2) "
                        "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    writeText_ = Prepare(db_.get(),
                         "INSERT INTO texts(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
}

std::optional<std::int32_t> SqlitePrefsStore::ReadInt(const std::string& key) const {
    return cache_.ReadInt(key);
}

std::optional<std::string> SqlitePrefsStore::ReadText(const std::string& key) const {
    return cache_.ReadText(key);
}

void SqlitePrefsStore::Commit(sqlite3_stmt* statement, const std::string& key) const {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(statement);
    const std::string reason = rc == SQLITE_DONE ? std::string{} : sqlite3_errmsg(db_.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE) {
        throw ProfileError("Cannot save to the profile store " + file_.string() + ": " + reason);
    }
}

void SqlitePrefsStore::WriteInt(const std::string& key, std::int32_t value) {
    // The game sets many values that did not change; those are already safe on the disk.
    if (cache_.ReadInt(key) == value) {
        return;
    }
    sqlite3_bind_int(writeInt_.get(), 2, value);
    Commit(writeInt_.get(), key);
    cache_.WriteInt(key, value);
}

void SqlitePrefsStore::WriteText(const std::string& key, const std::string& value) {
    if (cache_.ReadText(key) == value) {
        return;
    }
    sqlite3_bind_text(writeText_.get(), 2, value.data(), static_cast<int>(value.size()),
                      SQLITE_STATIC);
    Commit(writeText_.get(), key);
    cache_.WriteText(key, value);
}

}  // namespace engine
