#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON that a user or a file hands the game. Beyond the syntax, it refuses what the game could
// not use safely: nesting deeper than kMaxDepth (the readers walk documents recursively) and
// numbers beyond the range of a double.
class JsonText {
  public:
    static constexpr int kMaxDepth = 64;

    class Error : public std::runtime_error {
      public:
        Error(std::size_t offset, const std::string& what)
            : std::runtime_error(what), offset_(offset) {}
        // The byte of the text at fault, from 0.
        std::size_t offset() const { return offset_; }

      private:
        std::size_t offset_;
    };

    // Throws Error; its message never quotes the text, which may hold secrets.
    static nlohmann::json Parse(std::string_view text);
};

}  // namespace engine
