/*
 * Keeps a log in memory and on the error stream, and works out folders and the device language
 * from environment variables. The log lines are the only state that changes between calls, and a
 * mutex guards them. The environment is read again on each call, so a changed variable counts from
 * the next one.
 */
#include "platform/StopgapServices.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>

namespace platform::stopgap {

namespace {

// Guards logLines. Log also holds it while writing to the error stream, so lines from two threads
// do not mix there.
std::mutex logMutex;
std::vector<std::string> logLines;

// The level goes to the error stream only; the stored line is the bare text. Stored lines pile up
// until ClearRecentLogLines.
void Log(std::string_view level, std::string_view line) {
    std::lock_guard lock(logMutex);
    logLines.emplace_back(line);
    std::cerr << "[" << level << "] " << line << '\n';
}

// Only an absolute path in the variable counts; an empty or relative one is passed over. With
// HOME=/home/player and no XDG_STATE_HOME the state folder is /home/player/.local/state/tovenyx;
// without HOME too, it lies below the working directory.
std::filesystem::path XdgFolder(const char* variable, const char* fallbackBelowHome) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value == '/') {
        return std::filesystem::path(value) / "tovenyx";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / fallbackBelowHome / "tovenyx";
}

// The first variable that is set and not empty wins, so LC_ALL outranks LC_MESSAGES and that
// outranks LANG.
std::string LocaleOfMessages() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

}  // namespace

void LogInfo(std::string_view line) {
    Log("info", line);
}

void LogError(std::string_view line) {
    Log("error", line);
}

// Returns a copy made under the lock, so the caller can go through it while other threads log.
std::vector<std::string> RecentLogLines() {
    std::lock_guard lock(logMutex);
    return logLines;
}

void ClearRecentLogLines() {
    std::lock_guard lock(logMutex);
    logLines.clear();
}

std::filesystem::path UserStateFolder() {
    return XdgFolder("XDG_STATE_HOME", ".local/state");
}

std::filesystem::path UserConfigFolder() {
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path DataFolder() {
    const char* value = std::getenv("TOVENYX_DATA_DIR");
    if (value != nullptr && *value != '\0') {
        return value;
    }
    return TOVENYX_SOURCE_DATA_DIR;
}

// The extension is added here: "XMLTranslations/English" opens XMLTranslations/English.xml in the
// data folder. An empty file gives an empty text, not nothing.
std::optional<std::string> LoadDataText(const std::string& path) {
    std::ifstream in(DataFolder() / (path + ".xml"), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string DeviceLanguageName() {
    const std::string locale = LocaleOfMessages();
    if (locale == "C" || locale.starts_with("C.") || locale == "POSIX") {
        return "English";
    }
    // "pt_BR.UTF-8" splits at 2 into "pt" and, with the dot at 5, a region of 5 - 2 - 1 = 2
    // characters, "BR". In "pt_BR" the second search finds nothing and the count becomes huge,
    // which substr cuts to the end of the text. "de.UTF-8" has no underscore and so no region.
    const std::size_t languageEnd = locale.find_first_of("_.@");
    const std::string language = locale.substr(0, languageEnd);
    std::string region;
    if (languageEnd != std::string::npos && locale[languageEnd] == '_') {
        region = locale.substr(languageEnd + 1,
                               locale.find_first_of(".@", languageEnd) - languageEnd - 1);
    }
    // The one language whose region matters: "zh_HK" is traditional, "zh_CN" simplified, and "zh"
    // alone plain "Chinese".
    if (language == "zh") {
        if (region == "TW" || region == "HK" || region == "MO") {
            return "ChineseTraditional";
        }
        return region.empty() ? "Chinese" : "ChineseSimplified";
    }
    // Several codes may share a name, as "iw" and "he" do. The match is exact, so an upper-case
    // code ends as "Unknown".
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},
        {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
        {"cs", "Czech"},         {"da", "Danish"},        {"nl", "Dutch"},
        {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
        {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},
        {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
        {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
        {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
        {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},
        {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
        {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
        {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
        {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
        {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
    };
    const auto found = names.find(language);
    return found != names.end() ? found->second : "Unknown";
}

}  // namespace platform::stopgap
