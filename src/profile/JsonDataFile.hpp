#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Color.hpp"

namespace profile {

// One JSON file of data/, read whole, with checked access to its members: everything wrong with
// it becomes a DataFileError that names the file and, for broken syntax, the line and column,
// and otherwise the element at fault (as "kits[3].price").
class JsonDataFile {
  public:
    explicit JsonDataFile(const std::filesystem::path& file);

    const nlohmann::json& root() const { return root_; }
    const std::filesystem::path& path() const { return path_; }

    const nlohmann::json& Member(const nlohmann::json& object, const char* name,
                                 const std::string& where) const;
    const nlohmann::json& Array(const nlohmann::json& object, const char* name,
                                const std::string& where) const;
    std::string Text(const nlohmann::json& object, const char* name,
                     const std::string& where) const;
    std::int32_t Integer(const nlohmann::json& object, const char* name,
                         const std::string& where) const;

    // The same, refusing an empty text or a negative number.
    std::string NonEmptyText(const nlohmann::json& object, const char* name,
                             const std::string& where) const;
    std::int32_t NonNegativeInteger(const nlohmann::json& object, const char* name,
                                    const std::string& where) const;
    // A colour written "#RRGGBB" (or "#RRGGBBAA").
    engine::Color Colour(const nlohmann::json& object, const char* name,
                         const std::string& where) const;

    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const;

    // Line and column (both from 1) of the byte at the given offset (from 0) of a text.
    static std::pair<int, int> LineAndColumn(std::string_view text, std::size_t offset);

  private:
    std::filesystem::path path_;
    nlohmann::json root_;
};

}  // namespace profile
