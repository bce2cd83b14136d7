// A translation file of data/XMLTranslations: whatever parses fills the table.
#include <pugixml.hpp>

#include "FuzzInput.hpp"
#include "shell/I18NDictionary.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    pugi::xml_document document;
    if (document.load_buffer(input.text().data(), input.text().size())) {
        shell::I18NDictionary::Clear();
        shell::I18NDictionary::FillDictionary(document);
        shell::I18NDictionary::Get("Jugar");
    }
    return 0;
}
