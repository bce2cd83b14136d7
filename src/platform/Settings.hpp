#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Secret.hpp"

namespace platform {

// What the game needs to reach its outside services: advertising identifiers, the analytics,
// crash-reporting and attribution keys, the image-search service, the social and games-service
// identifiers and the store pages. The packaged data/settings.json holds the defaults (no keys:
// a build carries none); a settings.json in the user's configuration folder overrides any of
// them.
class Settings {
  public:
    struct Advertising {
        Secret rewardedVideoGameId;
        Secret bannerAppId;
        Secret bannerAdUnitId;
        Secret interstitialAdUnitId;
        // Off: every advert fails at once and none is ever shown.
        bool enabled = true;
        // How long a rewarded video of the stand-in runs before it can be closed, in seconds.
        int videoSeconds = 5;
    };
    struct Attribution {
        Secret devKey;
        Secret appStoreId;
    };
    struct ImageSearch {
        std::string address;
        Secret apiKey;
    };
    // The social network's graph service: its address and the player's access token, which
    // stands for the player's login on this desktop.
    struct Social {
        Secret facebookAppId;
        std::string graphAddress;
        Secret accessToken;
    };

    Advertising advertising;
    Secret analyticsKey;
    Secret crashReportingKey;
    Attribution attribution;
    ImageSearch imageSearch;
    Social social;
    Secret goalsLeaderboardId;
    std::string storePageAddress;
    std::vector<std::string> moreGamesLinks;

    // Reads the defaults and, when the file exists, the override on top of them. Throws
    // SettingsError for a file that cannot be read or parsed, an unknown setting or a value of
    // the wrong kind.
    static Settings Load(const std::filesystem::path& defaults,
                         const std::optional<std::filesystem::path>& override);
    // The packaged defaults with the user's override.
    static Settings LoadForUser();

    // The settings of this process, installed once at start-up (empty settings until then).
    static const Settings& Current();
    static void Install(Settings settings);
};

}  // namespace platform
