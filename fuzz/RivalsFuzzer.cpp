// The rivals' names and portrait words of data/rivals.json: a pool, or a DataFileError naming
// the file.
#include "FuzzInput.hpp"
#include "profile/DataFileError.hpp"
#include "shell/RivalPool.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    try {
        const shell::RivalPool pool(input.WriteFile("rivals.json"));
    } catch (const profile::DataFileError&) {
    }
    return 0;
}
