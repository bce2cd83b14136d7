/*
 * Reads JSON settings files into a Settings value and holds the one the process uses. Load takes
 * the defaults first and the override second; each file passes through ReadFile and Parse, and
 * Apply then walks its nested objects, joining member names with dots until it reaches a name in
 * Schema. The schema entry decides which kind of value is accepted and where it is written, so a
 * later file replaces just the settings it names. A fault throws before Load returns, so no
 * half-filled value gets out. Loading and installing are separate steps: Current changes only
 * through Install.
 */
#include "platform/Settings.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/JsonText.hpp"
#include "engine/Resources.hpp"
#include "engine/XdgDirectories.hpp"
#include "platform/SettingsError.hpp"
#include "platform/TextPosition.hpp"

namespace platform {

namespace {

using Json = nlohmann::json;

// How one setting is written into the settings: by the kind of its value.
using TextTarget = std::function<void(Settings&, std::string)>;
using ListTarget = std::function<void(Settings&, std::vector<std::string>)>;
using FlagTarget = std::function<void(Settings&, bool)>;
using NumberTarget = std::function<void(Settings&, int)>;

// A whole number and the range it must lie in.
struct NumberField {
    // Empty for a setting that is not a number; Apply tests this before it looks at the range.
    NumberTarget target;
    // Both bounds are themselves allowed: with 1 and 60, the values 1 and 60 pass while 0 and 61
    // are refused.
    int minimum = 0;
    int maximum = 0;
};

// An entry sets one target. Apply tries text, flag and number in that order and takes whatever is
// left for a list, so an entry with no target at all would end in a call of an empty function.
struct Field {
    TextTarget text;
    ListTarget list = {};
    FlagTarget flag = {};
    NumberField number = {};
};

// The returned writer holds only the member pointer, not a Settings object, so the one static
// schema serves whichever object Apply is filling.
TextTarget SecretField(Secret Settings::*member) {
    return [member](Settings& s, std::string v) { s.*member = Secret(std::move(v)); };
}

// The same for a secret one level down: the first pointer picks the group inside Settings, the
// second the secret inside that group.
template <class Group>
TextTarget SecretField(Group Settings::*group, Secret Group::*member) {
    return
        [group, member](Settings& s, std::string v) { (s.*group).*member = Secret(std::move(v)); };
}

const std::map<std::string, Field>& Schema() {
    using S = Settings;
    // Built on the first call and kept. Keys are full dotted names, and a setting without an entry
    // here is refused by Apply.
    static const std::map<std::string, Field> schema = {
        {"advertising.rewardedVideoGameId",
         {SecretField(&S::advertising, &S::Advertising::rewardedVideoGameId), {}}},
        {"advertising.bannerAppId",
         {SecretField(&S::advertising, &S::Advertising::bannerAppId), {}}},
        {"advertising.bannerAdUnitId",
         {SecretField(&S::advertising, &S::Advertising::bannerAdUnitId), {}}},
        {"advertising.interstitialAdUnitId",
         {SecretField(&S::advertising, &S::Advertising::interstitialAdUnitId), {}}},
        {"advertising.enabled",
         {.text = {}, .flag = [](S& s, bool v) { s.advertising.enabled = v; }}},
        {"advertising.videoSeconds",
         {.text = {}, .number = {[](S& s, int v) { s.advertising.videoSeconds = v; }, 1, 60}}},
        {"analytics.apiKey", {SecretField(&S::analyticsKey), {}}},
        {"crashReporting.apiKey", {SecretField(&S::crashReportingKey), {}}},
        {"attribution.devKey", {SecretField(&S::attribution, &S::Attribution::devKey), {}}},
        {"attribution.appStoreId", {SecretField(&S::attribution, &S::Attribution::appStoreId), {}}},
        {"imageSearch.address",
         {[](S& s, std::string v) { s.imageSearch.address = std::move(v); }, {}}},
        {"imageSearch.apiKey", {SecretField(&S::imageSearch, &S::ImageSearch::apiKey), {}}},
        {"social.facebookAppId", {SecretField(&S::social, &S::Social::facebookAppId), {}}},
        {"social.graphAddress",
         {[](S& s, std::string v) { s.social.graphAddress = std::move(v); }, {}}},
        {"social.accessToken", {SecretField(&S::social, &S::Social::accessToken), {}}},
        {"gamesService.goalsLeaderboardId", {SecretField(&S::goalsLeaderboardId), {}}},
        {"store.pageAddress", {[](S& s, std::string v) { s.storePageAddress = std::move(v); }, {}}},
        {"store.moreGames",
         {{}, [](S& s, std::vector<std::string> v) { s.moreGamesLinks = std::move(v); }}},
    };
    return schema;
}

// Far larger than any settings file: a link to a device or an endless file is not read whole.
constexpr std::uintmax_t kLargestFile = 1024 * 1024;

std::string ReadFile(const std::filesystem::path& file) {
    // With an error code these queries report failure instead of throwing. A file that does not
    // exist passes this first check and is refused below, when it cannot be opened.
    std::error_code error;
    // Not a pipe, which would wait for a writer, nor a device such as /dev/zero.
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error)) {
        throw SettingsError("settings file " + file.string() + " is not a regular file");
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The size means nothing when the query failed, so the error is tested first. A file of
    // exactly 1048576 bytes is still accepted.
    if (!error && size > kLargestFile) {
        throw SettingsError("settings file " + file.string() + " is larger than 1 MiB");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw SettingsError("settings file " + file.string() + " cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parser's message may quote what it last read, which can be a key, so only the position
// of the fault is reported.
Json Parse(const std::filesystem::path& file) {
    // Kept outside the try block because the handler needs the text again to turn the parser's
    // byte offset into a line and column.
    const std::string text = ReadFile(file);
    try {
        return engine::JsonText::Parse(text);
    } catch (const engine::JsonText::Error& error) {
        const TextPosition position = TextPosition::Of(text, error.offset());
        throw SettingsError("settings file " + file.string() + " is malformed at " +
                            position.ToString() + ": " + error.what());
    }
}

// Calls itself once per object member, extending the name. For {"advertising": {"videoSeconds":
// 30}} the name goes from "" to "advertising" to "advertising.videoSeconds", where 30 lies within
// 1 to 60 and is stored.
void Apply(const Json& value, const std::string& name, const std::filesystem::path& file,
           Settings& settings) {
    // Never returns: the code after each call relies on the throw, for example before the search
    // result is dereferenced.
    const auto fail = [&](const std::string& what) {
        throw SettingsError("settings file " + file.string() + ": \"" + name + "\" " + what);
    };
    // Objects are not looked up themselves, so a misspelt group is reported at its first inner
    // value, under the full dotted name.
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            Apply(member, name.empty() ? key : name + "." + key, file, settings);
        }
        return;
    }
    const auto field = Schema().find(name);
    if (field == Schema().end()) {
        fail("is not a setting");
    }
    if (field->second.text) {
        if (!value.is_string()) {
            fail("must be a text");
        }
        field->second.text(settings, value.get<std::string>());
        return;
    }
    if (field->second.flag) {
        if (!value.is_boolean()) {
            fail("must be true or false");
        }
        field->second.flag(settings, value.get<bool>());
        return;
    }
    if (const NumberField& number = field->second.number; number.target) {
        // 5.0 is refused, being no integer in JSON terms. The range is checked in 64 bits before
        // the value is narrowed to int, so 4294967297 cannot wrap round to 1.
        if (!value.is_number_integer() || value.get<std::int64_t>() < number.minimum ||
            value.get<std::int64_t>() > number.maximum) {
            fail("must be a whole number from " + std::to_string(number.minimum) + " to " +
                 std::to_string(number.maximum));
        }
        number.target(settings, value.get<int>());
        return;
    }
    // The array test must come first, since iterating a lone string yields that string and would
    // satisfy the element test. An empty array passes and clears a list set by an earlier file;
    // lists are replaced, not joined.
    if (!value.is_array() ||
        !std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_string(); })) {
        fail("must be a list of texts");
    }
    field->second.list(settings, value.get<std::vector<std::string>>());
}

