#pragma once

#include <cstddef>
#include <string>

namespace profile {

// The most characters of a player's or a rival's name the game shows: twice what the name field
// takes. A saved game is outside input, and a name of a megabyte would be laid out every frame.
inline constexpr std::size_t kMostShownNameCharacters = 32;

// A stored name as the game shows it: on one line, every control character (a line break, a
// tab) a space, and cut after kMostShownNameCharacters characters, each UTF-8 sequence kept whole.
inline std::string ShownName(std::string name) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if ((byte & 0xC0U) != 0x80U && ++characters > kMostShownNameCharacters) {
            name.resize(i);
            break;
        }
        if (byte < 0x20U || byte == 0x7FU) {
            name[i] = ' ';
        }
    }
    return name;
}

}  // namespace profile
