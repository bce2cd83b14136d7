#include "engine/JsonText.hpp"

#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

bool StartsNumber(char c) {
    return c == '-' || (c >= '0' && c <= '9');
}

bool InNumber(char c) {
    return StartsNumber(c) || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Looks through the text, outside its strings, for what the parser would take but the game
// cannot: too deep a nesting, a number that is infinite as a double.
void CheckDepthAndNumbers(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > JsonText::kMaxDepth) {
                throw JsonText::Error(
                    i, "nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels");
            }
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (StartsNumber(c)) {
            std::size_t end = i;
            while (end < text.size() && InNumber(text[end])) {
                ++end;
            }
            const std::string number(text.substr(i, end - i));
            if (std::isinf(std::strtod(number.c_str(), nullptr))) {
                throw JsonText::Error(i, "a number too large");
            }
            i = end - 1;
        }
    }
}

}  // namespace

nlohmann::json JsonText::Parse(std::string_view text) {
    CheckDepthAndNumbers(text);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1 and points at the last one it read.
        throw Error(error.byte > 0 ? error.byte - 1 : 0, "not valid JSON");
    } catch (const nlohmann::json::exception&) {
        throw Error(0, "not valid JSON");
    }
}

}  // namespace engine
