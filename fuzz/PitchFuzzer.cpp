// The pitch's layout in data/pitch.json: a layout, or a PitchLayout::Error.
#include "FuzzInput.hpp"
#include "match/PitchLayout.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    try {
        match::PitchLayout::Parse(input.text());
    } catch (const match::PitchLayout::Error&) {
    }
    return 0;
}
