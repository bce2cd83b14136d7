// A recording handed to `tovenyx replay`: a recording, or a MatchRecording::Error.
#include <sstream>

#include "FuzzInput.hpp"
#include "match/MatchRecording.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    std::istringstream in{std::string(input.text())};
    try {
        const match::MatchRecording recording = match::MatchRecording::Read(in);
        // What was read writes back as a recording that reads the same.
        std::ostringstream out;
        recording.WriteHeader(out);
        for (const auto& frame : recording.frames) {
            match::MatchRecording::WriteFrame(out, frame);
        }
        for (const auto& tick : recording.ticks) {
            match::MatchRecording::WriteTick(out, tick);
        }
        std::istringstream again(out.str());
        const match::MatchRecording reread = match::MatchRecording::Read(again);
        if (reread.ticks != recording.ticks || reread.ints != recording.ints ||
            reread.texts != recording.texts || reread.numPlayers != recording.numPlayers) {
            __builtin_trap();
        }
    } catch (const match::MatchRecording::Error&) {
    }
    return 0;
}
