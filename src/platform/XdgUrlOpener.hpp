#pragma once

#include <string>

#include "platform/UrlOpener.hpp"

namespace platform {

// The freedesktop way: "xdg-open ADDRESS", started without a shell and not waited for; the game
// goes on while the browser comes up. Only web addresses are handed on, so a setting cannot make
// it open a file or run a program.
class XdgUrlOpener : public UrlOpener {
  public:
    bool Open(const std::string& address) override;
};

}  // namespace platform
