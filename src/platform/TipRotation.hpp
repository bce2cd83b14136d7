#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The game's own tips, which the banner and the interstitial show in place of adverts: their
// translation keys, taken in turn from a starting one.
class TipRotation {
  public:
    static constexpr std::size_t kCount = 8;

    explicit TipRotation(std::size_t first = 0) : at_(first % kCount) {}

    std::string Current() const;
    std::string Next();

  private:
    std::size_t at_;
};

}  // namespace platform
