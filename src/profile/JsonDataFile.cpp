/*
 * Reads a JSON file whole, parses it once in the constructor and hands out its members through
 * checked getters. The getters build on each other: Member finds a value, Array, Text and Integer
 * check its type, and NonEmptyText, NonNegativeInteger and Colour narrow the result further. A
 * failed check ends in Fail, which throws, so a getter that returns has a valid value. The caller
 * passes the path of the object as "where", and the getters add the member's name to it.
 */
#include "profile/JsonDataFile.hpp"

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/JsonText.hpp"
#include "profile/DataFileError.hpp"

namespace profile {

using nlohmann::json;

JsonDataFile::JsonDataFile(const std::filesystem::path& file) : path_(file) {
    // Binary mode keeps the bytes as they are on disk, so the parser's offsets count the file's
    // own bytes.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw DataFileError(path_.string() + ": cannot be read");
    }
    std::ostringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    try {
        root_ = engine::JsonText::Parse(text);
    } catch (const engine::JsonText::Error& error) {
        const auto [line, column] = LineAndColumn(text, error.offset());
        throw DataFileError(path_.string() + ":" + std::to_string(line) + ":" +
                            std::to_string(column) + ": " + error.what());
    }
}

std::pair<int, int> JsonDataFile::LineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {line, static_cast<int>(offset - lineStart) + 1};
}

void JsonDataFile::Fail(const std::string& where, const std::string& problem) const {
    throw DataFileError(path_.string() + ": " + where + ": " + problem);
}

// The reference points into the given object, so one reached from root() lasts no longer than this
// JsonDataFile.
const json& JsonDataFile::Member(const json& object, const char* name,
                                 const std::string& where) const {
    if (!object.is_object()) {
        Fail(where, "expected an object");
    }
    const auto found = object.find(name);
    if (found == object.end()) {
        Fail(where, std::string("missing \"") + name + "\"");
    }
    return *found;
}

const json& JsonDataFile::Array(const json& object, const char* name,
                                const std::string& where) const {
    const json& value = Member(object, name, where);
    if (!value.is_array()) {
        Fail(where + "." + name, "expected an array");
    }
    return value;
}

std::string JsonDataFile::Text(const json& object, const char* name,
                               const std::string& where) const {
    const json& value = Member(object, name, where);
    if (!value.is_string()) {
        Fail(where + "." + name, "expected a text");
    }
    return value.get<std::string>();
}

std::int32_t JsonDataFile::Integer(const json& object, const char* name,
                                   const std::string& where) const {
    const json& value = Member(object, name, where);
    // A number written with a fraction, even 3.0, is stored as floating point and refused here.
    if (!value.is_number_integer()) {
        Fail(where + "." + name, "expected a whole number");
    }
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Values beyond the signed 64-bit range must be caught while unsigned: 18446744073709551615
    // would turn into -1 below and pass the range check.
    const bool tooLarge = value.is_number_unsigned() && value.get<std::uint64_t>() > kMax;
    const auto number = value.get<std::int64_t>();
    if (tooLarge || number < std::numeric_limits<std::int32_t>::min() || number > kMax) {
        Fail(where + "." + name, "out of range");
    }
    return static_cast<std::int32_t>(number);
}

std::string JsonDataFile::NonEmptyText(const json& object, const char* name,
                                       const std::string& where) const {
    std::string text = Text(object, name, where);
    if (text.empty()) {
        Fail(where + "." + name, "empty");
    }
    return text;
}

std::int32_t JsonDataFile::NonNegativeInteger(const json& object, const char* name,
                                              const std::string& where) const {
    const std::int32_t number = Integer(object, name, where);
    if (number < 0) {
        Fail(where + "." + name, "negative");
    }
    return number;
}

engine::Color JsonDataFile::Colour(const nlohmann::json& object, const char* name,
                                   const std::string& where) const {
    const std::string text = Text(object, name, where);
    const auto colour = engine::Color::FromHex(text);
    if (!colour) {
        Fail(where + "." + name, "\"" + text + "\" is not a colour like \"#RRGGBB\"");
    }
    return *colour;
}

}  // namespace profile
