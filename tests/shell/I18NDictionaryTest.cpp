/*
 * Loads small translation tables from a temporary data folder and checks what a key returns, which
 * language gets stored and what is logged. InitXML does the loading: it takes the language from
 * the preferences, or from the device locale when none is stored, and keeps English as the
 * fallback for single keys. The loaded tables are static, so the fixture clears them before and
 * after each test, and tables must be written before InitXML is called. The last test carries the
 * result on to labels in a scene.
 */
#include "shell/I18NDictionary.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RichLabel.hpp"
#include "platform/LogCapture.hpp"
#include "platform/TestFolders.hpp"
#include "shell/I18N.hpp"

namespace {

using engine::Prefs;
using shell::I18NDictionary;
using test_support::ScopedEnv;
using test_support::TempFolder;

// Holds two keys that the Spanish table does not offer, defeat and Jugar, so that a lookup can
// fall through to English.
const char kEnglish[] = R"(<?xml version="1.0" encoding="utf-8"?>
<translations>
  <victory>Victory!</victory>
  <defeat>Defeat</defeat>
  <Jugar>Play</Jugar>
</translations>)";

// Packs the awkward cases together: an entry inside a comment, a key given twice, and text with
// markup inside. The key usos has no English counterpart, so it disappears once Spanish is
// unloaded.
const char kSpanish[] = R"(<?xml version="1.0" encoding="utf-8"?>
<translations>
  <!-- <defeat>Derrota</defeat> -->
  <victory>¡Victoria!</victory>
  <victory>Ganaste</victory>
  <usos>usos de <b>habilidad</b></usos>
</translations>)";

// A data folder of its own, the device language from the locale, an engine with an empty
// preference store and no tables loaded.
class I18NDictionaryTest : public testing::Test {
  protected:
    // Resources must point to this folder before any InitXML call; clearing drops tables that an
    // earlier test left loaded.
    I18NDictionaryTest() {
        engine::Resources::SetDataDir(data_.path());
        I18NDictionary::Clear();
    }
    // Runs before the members are destroyed, so Resources lets go of the folder while it still
    // exists.
    ~I18NDictionaryTest() override {
        I18NDictionary::Clear();
        engine::Resources::Reset();
    }

    // The language name becomes the file name, so it must be spelled as the dictionary looks it
    // up, for instance Brasilian.
    void WriteTable(const std::string& language, const std::string& text) {
        data_.Write("XMLTranslations/" + language + ".xml", text);
    }
    void SetDeviceLocale(const char* locale) { setenv("LC_ALL", locale, 1); }

    // Declared first and therefore destroyed last, after the engine that may read from it.
    TempFolder data_;
    ScopedEnv locale_{"LC_ALL", "es_ES.UTF-8"};
    ScopedEnv languages_{"LANGUAGE", ""};
    test_support::LogCapture log_;
    engine::Engine engine_;
};

TEST_F(I18NDictionaryTest, FirstRunTakesTheDeviceLanguageAndFallsBackToEnglishPerKey) {
    WriteTable("English", kEnglish);
    WriteTable("Spanish", kSpanish);
    I18NDictionary::InitXML();
    // The language found on the device is written to the preferences, which is why the change of
    // locale further down no longer matters.
    EXPECT_EQ(Prefs::GetString("Language"), "Spanish");
    EXPECT_EQ(I18NDictionary::Get("victory"), "¡Victoria!");  // the first entry wins
    EXPECT_EQ(I18NDictionary::Get("defeat"), "Defeat");       // commented out in Spanish
    EXPECT_EQ(I18NDictionary::Get("usos"), "usos de habilidad");
    // A key in neither table gives an empty optional and not an empty text.
    EXPECT_EQ(I18NDictionary::Get("nowhere"), std::nullopt);

    // The device is read once: later the stored language rules.
    SetDeviceLocale("de_DE.UTF-8");
    I18NDictionary::InitXML();
    EXPECT_EQ(Prefs::GetString("Language"), "Spanish");
    EXPECT_EQ(I18NDictionary::Get("victory"), "¡Victoria!");
}

