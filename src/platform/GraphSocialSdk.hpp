#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HttpClient.hpp"
#include "platform/Settings.hpp"
#include "platform/SocialSdk.hpp"

namespace platform {

// The social network on this desktop: a client of a graph service whose address and access
// token are settings. A desktop has no login dialogue of the network's own, so the token of the
// settings stands for the player: logging in asks the service whose token it is and which
// permissions it carries ("/me?fields=id,permissions"), and the player is logged in once the
// service has answered with an identifier. The token goes in the Authorization header of every
// graph request, never into an address or the log; pictures are plain downloads, which carry
// no token.
//
// The link the game was opened with (a "tovenyx://" address given on the command line) is the
// app link.
class GraphSocialSdk : public SocialSdk {
  public:
    // The link's scheme, the only one taken as the game's own.
    static constexpr std::string_view kLinkScheme = "tovenyx";

    GraphSocialSdk(Settings::Social settings, HttpClient& client, std::string openedWith = "");

    void Init(std::function<void()> initialized, std::function<void(bool)> shown) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> done) override;
    bool IsLoggedIn() const override { return token_.has_value(); }
    std::optional<AccessToken> CurrentAccessToken() const override { return token_; }
    void LogOut() override;
    void GraphGet(const std::string& query, std::function<void(const GraphResult&)> done) override;
    void DownloadPicture(const std::string& address,
                         std::function<void(const PictureResult&)> done) override;
    void GetAppLink(std::function<void(const AppLinkResult&)> done) override;

    // Reads the answer to the login's question: an identifier of letters, digits, '_' or '-'
    // (it goes into graph paths) and the permissions granted. None for anything else.
    static std::optional<AccessToken> ParseLogin(std::string_view bytes);

  private:
    // Why nothing can be sent to the graph service now; none when it can.
    std::optional<std::string> Refusal(bool needsLogin) const;
    // Sends a GET of the graph with the token.
    void Send(const std::string& query, HttpClient::Callback done);
    void Keep(HttpClient::Transfer transfer);

    Settings::Social settings_;
    HttpClient& client_;
    std::string openedWith_;
    bool initialized_ = false;
    std::optional<AccessToken> token_;
    // Counts the log-outs, so that a login answered after one is not taken.
    int session_ = 0;
    // The requests on their way: dropping one would drop its answer.
    std::vector<HttpClient::Transfer> transfers_;
};

}  // namespace platform
