/*
 * Reads both word lists of the rival search from one JSON file and checks them while loading, so a
 * constructed pool has no empty list and no empty text.
 */
#include "shell/RivalPool.hpp"

#include "engine/Resources.hpp"
#include "profile/JsonDataFile.hpp"

namespace shell {

namespace {

// Copies the list in file order and keeps duplicates, which carry the weighting. Errors name the
// entry counted from 0, so the third name is "names[2]".
std::vector<std::string> Texts(const profile::JsonDataFile& file, const char* name) {
    const nlohmann::json& list = file.Array(file.root(), name, "top level");
    if (list.empty()) {
        file.Fail(name, "must not be empty");
    }
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string() || list[i].get<std::string>().empty()) {
            file.Fail(std::string(name) + "[" + std::to_string(i) + "]",
                      "expected a non-empty text");
        }
        texts.push_back(list[i].get<std::string>());
    }
    return texts;
}

}  // namespace

RivalPool::RivalPool(const std::filesystem::path& path) {
    const profile::JsonDataFile file(path);
    names_ = Texts(file, "names");
    searchWords_ = Texts(file, "searchWords");
}

const RivalPool& RivalPool::Shared() {
    // Built once, on the first call; if the constructor throws, the next call tries again.
    static const RivalPool pool(engine::Resources::dataDir() / "rivals.json");
    return pool;
}

}  // namespace shell
