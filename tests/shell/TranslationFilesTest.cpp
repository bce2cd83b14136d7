/*
 * Checks the translation files against each other, against the keys used by code and against the
 * shop's catalogues. Most tests parse the XML themselves through Read, which also notices repeated
 * keys; the last goes through I18NDictionary and compares the two. English is the yardstick: the
 * first test ties the other languages to its keys, so the later ones need to look up keys in
 * English alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <set>

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "platform/LogCapture.hpp"
#include "profile/DanceCatalog.hpp"
#include "profile/KitCatalog.hpp"
#include "shell/I18NDictionary.hpp"

namespace {

const std::filesystem::path kFolder =
    std::filesystem::path(TOVENYX_SOURCE_DATA_DIR) / "XMLTranslations";
// The names serve both as file names without their ending and as values of the "Language"
// preference. English is in the list too, so its own repeats and empty texts are caught.
const char* const kLanguages[] = {"English", "Spanish", "French", "Italian", "Brasilian", "German"};

// Every key that code looks up with I18NDictionary::Get, by the screen that asks.
const char* const kKeysLookedUpByCode[] = {
    // match set-up: the daily challenge pop-up
    "ExplicacionReto",
    // skill buttons and the player information balloon
    "skill_push", "skill_powershot", "skill_magnet", "skill_giant", "skill_sprint",
    "skill_teleport", "skill_remote_control", "skill_multiply", "skill_push_desc",
    "skill_powershot_desc", "skill_magnet_desc", "skill_giant_desc", "skill_sprint_desc",
    "skill_teleport_desc", "skill_remote_control_desc",
    // result screen
    "victory", "defeat", "draw", "you_won_points_1", "you_won_points_2", "you_lost_points_1",
    "you_lost_points_2", "RetoPerdido", "div_short",
    // upgrades
    "tituloVelocidad", "descripcionVelocidad", "tituloDisparo", "descripcionDisparo",
    "tituloInteligencia", "descripcionInteligencia", "tituloFuerza", "descripcionFuerza",
    // seasons
    "division", "puntos", "cash", "usos",
    // shop acquisition pop-up, player selection
    "hasObtenido", "unlocked",
    // slot machine
    "hasConseguidoUnaCamiseta", "hasConseguidoCincoCash", "hasConseguidoDoblePuntos",
    "hasConseguidoBotinDoble", "hasConseguidoBalonPegado", "hasConseguidoEmpujar",
    "hasConseguidoIman", "hasConseguidoMaximaVelocidad", "hasConseguidoMuro",
    "hasConseguidoPotenciaDeChut", "hasConseguidoTeletransporte", "hasConseguidoQuinteBilletes",
    "hasConseguidoUnBillete", "hasConseguidoUnBaile", "queSuerteTragaperras",
    "cashGanadoTragaperras", "totalTiradasTragaperras", "tresTiradasTragaperras",
    // rival search, notifications
    "buscarOponente", "Inicio_temporada_Push", "UnDia_temporada_Push",
    // the advertising overlays: rewarded video, banner and interstitial
    "Anuncio", "VideoRecompensaTexto", "Saltar", "Cerrar", "RecompensaEn", "RecompensaLista",
    "Consejo", "SabiasQue", "Consejo1", "Consejo2", "Consejo3", "Consejo4", "Consejo5", "Consejo6",
    "Consejo7", "Consejo8"};

// The texts in which code replaces "$$$" by a number.
const char* const kKeysWithPlaceholder[] = {
    "ExplicacionReto",         "hasObtenido",           "RecompensaEn", "cashGanadoTragaperras",
    "totalTiradasTragaperras", "tresTiradasTragaperras"};

// Searching goes on after the three characters just found, so they are not counted twice: "$$$$$$"
// is two placeholders, not four.
std::size_t Placeholders(const std::string& text) {
    std::size_t count = 0;
    for (auto at = text.find("$$$"); at != std::string::npos; at = text.find("$$$", at + 3)) {
        ++count;
    }
    return count;
}

// A map alone would hide a repeated key, so repeats are kept beside it.
struct Table {
    std::map<std::string, std::string> texts;
    std::vector<std::string> duplicates;
};

// A file that does not parse is reported here but does not end the test; the caller goes on with
// whatever was read, possibly nothing.
Table Read(const std::string& language) {
    pugi::xml_document document;
    const auto file = kFolder / (language + ".xml");
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    EXPECT_TRUE(result) << file << ": " << result.description() << " at " << result.offset;
    Table table;
    for (const pugi::xml_node& entry : document.document_element().children()) {
        // Comments and other nodes between the entries carry no key.
        if (entry.type() != pugi::node_element) {
            continue;
        }
        // emplace leaves an existing entry alone, so the first text of a repeated key stays and
        // the later one is noted as a duplicate.
        if (!table.texts.emplace(entry.name(), entry.text().get()).second) {
            table.duplicates.push_back(entry.name());
        }
    }
    return table;
}

TEST(TranslationFilesTest, EveryFileParsesWithTheEnglishKeysEachOnceAndTheSamePlaceholders) {
    const Table english = Read("English");
    // With no English keys the comparisons below would have nothing to go through, so the test
    // stops here.
    ASSERT_FALSE(english.texts.empty());
    for (const char* language : kLanguages) {
        const Table table = Read(language);
        // The message is built only on failure, when there is a first duplicate to name.
        EXPECT_TRUE(table.duplicates.empty()) << language << " repeats " << table.duplicates[0];
        for (const auto& [key, text] : english.texts) {
            const auto found = table.texts.find(key);
            if (found == table.texts.end()) {
                ADD_FAILURE() << language << " lacks " << key;
                // There is no text to compare, but the remaining keys are still checked, so one
                // run lists everything that is lacking.
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << language << " " << key;
            // Just the number has to agree; each language may put its placeholder where its
            // grammar wants it.
            EXPECT_EQ(Placeholders(found->second), Placeholders(text)) << language << " " << key;
        }
        // The other direction: together the two loops make the sets of keys equal.
        for (const auto& [key, text] : table.texts) {
            EXPECT_TRUE(english.texts.contains(key)) << language << " has " << key << " alone";
        }
    }
}

TEST(TranslationFilesTest, EnglishHoldsEveryKeyTheCodeLooksUp) {
    // Not const, because operator[] is used below. A missing key yields an empty text there, whose
    // count of 0 fails the check and names the key.
    Table english = Read("English");
    for (const char* key : kKeysLookedUpByCode) {
        EXPECT_TRUE(english.texts.contains(key)) << key;
    }
    for (const char* key : kKeysWithPlaceholder) {
        EXPECT_EQ(Placeholders(english.texts[key]), 1U) << key;
    }
}

// The shop names its kits and dances by "kit_" and "dance_" and their keys.
TEST(TranslationFilesTest, EnglishNamesEveryKitAndDanceOfTheShop) {
    engine::Resources::SetDataDir(TOVENYX_SOURCE_DATA_DIR);
    Table english = Read("English");
    // The name is looked up by prefix and key together, so a kit added to the catalogue needs its
    // "kit_" entry in the file as well.
    for (const profile::Kit& kit : profile::KitCatalog::Shared().kits()) {
        EXPECT_TRUE(english.texts.contains("kit_" + kit.key)) << kit.key;
    }
    for (const profile::Dance& dance : profile::DanceCatalog::Shared().dances()) {
        EXPECT_TRUE(english.texts.contains("dance_" + dance.key)) << dance.key;
    }
}

TEST(TranslationFilesTest, EachLanguageLoadsCleanlyThroughTheDictionary) {
    engine::Resources::SetDataDir(TOVENYX_SOURCE_DATA_DIR);
    for (const char* language : kLanguages) {
        engine::Engine engine;
        // Set before InitXML, which picks the file by it.
        engine::Prefs::SetString("Language", language);
        // Starts after the engine is made, so that a line in the log comes from loading the
        // dictionary.
        const test_support::LogCapture log;
        shell::I18NDictionary::InitXML();
        EXPECT_TRUE(log.Lines().empty()) << language;
        // Comparing with the file read directly shows that this language was loaded, and not the
        // one from the round before.
        EXPECT_EQ(shell::I18NDictionary::Get("victory"), Read(language).texts["victory"]);
    }
    // The dictionary and the data folder are process-wide and would otherwise stay set for the
    // tests that follow.
    shell::I18NDictionary::Clear();
    engine::Resources::Reset();
}

}  // namespace
