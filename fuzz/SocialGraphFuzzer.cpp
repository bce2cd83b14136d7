// The social graph's answers: the login's (whose user identifier goes into graph paths), the
// user's data and a picture's address. Each is read or refused, never more; an identifier taken
// is one a path can carry as it is.
#include <algorithm>
#include <cctype>

#include "FuzzInput.hpp"
#include "platform/GraphSocialSdk.hpp"
#include "shell/FacebookFacade.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const std::string text(input.text());
    if (const auto token = platform::GraphSocialSdk::ParseLogin(text)) {
        const std::string& id = token->userId;
        const bool plain = !id.empty() && id.size() <= 64 &&
                           std::all_of(id.begin(), id.end(), [](unsigned char c) {
                               return std::isalnum(c) != 0 || c == '_' || c == '-';
                           });
        if (!plain || shell::FacebookFacade::GetPictureURL(id, 128, 128, std::nullopt) !=
                          "/" + id + "/picture?g&width=128&height=128&redirect=false") {
            __builtin_trap();
        }
    }
    if (const auto user = shell::FacebookFacade::ReadUserData(text);
        user && user->firstName.empty()) {
        __builtin_trap();
    }
    static_cast<void>(shell::FacebookFacade::DeserializePictureURLString(text));
    return 0;
}
