#pragma once

#include <string>

#include "platform/InstalledService.hpp"

namespace platform {

// Opens a web address in the desktop's browser: the store page, the maker's other games.
class UrlOpener : public InstalledService<UrlOpener> {
  public:
    virtual ~UrlOpener() = default;

    // False when the address was not handed on.
    virtual bool Open(const std::string& address) = 0;

    // Whether an address may be handed to the desktop: http or https, with a host, and nothing
    // a command line could read as an option or a second word.
    static bool IsWebAddress(const std::string& address);
    // Opens the address with the installed opener; an empty address (a setting left unset) or
    // no opener opens nothing and says so in the log.
    static bool OpenWithInstalled(const std::string& address);
};

}  // namespace platform
