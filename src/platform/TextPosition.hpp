#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Where a byte of a text file lies, as an editor shows it: line and column, both from 1.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;

    static TextPosition Of(std::string_view text, std::size_t offset);
    // "line L, column C"
    std::string ToString() const;
};

}  // namespace platform