// The text is gathered in document order across child elements: x, y, z and w make "xyzw". With
// 50,000 nested elements, a reader that called itself once per level could run out of stack; the
// entry after the deep one shows that reading goes on properly.
TEST_F(I18NDictionaryTest, AnEntryNestedAsDeepAsAFileLikesKeepsItsTextInOrder) {
    std::string deep = "<deep>a";
    for (int i = 0; i < 50000; ++i) {
        deep += "<i>";
    }
    deep += "b";
    for (int i = 0; i < 50000; ++i) {
        deep += "</i>";
    }
    WriteTable("English", "<translations><first>x<b>y<i>z</i></b>w</first>" + deep +
                              "c</deep><last>z</last></translations>");
    I18NDictionary::InitXML();
    EXPECT_EQ(I18NDictionary::Get("first"), "xyzw");
    EXPECT_EQ(I18NDictionary::Get("deep"), "abc");
    EXPECT_EQ(I18NDictionary::Get("last"), "z");
}

// The stored language stays Japanese although there is no such table; only the lookups fall back.
// The missing file is an info message and not an error, because English can stand in.
TEST_F(I18NDictionaryTest, ALanguageWithoutATableIsServedInEnglish) {
    WriteTable("English", kEnglish);
    SetDeviceLocale("ja_JP.UTF-8");
    I18NDictionary::InitXML();
    EXPECT_EQ(Prefs::GetString("Language"), "Japanese");
    EXPECT_TRUE(log_.Has("info", "Can't load file\nTrying to load: XMLTranslations/English"));
    EXPECT_EQ(I18NDictionary::Get("victory"), "Victory!");
}

// The stored language and the file name differ here: the preference says Portuguese while the
// table is Brasilian. The root element has another name than in the tables above, and the entries
// are read all the same.
TEST_F(I18NDictionaryTest, APortugueseDeviceReadsTheBrazilianTable) {
    WriteTable("English", kEnglish);
    WriteTable("Brasilian", "<t><victory>Vitória!</victory></t>");
    SetDeviceLocale("pt_BR.UTF-8");
    I18NDictionary::InitXML();
    EXPECT_EQ(Prefs::GetString("Language"), "Portuguese");
    EXPECT_EQ(I18NDictionary::Get("victory"), "Vitória!");
    EXPECT_EQ(I18NDictionary::Get("defeat"), "Defeat");
}

TEST_F(I18NDictionaryTest, AChosenLanguageReplacesTheTablesAtTheNextLoad) {
    WriteTable("English", kEnglish);
    WriteTable("Spanish", kSpanish);
    WriteTable("German", "<t><victory>Sieg!</victory></t>");
    I18NDictionary::InitXML();
    Prefs::SetString("Language", "German");
    // Changing the preference alone leaves the loaded Spanish table in use until InitXML runs
    // again.
    EXPECT_EQ(I18NDictionary::Get("victory"), "¡Victoria!");
    I18NDictionary::InitXML();
    EXPECT_EQ(I18NDictionary::Get("victory"), "Sieg!");
    // Neither German nor English has this key, so an answer here would mean that Spanish entries
    // had survived the reload.
    EXPECT_EQ(I18NDictionary::Get("usos"), std::nullopt);
}

// A missing English table is logged as an error, yet the current language goes on working; only
// the per-key fallback is lost.
TEST_F(I18NDictionaryTest, WithoutEnglishOnlyTheCurrentLanguageAnswers) {
    WriteTable("Spanish", kSpanish);
    I18NDictionary::InitXML();
    EXPECT_TRUE(log_.Has("error", "Can't load translation XML file english"));
    EXPECT_EQ(I18NDictionary::Get("victory"), "¡Victoria!");
    EXPECT_EQ(I18NDictionary::Get("defeat"), std::nullopt);

    Prefs::SetString("Language", "Japanese");
    // A second capture, opened after the first load, so the error found in it must come from the
    // load below and not from the earlier one.
    const test_support::LogCapture again;
    I18NDictionary::InitXML();
    EXPECT_TRUE(again.Has("error", "Can't load translation XML file english"));
    EXPECT_EQ(I18NDictionary::Get("victory"), std::nullopt);
}

