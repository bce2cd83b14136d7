#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace shell {

// What the rival search draws from, data/rivals.json: the display names of made-up rivals
// (an entry listed twice is drawn twice as often) and the words of the portrait's search.
class RivalPool {
  public:
    // Throws profile::DataFileError, naming the file and the entry, when the file is missing,
    // broken, or holds an empty list or an entry that is not a non-empty text.
    explicit RivalPool(const std::filesystem::path& file);

    // The game's own pool, read on first use.
    static const RivalPool& Shared();

    const std::vector<std::string>& names() const { return names_; }
    const std::vector<std::string>& searchWords() const { return searchWords_; }

  private:
    std::vector<std::string> names_;
    std::vector<std::string> searchWords_;
};

}  // namespace shell
