/*
 * Turns a byte offset into a line and column by counting the newlines before it.
 */
#include "platform/TextPosition.hpp"

#include <algorithm>

namespace platform {

TextPosition TextPosition::Of(std::string_view text, std::size_t offset) {
    // An offset past the end means the end.
    offset = std::min(offset, text.size());
    TextPosition position;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            lineStart = i + 1;
        }
    }
    position.column = offset - lineStart + 1;
    return position;
}

std::string TextPosition::ToString() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace platform
