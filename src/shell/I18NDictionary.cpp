#include "shell/I18NDictionary.hpp"

#include <pugixml.hpp>

#include "engine/Application.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "platform/TextPosition.hpp"

namespace shell {

namespace {

void LogError(std::string_view line) {
    engine::Log::Error(line);
}

void LogInfo(std::string_view line) {
    engine::Log::Info(line);
}

const std::string kFolder = "XMLTranslations/";
const std::string kEnglishPath = kFolder + "English";

// The tables that exist; a device language that has none of its own but a close one is read
// from that one: a Portuguese device gets the Brazilian Portuguese table rather than English.
std::string TablePath(const std::string& language) {
    return kFolder + (language == "Portuguese" ? "Brasilian" : language);
}

// The document at a resource path, or nothing when the file is missing. A file that does not
// parse is a fault of the packaged game: it is logged with its position and then treated as
// missing, so the player still gets a language.
std::optional<pugi::xml_document> LoadDocument(const std::string& path) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        return std::nullopt;
    }
    std::optional<pugi::xml_document> document(std::in_place);
    const pugi::xml_parse_result result = document->load_buffer(text->data(), text->size());
    if (!result) {
        const platform::TextPosition position = platform::TextPosition::Of(
            *text, static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)));
        LogError("Malformed translation file " + path + " at " + position.ToString() + ": " +
                 result.description());
        return std::nullopt;
    }
    return document;
}

// The text of every text and CDATA node under node, in document order. A walk without
// recursion: a hand-edited file may nest elements as deep as it likes.
std::string InnerText(const pugi::xml_node& node) {
    std::string text;
    pugi::xml_node current = node.first_child();
    while (current) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) {
            text += current.value();
        }
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling()) {
            current = current.parent();
        }
        if (current == node) {
            break;
        }
        current = current.next_sibling();
    }
    return text;
}

}  // namespace

void I18NDictionary::InitXML() {
    dicTranslator() = Table{};
    if (const auto current = LoadDocument(TablePath(GetSysLanguaje()))) {
        FillDictionary(*current);
        dicTranslatorEng() = Table{};
        if (const auto english = LoadDocument(kEnglishPath)) {
            FillDictionaryEng(*english);
        } else {
            LogError("Can't load translation XML file english");
        }
        return;
    }
    LogInfo("Can't load file\nTrying to load: " + kEnglishPath);
    if (const auto english = LoadDocument(kEnglishPath)) {
        FillDictionary(*english);
    } else {
        LogError("Can't load translation XML file english");
    }
}

std::string I18NDictionary::GetSysLanguaje() {
    std::string language = engine::Prefs::GetString("Language");
    if (language.empty()) {
        language = engine::Application::systemLanguage();
        engine::Prefs::SetString("Language", language);
    }
    return language;
}

void I18NDictionary::FillDictionary(const pugi::xml_document& document) {
    Fill(document, dicTranslator());
}

void I18NDictionary::FillDictionaryEng(const pugi::xml_document& document) {
    if (!dicTranslatorEng()) {
        dicTranslatorEng() = Table{};
    }
    Fill(document, *dicTranslatorEng());
}

std::optional<std::string> I18NDictionary::Get(const std::string& key) {
    if (const auto found = dicTranslator().find(key); found != dicTranslator().end()) {
        return found->second;
    }
    if (const auto& english = dicTranslatorEng()) {
        if (const auto found = english->find(key); found != english->end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

std::string I18NDictionary::GetISOLanguage() {
    static const std::map<std::string, std::string> codes = {
        {"Afrikaans", "af"},  {"Arabic", "ar"},     {"Basque", "eu"},    {"Belarusian", "by"},
        {"Bulgarian", "bg"},  {"Catalan", "ca"},    {"Chinese", "zh"},   {"Czech", "cs"},
        {"Danish", "da"},     {"Dutch", "nl"},      {"Estonian", "et"},  {"Faroese", "fo"},
        {"English", "en"},    {"Finnish", "fi"},    {"French", "fr"},    {"German", "de"},
        {"Greek", "el"},      {"Hebrew", "iw"},     {"Hungarian", "hu"}, {"Icelandic", "is"},
        {"Indonesian", "in"}, {"Italian", "it"},    {"Japanese", "ja"},  {"Korean", "ko"},
        {"Latvian", "lv"},    {"Lithuanian", "lt"}, {"Norwegian", "no"}, {"Polish", "pl"},
        {"Portuguese", "pt"}, {"Romanian", "ro"},   {"Russian", "ru"},   {"SerboCroatian", "sh"},
        {"Slovak", "sk"},     {"Slovenian", "sl"},  {"Spanish", "es"},   {"Swedish", "sv"},
        {"Thai", "th"},       {"Turkish", "tr"},    {"Ukrainian", "uk"}, {"Vietnamese", "vi"},
    };
    const auto found = codes.find(engine::Application::systemLanguage());
    return found != codes.end() ? found->second : "en";
}

void I18NDictionary::Clear() {
    dicTranslator() = Table{};
    dicTranslatorEng().reset();
}

void I18NDictionary::Fill(const pugi::xml_document& document, Table& table) {
    for (const pugi::xml_node& entry : document.document_element().children()) {
        if (entry.type() != pugi::node_element || table.contains(entry.name())) {
            continue;
        }
        table.emplace(entry.name(), InnerText(entry));
    }
}

I18NDictionary::Table& I18NDictionary::dicTranslator() {
    static Table table;
    return table;
}

std::optional<I18NDictionary::Table>& I18NDictionary::dicTranslatorEng() {
    static std::optional<Table> table;
    return table;
}

}  // namespace shell
