// The automation script a player hands the headless driver: any text is a script or a
// ScriptError naming its line, and a script that parses can be checked against the game's
// commands.
#include "FuzzInput.hpp"
#include "app/Script.hpp"
#include "app/ScriptError.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    try {
        app::Script::Parse(input.text());
    } catch (const app::ScriptError&) {
    }
    return 0;
}
