/*
 * Checks the form of the version text and how a language name is found, first from a locale name
 * and then from the environment variables that choose one. Both language tests run through a table
 * of cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScopedEnv.hpp"
#include "engine/Application.hpp"

namespace {

using engine::Application;

TEST(ApplicationTest, TheVersionIsDottedNumbers) {
    // The pattern has to match the whole text, so a suffix after the third number would fail.
    EXPECT_THAT(Application::version(), ::testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

TEST(ApplicationTest, LocalesNameTheirLanguage) {
    // Covers names with and without a territory, an encoding or a modifier. Letter case does not
    // matter, the territory tells the two forms of Chinese apart, and C, POSIX and an empty name
    // count as English.
    const std::pair<const char*, const char*> cases[] = {
        {"es_ES.UTF-8", "Spanish"},
        {"es_AR", "Spanish"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"pt_PT", "Portuguese"},
        {"en_US.UTF-8", "English"},
        {"en", "English"},
        {"fr_FR@euro", "French"},
        {"it_IT.ISO-8859-1", "Italian"},
        {"de_DE.UTF-8", "German"},
        {"DE_at", "German"},
        {"ja_JP.UTF-8", "Japanese"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"he_IL.UTF-8", "Hebrew"},
        {"id_ID", "Indonesian"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"sr_RS@latin", "SerboCroatian"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"tlh_US", "Unknown"},
        {"xx", "Unknown"},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(Application::LanguageNameOfLocale(locale), language) << locale;
    }
}

TEST(ApplicationTest, TheSystemLanguageFollowsTheEnvironmentsOrder) {
    struct Case {
        std::optional<std::string> language, all, messages, lang;
        const char* expected;
    };
    // Listed by weight, the first column strongest, and an empty value passes the choice on to the
    // next. The first may hold a list, whose first entry wins, but it is ignored when the locale
    // in force is C.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "English"},
        {std::nullopt, std::nullopt, std::nullopt, "es_ES.UTF-8", "Spanish"},
        {std::nullopt, std::nullopt, "it_IT.UTF-8", "es_ES.UTF-8", "Italian"},
        {std::nullopt, "de_DE.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8", "German"},
        {std::nullopt, "", "", "pt_BR.UTF-8", "Portuguese"},
        {"fr_FR:en", std::nullopt, std::nullopt, "de_DE.UTF-8", "French"},
        {"fr", "C.UTF-8", std::nullopt, "de_DE.UTF-8", "English"},
        {"", std::nullopt, std::nullopt, "de_DE.UTF-8", "German"},
    };
    for (const Case& c : cases) {
        // All four are set in each case, so the machine's own settings cannot leak in. The guards
        // need names to last until the check.
        const ScopedEnv language{"LANGUAGE", c.language};
        const ScopedEnv all{"LC_ALL", c.all};
        const ScopedEnv messages{"LC_MESSAGES", c.messages};
        const ScopedEnv lang{"LANG", c.lang};
        EXPECT_EQ(Application::systemLanguage(), c.expected)
            << c.language.value_or("-") << " " << c.all.value_or("-") << " "
            << c.messages.value_or("-") << " " << c.lang.value_or("-");
    }
}

}  // namespace
