// The saved game opened from whatever bytes are in its file: a store that reads and takes a
// write, or a ProfileError. A refused file is never changed.
#include <fstream>
#include <sstream>

#include "FuzzInput.hpp"
#include "engine/ProfileError.hpp"
#include "engine/SqlitePrefsStore.hpp"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const std::filesystem::path file = input.WriteFile("prefs.sqlite");
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        std::filesystem::remove(file.string() + side);
    }
    try {
        engine::SqlitePrefsStore store(file);
        store.ReadInt("partidoJugado");
        store.ReadText("user_name");
        store.WriteInt("partidoJugado", 1);
        store.WriteText("user_name", "Ana");
        if (store.ReadInt("partidoJugado") != 1 || store.ReadText("user_name") != "Ana") {
            __builtin_trap();
        }
    } catch (const engine::ProfileError&) {
        if (Contents(file) != input.text()) {
            __builtin_trap();
        }
    }
    return 0;
}
