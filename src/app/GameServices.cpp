/*
 * Fills the process-wide slots through which the game reaches its services, then hangs the
 * components that need them on one object of the persistent scene. The settings go in first,
 * because the social network and the adverts are built from Settings::Current(). Resets and the
 * dictionary follow, so each component is added to a process that is already set up.
 */
#include "app/GameServices.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "platform/AnalyticsSdk.hpp"
#include "platform/AttributionSdk.hpp"
#include "platform/BannerAdsSdk.hpp"
#include "platform/CrashReportingSdk.hpp"
#include "platform/FileAnalyticsSdk.hpp"
#include "platform/FileAttributionSdk.hpp"
#include "platform/FileCrashReportingSdk.hpp"
#include "platform/FileGamesServiceSdk.hpp"
#include "platform/GraphSocialSdk.hpp"
#include "platform/HttpClient.hpp"
#include "platform/HttpClientPoll.hpp"
#include "platform/NotificationPoll.hpp"
#include "platform/NotificationScheduler.hpp"
#include "platform/OverlayAds.hpp"
#include "platform/RewardedVideoSdk.hpp"
#include "platform/Settings.hpp"
#include "platform/XdgUrlOpener.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "shell/AdsZun.hpp"
#include "shell/AnalyticsZun.hpp"
#include "shell/AttributionStart.hpp"
#include "shell/CrashReportInit.hpp"
#include "shell/FacebookFacade.hpp"
#include "shell/HomeManager.hpp"
#include "shell/I18NDictionary.hpp"
#include "shell/LocalPushes.hpp"

namespace app {

void GameServices::Start(engine::Engine& engine, const std::string& openedWith) {
    platform::Settings::Install(platform::Settings::LoadForUser());
    platform::CrashReportingSdk::Install(platform::FileCrashReportingSdk::ForUser());
    platform::AnalyticsSdk::Install(platform::FileAnalyticsSdk::ForUser());
    platform::AttributionSdk::Install(platform::FileAttributionSdk::ForUser());
    platform::GamesServiceSdk::Install(platform::FileGamesServiceSdk::ForUser());
    platform::UrlOpener::Install(std::make_shared<platform::XdgUrlOpener>());
    platform::SocialSdk::Install(std::make_shared<platform::GraphSocialSdk>(
        platform::Settings::Current().social, platform::HttpClient::Shared(), openedWith));
    platform::LocalNotificationsSdk::Install(platform::NotificationScheduler::ForUser());
    const auto& advertising = platform::Settings::Current().advertising;
    // One object serves both kinds of advert: the rewarded videos and the banners below share this
    // pointer. Its text function asks the dictionary at each call, so it keeps no copy of a text,
    // and a key without a translation is shown as the key itself.
    const auto ads = std::make_shared<platform::OverlayAds>(
        platform::OverlayAds::Options{advertising.enabled, advertising.videoSeconds},
        [](const std::string& key) { return shell::I18NDictionary::Get(key).value_or(key); });
    platform::RewardedVideoSdk::Install(ads);
    platform::BannerAdsSdk::Install(ads);
    // Static state outlives an engine, so a second Start in the same process would otherwise go on
    // with what the first one left. The resets come before the components are added, which then
    // begin from the cleared state.
    profile::ElementosDelUsuario::ResetProcessState();
    shell::HomeManager::ResetProcessState();
    shell::AdsZun::ResetProcessState();
    shell::FacebookFacade::ResetProcessState();
    shell::I18NDictionary::InitXML();

    engine::GameObject& services = engine.scenes().persistentScene().CreateObject("Services");
    services.AddComponent<shell::CrashReportInit>();
    services.AddComponent<shell::AnalyticsZun>();
    services.AddComponent<shell::AttributionStart>();
    services.AddComponent<platform::HttpClientPoll>();
    services.AddComponent<shell::AdsZun>();
    services.AddComponent<shell::FacebookFacade>();
    // Scheduled once a run, before the first delivery, so that one already due shows at once.
    services.AddComponent<shell::LocalPushes>();
    services.AddComponent<platform::NotificationPoll>();
}

}  // namespace app
