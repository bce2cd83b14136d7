#pragma once

#include <string>

#include "platform/InstalledService.hpp"
#include "platform/Secret.hpp"

namespace platform {

// The install-attribution SDK as the game sees it.
class AttributionSdk : public InstalledService<AttributionSdk> {
  public:
    virtual ~AttributionSdk() = default;

    virtual void SetDevKey(const Secret& devKey) = 0;
    virtual void SetAppId(const Secret& appStoreId) = 0;
    // Starts the SDK; its callbacks go to the scene object of that name.
    virtual void InitSdk(const Secret& devKey, const std::string& callbackObjectName) = 0;
};

}  // namespace platform
