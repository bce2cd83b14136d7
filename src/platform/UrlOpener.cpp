/*
 * Hands addresses to the installed opener and tests whether a text looks like a web address.
 */
#include "platform/UrlOpener.hpp"

#include <algorithm>

#include "engine/Log.hpp"

namespace platform {

bool UrlOpener::OpenWithInstalled(const std::string& address) {
    const auto opener = Installed();
    if (address.empty() || opener == nullptr) {
        engine::Log::Info("No page is set up to open: nothing opened");
        return false;
    }
    return opener->Open(address);
}

bool UrlOpener::IsWebAddress(const std::string& address) {
    // Compared as unsigned, so bytes from 0x80 up pass.
    const bool bytesOk = std::none_of(address.begin(), address.end(),
                                      [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    for (const std::string scheme : {"https://", "http://"}) {
        if (address.starts_with(scheme)) {
            return bytesOk && address.size() > scheme.size() && address[scheme.size()] != '/';
        }
    }
    return false;
}

}  // namespace platform
