#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace engine {

// How the player set up the picture in the settings, kept in the saved game: the interface
// scale, which sets every text of the interface larger, and the colour-blind mode, in which the
// sides differ by pattern and brightness as well as by colour.
class DisplaySettings {
  public:
    static constexpr std::array<int, 3> kScalePercents = {100, 125, 150};

    DisplaySettings() = delete;

    // One of kScalePercents; anything else stored reads as 100.
    static int InterfaceScalePercent();
    // 1, 1.25 or 1.5.
    static float InterfaceScale();
    // A percent outside kScalePercents changes nothing.
    static void SetInterfaceScalePercent(int percent);

    static bool ColourBlind();
    static void SetColourBlind(bool on);

    // The saved values of both, for the profile of an engine that shows what another plays (a
    // replay watched with the watcher's own choices).
    static std::map<std::string, std::int32_t> Saved();
};

}  // namespace engine
