// The shop of data/shop.json: a catalogue, or a DataFileError naming the file.
#include "FuzzInput.hpp"
#include "profile/DataFileError.hpp"
#include "profile/ShopCatalog.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    try {
        const profile::ShopCatalog catalog(input.WriteFile("shop.json"));
    } catch (const profile::DataFileError&) {
    }
    return 0;
}