// Created on first use, which is why Current works before Install and then gives default values.
Settings& Installed() {
    static Settings settings;
    return settings;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& defaults,
                        const std::optional<std::filesystem::path>& override) {
    Settings settings;
    // The order gives the override its precedence: both files write into the same object.
    for (const auto& file : {std::optional(defaults), override}) {
        if (!file) {
            continue;
        }
        std::error_code error;
        // Only the override may be absent; missing defaults go on to Parse and fail there. The
        // existence test follows links, so a dangling link also counts as absent here and needs
        // the separate link test.
        if (file != defaults && !std::filesystem::exists(*file, error)) {
            // No file of the user's is normal; a link to one that is not there is a mistake.
            if (std::filesystem::is_symlink(*file, error)) {
                throw SettingsError("settings file " + file->string() + " is a link to " +
                                    std::filesystem::read_symlink(*file, error).string() +
                                    ", which is not there");
            }
            continue;
        }
        const Json document = Parse(*file);
        // Without this, a bare value such as 5 would reach Apply with an empty name and be
        // reported as an unknown setting called "".
        if (!document.is_object()) {
            throw SettingsError("settings file " + file->string() + " does not hold an object");
        }
        Apply(document, "", *file, settings);
    }
    return settings;
}

Settings Settings::LoadForUser() {
    return Load(engine::Resources::dataDir() / "settings.json",
                engine::XdgDirectories::GameConfigDir() / "settings.json");
}

// The reference is to the one stored object, so a caller that keeps it sees the new values after a
// later Install.
const Settings& Settings::Current() {
    return Installed();
}

// Assigns into the existing object without a lock, so it must not run while another thread reads
// Current.
void Settings::Install(Settings settings) {
    Installed() = std::move(settings);
}

}  // namespace platform