TEST_F(I18NDictionaryTest, AMalformedTableIsReportedWithItsPositionAndTreatedAsMissing) {
    WriteTable("English", kEnglish);
    WriteTable("Spanish",
               "<t>\n  <victory>¡Victoria!</victory>\n  <defeat>Derrota</derrota>\n</t>");
    I18NDictionary::InitXML();
    const auto lines = log_.Lines();
    const auto errors = std::count_if(lines.begin(), lines.end(), [](const auto& line) {
        return line.level == "error" &&
               line.text.starts_with(
                   "Malformed translation file XMLTranslations/Spanish at line 3");
    });
    // Exactly one report is expected, so a repeated message for the same file would fail as well.
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log_.Has("info", "Can't load file\nTrying to load: XMLTranslations/English"));
    EXPECT_EQ(I18NDictionary::Get("victory"), "Victory!");
}

TEST_F(I18NDictionaryTest, TheIsoCodeFollowsTheDeviceNotTheStoredLanguage) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // A stored language that must not show up in the results: none of the expected codes is "de".
    Prefs::SetString("Language", "German");
    // The codes are not simply the first two letters of the locale. Hebrew and Indonesian give the
    // older codes iw and in, be becomes by and sr becomes sh, while both Chinese locales, the C
    // locale and an unknown one end up as "en".
    for (const Case c : {Case{"es_ES.UTF-8", "es"}, Case{"he_IL.UTF-8", "iw"}, Case{"id_ID", "in"},
                         Case{"be_BY.UTF-8", "by"}, Case{"sr_RS", "sh"}, Case{"pt_BR.UTF-8", "pt"},
                         Case{"zh_CN.UTF-8", "en"}, Case{"zh_TW.UTF-8", "en"}, Case{"C", "en"},
                         Case{"xx_XX", "en"}}) {
        SetDeviceLocale(c.locale);
        EXPECT_EQ(I18NDictionary::GetISOLanguage(), c.code) << c.locale;
    }
}

// Covers a label found by its object's name, one with a key, an object with both label kinds,
// where both are filled, and a key without a translation. The last replaces the placeholder with a
// visible marker and logs an error.
TEST_F(I18NDictionaryTest, LabelsShowTheTranslationOfTheirKeyOrTheirName) {
    WriteTable("English", kEnglish);
    // The table is loaded before the scene, so the components find it when they fill their labels.
    // The fixture's locale is Spanish, so these texts come through the English fallback.
    I18NDictionary::InitXML();
    auto& scenes = engine_.scenes();
    scenes.RegisterScene("Home", [](engine::Scene& scene) {
        auto& named = scene.CreateObject("Jugar");
        named.AddComponent<engine::Label>();
        named.AddComponent<shell::I18N>();
        auto& keyed = scene.CreateObject("Title");
        keyed.AddComponent<engine::RichLabel>();
        keyed.AddComponent<shell::I18N>().key = "victory";
        auto& both = scene.CreateObject("Both");
        both.AddComponent<engine::Label>();
        both.AddComponent<engine::RichLabel>();
        both.AddComponent<shell::I18N>().key = "defeat";
        auto& missing = scene.CreateObject("Missing");
        missing.AddComponent<engine::Label>().text = "placeholder";
        missing.AddComponent<shell::I18N>().key = "gone";
    });
    scenes.LoadScene("Home");
    engine_.Frame(0.1);
    engine_.Frame(0.1);
    auto& scene = *scenes.activeScene();
    EXPECT_EQ(scene.Find("Jugar")->GetComponent<engine::Label>()->text, "Play");
    EXPECT_EQ(scene.Find("Title")->GetComponent<engine::RichLabel>()->text, "Victory!");
    EXPECT_EQ(scene.Find("Both")->GetComponent<engine::Label>()->text, "Defeat");
    EXPECT_EQ(scene.Find("Both")->GetComponent<engine::RichLabel>()->text, "Defeat");
    EXPECT_EQ(scene.Find("Missing")->GetComponent<engine::Label>()->text, "TranslationKey: gone");
    EXPECT_TRUE(log_.Has("error", "Can't obtain translation: gone"));
}

}  // namespace
