#pragma once

#include <string>

#include "engine/Component.hpp"

namespace shell {

// Put on a text label of a scene: when the label starts, its text becomes the translation of
// `key` (or, when `key` is empty, of the label object's name). A label keeps that text; it does
// not follow a later change of language, which reloads the home scene instead.
class I18N : public engine::Component {
  public:
    std::string key;

    // The translation of a key; a key with no translation shows itself, so that the gap is seen
    // and can be filled.
    static std::string Text(const std::string& key);
    // The translation with its placeholder "$$$" replaced by a value.
    static std::string TextWith(const std::string& key, const std::string& value);

  protected:
    void Start() override;
};

}  // namespace shell
