// The dances of data/dances.json: a catalogue, or a DataFileError naming the file.
#include "FuzzInput.hpp"
#include "profile/DanceCatalog.hpp"
#include "profile/DataFileError.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    try {
        const profile::DanceCatalog catalog(input.WriteFile("dances.json"));
    } catch (const profile::DataFileError&) {
    }
    return 0;
}
