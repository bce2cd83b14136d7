/*
 * Notes what attribution was started with, one JSON line for each InitSdk call. SetDevKey and
 * SetAppId keep only whether a value was given, in flags under mutex_ that InitSdk reads, so they
 * count only when called before it.
 */
#include "platform/FileAttributionSdk.hpp"

#include "engine/Log.hpp"
#include "engine/XdgDirectories.hpp"
#include "platform/FolderStatus.hpp"

namespace platform {

FileAttributionSdk::FileAttributionSdk(std::filesystem::path recordFile)
    : record_(std::move(recordFile)) {}

std::shared_ptr<FileAttributionSdk> FileAttributionSdk::ForUser() {
    return std::make_shared<FileAttributionSdk>(engine::XdgDirectories::GameStateDir() /
                                                "attribution.jsonl");
}

void FileAttributionSdk::SetDevKey(const Secret& devKey) {
    std::lock_guard lock(mutex_);
    devKeySet_ = !devKey.empty();
}

void FileAttributionSdk::SetAppId(const Secret& appStoreId) {
    std::lock_guard lock(mutex_);
    appIdSet_ = !appStoreId.empty();
}

void FileAttributionSdk::InitSdk(const Secret& devKey, const std::string& callbackObjectName) {
    nlohmann::ordered_json record;
    {
        std::lock_guard lock(mutex_);
        // The first flag tells of an earlier SetDevKey, while devKeyWellFormed judges the key
        // passed here, by length alone: 22 characters pass, 21 do not.
        record = {{"initialised", true},
                  {"callbackObject", callbackObjectName},
                  {"devKeySet", devKeySet_},
                  {"devKeyWellFormed", devKey.size() == kDevKeyLength},
                  {"appIdSet", appIdSet_}};
    }
    PrepareFolder(record_.file().parent_path());
    if (!record_.Append(record)) {
        engine::Log::Error("Attribution: cannot write " + record_.file().string());
    }
}

}  // namespace platform
