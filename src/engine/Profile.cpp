/*
 * Opens a player's profile folder: it prepares the directory, takes the lock, loads or makes the
 * device identifier, and then registers the object as the current profile. Each profile remembers
 * the one before it and puts it back when destroyed, so nested profiles must end in the reverse
 * order of their creation. Failures to prepare the folder or store the identifier surface as
 * ProfileError.
 */
#include "engine/Profile.hpp"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/DurableFile.hpp"
#include "engine/Log.hpp"
#include "engine/ProfileError.hpp"
#include "engine/XdgDirectories.hpp"

namespace engine {

namespace {

// Points at a profile without owning it; null while none is open.
const Profile* current = nullptr;

constexpr std::size_t kDeviceIdDigits = 32;
constexpr const char* kDeviceIdFile = "device-id";

// Accepts exactly 32 lowercase hexadecimal digits, the form MakeDeviceId writes; capitals count as
// damage.
bool IsDeviceId(const std::string& text) {
    return text.size() == kDeviceIdDigits &&
           text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

Profile::Profile(std::filesystem::path dir)
    : dir_(PrepareDir(std::move(dir))),
      lock_(dir_),
      deviceId_(LoadOrMakeDeviceId()),
      previous_(current) {
    // Comes last, so a profile whose set-up throws never becomes the current one.
    current = this;
}

Profile::~Profile() {
    current = previous_;
}

std::filesystem::path Profile::DefaultDir() {
    return XdgDirectories::GameDataDir();
}

const Profile* Profile::Current() {
    return current;
}

std::filesystem::path Profile::PrepareDir(std::filesystem::path dir) {
    std::error_code error;
    const bool created = std::filesystem::create_directories(dir, error);
    // A path that exists but is no folder gets an error of its own; a failure of the check itself
    // stays in error and is reported below.
    if (!error && !std::filesystem::is_directory(dir, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        throw ProfileError("Cannot use the profile folder " + dir.string() + ": " +
                           error.message());
    }
    // Only the player reads a profile folder the game made; a folder given on the command line
    // keeps the permissions its owner chose.
    if (created) {
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    return dir;
}

std::string Profile::MakeDeviceId() {
    std::array<unsigned char, kDeviceIdDigits / 2> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // getrandom may be interrupted or return fewer bytes than asked, so the loop goes on from
        // what is already filled.
        const ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        filled += static_cast<std::size_t>(n);
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (const unsigned char byte : bytes) {
        // The high half of the byte comes first, so 0x3F becomes "3f", and 16 bytes make the 32
        // digits.
        id += kDigits[byte >> 4];
        id += kDigits[byte & 0xF];
    }
    return id;
}

std::string Profile::LoadOrMakeDeviceId() const {
    const std::filesystem::path file = dir_ / kDeviceIdFile;
    // A file that cannot be opened, as on the first run, skips the warning and goes straight to a
    // new identifier.
    if (std::ifstream in{file}) {
        std::string stored;
        std::getline(in, stored);
        if (IsDeviceId(stored)) {
            return stored;
        }
        // Only analytics read the identifier; a damaged one is replaced rather than stopping
        // the game.
        Log::Warning("The device identifier in " + file.string() + " is damaged; making a new one");
    }
    std::string id = MakeDeviceId();
    try {
        // The identifier is returned only after it is written, so one that could not be stored is
        // never used.
        DurableFile::Write(file, id + "\n");
    } catch (const std::filesystem::filesystem_error& error) {
        throw ProfileError("Cannot write the device identifier " + file.string() + ": " +
                           error.code().message());
    }
    return id;
}

// Each call opens a new store on the same file, and the caller owns it.
std::unique_ptr<SqlitePrefsStore> Profile::OpenPrefsStore() const {
    return std::make_unique<SqlitePrefsStore>(prefsFile());
}

}  // namespace engine
