#pragma once

#include <filesystem>
#include <mutex>

#include "platform/AttributionSdk.hpp"
#include "platform/JsonLineFile.hpp"

namespace platform {

// Install attribution on this desktop: there is no store install to attribute, so the SDK only
// records, one JSON line in attribution.jsonl of the user's state folder, that it was started
// and with what: the callback object and whether the key and the store identifier were given and
// well-formed. The key and the identifier themselves are never written anywhere.
class FileAttributionSdk : public AttributionSdk {
  public:
    // The developer key is this long.
    static constexpr std::size_t kDevKeyLength = 22;

    explicit FileAttributionSdk(std::filesystem::path recordFile);
    static std::shared_ptr<FileAttributionSdk> ForUser();

    void SetDevKey(const Secret& devKey) override;
    void SetAppId(const Secret& appStoreId) override;
    void InitSdk(const Secret& devKey, const std::string& callbackObjectName) override;

  private:
    JsonLineFile record_;
    std::mutex mutex_;
    bool devKeySet_ = false;
    bool appIdSet_ = false;
};

}  // namespace platform
