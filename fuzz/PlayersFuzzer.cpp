// The players of data/players.json: a roster, or a DataFileError naming the file.
#include "FuzzInput.hpp"
#include "profile/DataFileError.hpp"
#include "profile/PlayerRoster.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    try {
        const profile::PlayerRoster roster(input.WriteFile("players.json"));
    } catch (const profile::DataFileError&) {
    }
    return 0;
}
