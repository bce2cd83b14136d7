#pragma once

#include <cstdint>
#include <string>

namespace profile {

// One goal-celebration dance, as data/dances.json describes it. The key is both its item key in
// Prefs and the name of the animation state that plays it; the ID is what "user_baile" holds.
struct Dance {
    std::int32_t id = 0;
    std::string key;
    std::int32_t price = 0;
};

}  // namespace profile
