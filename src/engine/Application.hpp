#pragma once

#include <string>
#include <string_view>

namespace engine {

// Facts about the running game and the machine it runs on.
class Application {
  public:
    // The game's version, as "0.1.0".
    static std::string version();

    // The English name of the user's language, as the game's language list names it
    // ("Spanish", "Portuguese", "ChineseSimplified", ...; "Unknown" for a language outside the
    // list), from the locale of the environment: LANGUAGE's first choice, else LC_ALL,
    // LC_MESSAGES or LANG. The C and POSIX locales, or none, give "English".
    static std::string systemLanguage();
    // The same for one locale name such as "pt_BR.UTF-8" or "de".
    static std::string LanguageNameOfLocale(std::string_view locale);

    // The level of the system's programming interface, on the numbering of the phone systems
    // the game's rules of scenery are counted in. Every desktop the game builds on has what the
    // heaviest scenery asks of the highest of those levels the rules name, so it counts as 26.
    static int operatingSystemLevel();

    // The identifier of this device: the open profile's, made once and kept with it; without a
    // profile (a run that leaves no trace) one made for this process.
    static std::string deviceUniqueIdentifier();
};

}  // namespace engine
