#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.hpp"

namespace profile {

// How a kit's shirt is laid out; the shirt picture and the characters' materials draw it.
enum class KitPattern {
    Plain,
    Stripes,
    Pinstripes,
    Hoops,
    Sash,
    Halves,
    Checks,
    ChestBand,
    Sleeves,
    Yoke,
    Chevron,
    SideStripes,
};

// One kit of the wardrobe, as data/kits.json describes it. The ID is its 1-based position in
// the kit list (the value of "user_avatar"); the key is its item key in Prefs.
struct Kit {
    std::int32_t id = 0;
    std::string key;
    std::int32_t price = 0;
    KitPattern pattern = KitPattern::Plain;
    engine::Color primary;
    engine::Color secondary;
    engine::Color accent;
    engine::Color shorts;
};

}  // namespace profile
