/*
 * Provides a random identifier for this installation, kept in a small text file. Get returns the
 * stored text if it has the right form; otherwise it makes a new one, tries to write it and
 * returns it.
 */
#include "platform/DeviceIdentifier.hpp"

#include <fstream>
#include <mutex>
#include <random>

#include "platform/FolderStatus.hpp"
#include "platform/StopgapServices.hpp"

namespace platform {

namespace {

// Exactly 32 lowercase hex digits pass; an empty, shortened or uppercase text is refused.
bool IsIdentifier(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string MakeIdentifier() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string identifier;
    for (int i = 0; i < 32; ++i) {
        identifier += "0123456789abcdef"[digit(device)];
    }
    return identifier;
}

}  // namespace

std::string DeviceIdentifier::Get() {
    return Get(stopgap::UserStateFolder() / "device-id");
}

std::string DeviceIdentifier::Get(const std::filesystem::path& file) {
    // Shared by all calls, so two threads asking first cannot each create an identifier.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::string stored;
    if (std::ifstream in(file); in) {
        in >> stored;
    }
    if (IsIdentifier(stored)) {
        return stored;
    }
    // A missing or damaged file gets a new identifier; when it cannot be kept, this process
    // still reports one.
    const std::string identifier = MakeIdentifier();
    // The folder has to be prepared before the stream tries to create the file in it.
    PrepareFolder(file.parent_path());
    std::ofstream(file) << identifier << '\n';
    return identifier;
}

}  // namespace platform
