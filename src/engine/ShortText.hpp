#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

// Whether two texts are the same, for the short names and labels compared every frame: texts of
// up to sixteen bytes compare as two words that may overlap (or byte by byte, below four),
// rather than through a call.
inline bool SameShortText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    const std::size_t size = a.size();
    const auto sameWords = [&a, &b, size]<class Word>(Word) {
        const auto word = [](std::string_view text, std::size_t at) {
            Word w = 0;
            std::memcpy(&w, text.data() + at, sizeof w);
            return w;
        };
        const std::size_t last = size - sizeof(Word);
        return word(a, 0) == word(b, 0) && word(a, last) == word(b, last);
    };
    if (size > 2 * sizeof(std::uint64_t)) {
        return a == b;
    }
    if (size >= sizeof(std::uint64_t)) {
        return sameWords(std::uint64_t{});
    }
    if (size >= sizeof(std::uint32_t)) {
        return sameWords(std::uint32_t{});
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
