#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Sprite.hpp"
#include "platform/InstalledService.hpp"

namespace platform {

// The social network as the game sees it: a login with read permissions, the access token it
// leaves, requests to the network's graph, picture downloads, the link the game was opened
// from and the log-out. Answers come on the main thread: from the frame loop, or inside the
// call when the request cannot even be sent.
class SocialSdk : public InstalledService<SocialSdk> {
  public:
    struct AccessToken {
        std::string userId;
        // The permissions the user granted.
        std::vector<std::string> permissions;
    };
    struct LoginResult {
        bool cancelled = false;
        // Why the login failed; empty when it did not.
        std::string error;
    };
    struct GraphResult {
        // Why the request failed; empty when it did not.
        std::string error;
        // The answer's text as it came.
        std::string rawResult;
    };
    struct PictureResult {
        // None when the download failed.
        std::shared_ptr<const engine::Sprite> picture;
        std::string error;
    };
    struct AppLinkResult {
        // The address the game was opened with; empty when it was opened without one.
        std::string targetUrl;
        std::string error;
    };

    virtual ~SocialSdk() = default;

    // `initialized` once the SDK is ready; `shown` whenever the SDK's own screens stop (true)
    // or start (false) covering the game.
    virtual void Init(std::function<void()> initialized, std::function<void(bool)> shown) = 0;
    virtual bool IsInitialized() const = 0;
    // Tells the network that the game came to the front.
    virtual void ActivateApp() = 0;

    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult&)> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    // None while nobody is logged in.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void LogOut() = 0;

    // A GET of the graph: a path with its query, such as "/me?fields=first_name".
    virtual void GraphGet(const std::string& query,
                          std::function<void(const GraphResult&)> done) = 0;
    // A picture (PNG, JPEG or GIF) from an address a graph answer gave.
    virtual void DownloadPicture(const std::string& address,
                                 std::function<void(const PictureResult&)> done) = 0;
    virtual void GetAppLink(std::function<void(const AppLinkResult&)> done) = 0;
};

}  // namespace platform
