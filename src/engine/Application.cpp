/*
 * Answers questions about the build, the machine and the user from constants, the process
 * environment and the open Profile. The language takes two steps: systemLanguage picks one locale
 * name out of the environment, and LanguageNameOfLocale splits it and looks its language up in a
 * fixed table. Codes are lowered before they are compared, so the table's codes must be lower
 * case. The language is worked out afresh on each call.
 */
#include "engine/Application.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "engine/Profile.hpp"

namespace engine {

namespace {

// ISO 639 codes (with the older ones some systems still report) and the names the game knows.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},
    {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
    {"cs", "Czech"},         {"da", "Danish"},        {"nl", "Dutch"},
    {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},
    {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"no", "Norwegian"},     {"nb", "Norwegian"},     {"nn", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
    {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
    {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

std::string Lower(std::string_view text) {
    std::string lower{text};
    // std::tolower is undefined for negative values, which a plain char can hold for bytes beyond
    // ASCII, hence the unsigned parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A variable set to the empty string counts as unset, so the search goes on to the next one. The
// view points into the environment's own storage and must be used before the environment changes.
std::string_view FirstSet(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        if (const char* value = std::getenv(variable); value != nullptr && value[0] != '\0') {
            return value;
        }
    }
    return {};
}

}  // namespace

std::string Application::version() {
    return TOVENYX_VERSION;
}

int Application::operatingSystemLevel() {
    return 26;
}

std::string Application::LanguageNameOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string_view withoutExtras = locale.substr(0, locale.find_first_of(".@"));
    // "pt_BR.UTF-8" has become "pt_BR" here and splits into "pt" and "br"; with no separator, npos
    // makes substr take the whole text as the language.
    const std::size_t separator = withoutExtras.find_first_of("_-");
    const std::string language = Lower(withoutExtras.substr(0, separator));
    const std::string territory = separator == std::string_view::npos
                                      ? std::string{}
                                      : Lower(withoutExtras.substr(separator + 1));
    if (language.empty() || language == "c" || language == "posix") {
        return "English";
    }
    // Chinese is the one language whose name depends on the territory, so it is settled before the
    // table, which has no entry for it.
    if (language == "zh") {
        if (territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant") {
            return "ChineseTraditional";
        }
        if (territory == "cn" || territory == "sg" || territory == "hans") {
            return "ChineseSimplified";
        }
        return "Chinese";
    }
    for (const auto& [code, name] : kLanguages) {
        if (code == language) {
            return std::string{name};
        }
    }
    return "Unknown";
}

std::string Application::systemLanguage() {
    const std::string_view locale = FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
    const std::string base = Lower(locale.substr(0, locale.find_first_of(".@")));
    // LANGUAGE lists the user's preferred languages in order; like gettext, it only counts
    // when a real locale is in force.
    if (!base.empty() && base != "c" && base != "posix") {
        const std::string_view choices = FirstSet({"LANGUAGE"});
        // "de:en" gives "de"; an empty first choice, as in ":en", falls through to the locale
        // itself.
        if (const std::string_view first = choices.substr(0, choices.find(':')); !first.empty()) {
            return LanguageNameOfLocale(first);
        }
    }
    return LanguageNameOfLocale(locale);
}

std::string Application::deviceUniqueIdentifier() {
    if (const Profile* profile = Profile::Current()) {
        return profile->deviceId();
    }
    // Made on the first call without a profile and kept, so later such calls in this process get
    // the same identifier.
    static const std::string traceless = Profile::MakeDeviceId();
    return traceless;
}

}  // namespace engine
