#pragma once

#include <map>
#include <optional>
#include <string>

namespace pugi {
class xml_document;
}

namespace shell {

// The translated texts of the interface: a process-wide lookup from a text key to its text in
// the user's language, with English as the second choice. The tables come from the packaged
// files "XMLTranslations/" + language name and are loaded by InitXML at start-up and after a
// change of language.
class I18NDictionary {
  public:
    // Loads both tables for the stored or device language.
    static void InitXML();
    // The language in force: the stored "Language", else the device language, which is stored
    // first.
    static std::string GetSysLanguaje();
    // Add a document's entries to the current-language table / to the English table.
    static void FillDictionary(const pugi::xml_document& document);
    static void FillDictionaryEng(const pugi::xml_document& document);
    // The text of a key: current language first, then English; nothing when neither has it.
    static std::optional<std::string> Get(const std::string& key);
    // The lower-case two-letter code of the device language ("es", "en", "iw", ...).
    static std::string GetISOLanguage();

    // Drops both tables, as at process start.
    static void Clear();

  private:
    using Table = std::map<std::string, std::string>;
    static void Fill(const pugi::xml_document& document, Table& table);
    static Table& dicTranslator();
    static std::optional<Table>& dicTranslatorEng();
};

}  // namespace shell
