/*
 * Logs the player in to a graph service over HTTP and fetches graph data and pictures through the
 * shared client. Requests to the service pass the check in Refusal first and then go out through
 * Send, which joins the query to the configured address and adds the access token from the
 * settings. A login leaves its result in token_, and GraphGet refuses until that is set. Results
 * arrive through callbacks, which run inside the call itself when a request is refused.
 */
#include "platform/GraphSocialSdk.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.hpp"

namespace platform {

namespace {

constexpr std::size_t kLongestUserId = 64;

// Takes 1 to 64 characters, each a letter, a digit, '_' or '-': "12_a-b" passes, while an empty
// id, "12/3" or one of 65 characters makes ParseLogin reject the whole answer.
bool UsableUserId(const std::string& id) {
    return !id.empty() && id.size() <= kLongestUserId &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) {
               return std::isalnum(c) != 0 || c == '_' || c == '-';
           });
}

}  // namespace

GraphSocialSdk::GraphSocialSdk(Settings::Social settings, HttpClient& client,
                               std::string openedWith)
    : settings_(std::move(settings)), client_(client) {
    // Only a link of the game's own scheme opens the game; anything else on the command line is
    // not taken for one.
    const std::string prefix = std::string(kLinkScheme) + "://";
    // The size test comes first because std::equal reads as many characters of openedWith as the
    // prefix has. Being strict, it also turns down a link that is nothing but the prefix.
    if (openedWith.size() > prefix.size() &&
        std::equal(prefix.begin(), prefix.end(), openedWith.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        })) {
        openedWith_ = std::move(openedWith);
    } else if (!openedWith.empty()) {
        engine::Log::Warning("social: the game was opened with a link that is not tovenyx://");
    }
    // Queries start with '/', so the address must not end with one: "host/v1//" becomes "host/v1",
    // and "/me" then gives "host/v1/me". An address of slashes alone ends up empty, which Refusal
    // reports as not configured.
    while (!settings_.graphAddress.empty() && settings_.graphAddress.back() == '/') {
        settings_.graphAddress.pop_back();
    }
}

void GraphSocialSdk::Init(std::function<void()> initialized, std::function<void(bool)> shown) {
    // This desktop has no screens of the network's own, so nothing ever covers the game.
    static_cast<void>(shown);
    // Set before the callback runs, since that may call straight back into this object.
    initialized_ = true;
    if (initialized) {
        initialized();
    }
}

void GraphSocialSdk::ActivateApp() {
    engine::Log::Info("social: the game came to the front");
}

// Gives the reason a request can't be made, or nullopt when it can. Missing settings are reported
// ahead of a missing login.
std::optional<std::string> GraphSocialSdk::Refusal(bool needsLogin) const {
    if (settings_.graphAddress.empty() || settings_.accessToken.empty()) {
        return "no graph service address and access token in the settings";
    }
    if (needsLogin && !token_) {
        return "nobody is logged in";
    }
    return std::nullopt;
}

void GraphSocialSdk::Send(const std::string& query, HttpClient::Callback done) {
    HttpClient::Request request;
    request.address = settings_.graphAddress + query;
    request.headers = {{"Authorization", Secret("Bearer " + settings_.accessToken.Reveal())}};
    Keep(client_.Get(std::move(request), std::move(done)));
}

void GraphSocialSdk::Keep(HttpClient::Transfer transfer) {
    // Finished transfers are dropped whenever a new one is added, so the list doesn't grow with
    // every request made.
    std::erase_if(transfers_, [](const HttpClient::Transfer& t) { return t.done(); });
    transfers_.push_back(std::move(transfer));
}

void GraphSocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                              std::function<void(const LoginResult&)> done) {
    // The token's permissions are the player's to grant, when the token is made; the service
    // says which they are.
    static_cast<void>(permissions);
    if (const auto refusal = Refusal(false)) {
        engine::Log::Warning(std::string("social: the login failed: ") + *refusal);
        done({false, *refusal});
        return;
    }
    Send("/me?fields=id,permissions",
         [this, session = session_, done = std::move(done)](const HttpClient::Answer& answer) {
             if (session != session_) {
                 done({true, ""});
                 return;
             }
             if (!answer.ok) {
                 done({false, answer.error});
                 return;
             }
             // An unreadable answer also clears the token of an earlier login, whereas a failed
             // transfer returns above and leaves it in place.
             token_ = ParseLogin(answer.body);
             if (!token_) {
                 engine::Log::Warning(
                     "social: the graph service's answer to the login "
                     "cannot be read");
                 done({false, "the graph service's answer cannot be read"});
                 return;
             }
             done({});
         });
}

void GraphSocialSdk::LogOut() {
    token_.reset();
    ++session_;
}

void GraphSocialSdk::GraphGet(const std::string& query,
                              std::function<void(const GraphResult&)> done) {
    if (const auto refusal = Refusal(true)) {
        done({*refusal, ""});
        return;
    }
    if (query.empty() || query.front() != '/') {
        done({"a graph request starts with /", ""});
        return;
    }
    Send(query, [done = std::move(done)](const HttpClient::Answer& answer) {
        // The body is handed on even when the request failed, next to the error text.
        done({answer.ok ? "" : answer.error, answer.body});
    });
}

void GraphSocialSdk::DownloadPicture(const std::string& address,
                                     std::function<void(const PictureResult&)> done) {
    // Built here and not through Send: the address is the caller's own, so the access token isn't
    // attached, and neither settings nor a login are required.
    HttpClient::Request request;
    request.address = address;
    request.limits = HttpClient::PictureLimits();
    Keep(client_.GetPicture(std::move(request),
                            [done = std::move(done)](const HttpClient::Answer& answer) {
                                done({answer.picture, answer.error});
                            }));
}

void GraphSocialSdk::GetAppLink(std::function<void(const AppLinkResult&)> done) {
    done({openedWith_, ""});
}

std::optional<SocialSdk::AccessToken> GraphSocialSdk::ParseLogin(std::string_view bytes) {
    // With false as the last argument, malformed JSON gives a discarded value instead of throwing.
    const nlohmann::json root = nlohmann::json::parse(bytes, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    const auto id = root.find("id");
    if (id == root.end() || !id->is_string() || !UsableUserId(id->get<std::string>())) {
        return std::nullopt;
    }
    AccessToken token;
    token.userId = id->get<std::string>();
    const auto permissions = root.find("permissions");
    if (permissions == root.end() || !permissions->is_object()) {
        // Only the id is essential: with the permissions missing or oddly shaped, the login still
        // succeeds with an empty list.
        return token;
    }
    const auto data = permissions->find("data");
    if (data == permissions->end() || !data->is_array()) {
        return token;
    }
    for (const nlohmann::json& entry : *data) {
        if (!entry.is_object()) {
            continue;
        }
        const auto name = entry.find("permission");
        const auto status = entry.find("status");
        // A status that isn't a string simply compares unequal, so that entry is skipped like a
        // declined one.
        if (name != entry.end() && name->is_string() && status != entry.end() &&
            *status == "granted") {
            token.permissions.push_back(name->get<std::string>());
        }
    }
    return token;
}

}  // namespace platform
