/*
 * Describes live game objects as JSON by walking the tree from a scene's roots downwards. Each
 * object gives its name and active flags, then one entry for each known widget it carries, then
 * its children in the same form. Nothing is filtered out, so inactive objects appear too, and the
 * ordered JSON type keeps the keys in the order they are added.
 */
#include "app/ObjectDump.hpp"

#include "engine/render/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Carousel.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RichLabel.hpp"
#include "engine/ui/Slider.hpp"

namespace app {

namespace {

// The switch has no default, so a compiler can warn when a new fill method is not named here. The
// last return covers a value outside the enumeration.
const char* FillMethodName(engine::Image::FillMethod method) {
    switch (method) {
        case engine::Image::FillMethod::None:
            return "None";
        case engine::Image::FillMethod::Horizontal:
            return "Horizontal";
        case engine::Image::FillMethod::Vertical:
            return "Vertical";
        case engine::Image::FillMethod::Radial360:
            return "Radial360";
    }
    return "None";
}

// GetComponent gives null for a component the object lacks, and its key is then left out. The
// tests are independent, not alternatives: an object with both an Image and a Button gets both
// entries.
void AddWidgets(const engine::GameObject& object, nlohmann::ordered_json& out) {
    if (const auto* label = object.GetComponent<engine::Label>()) {
        // A braced list of pairs that each start with a string becomes a JSON object, not an
        // array; the other widgets rely on the same rule.
        out["label"] = {{"text", label->text}, {"color", label->color.ToHex()}};
    }
    if (const auto* rich = object.GetComponent<engine::RichLabel>()) {
        out["richLabel"] = {{"text", rich->text}, {"plainText", rich->PlainText()}};
    }
    if (const auto* button = object.GetComponent<engine::Button>()) {
        out["button"] = {{"interactable", button->IsInteractable()}};
    }
    if (const auto* image = object.GetComponent<engine::Image>()) {
        // An image without a sprite is written with an empty name, so the key is there for every
        // image.
        out["image"] = {{"color", image->color.ToHex()},
                        {"fillMethod", FillMethodName(image->fillMethod)},
                        {"fillAmount", image->fillAmount},
                        {"sprite", image->sprite ? image->sprite->name : std::string{}}};
    }
    if (const auto* slider = object.GetComponent<engine::Slider>()) {
        out["slider"] = {{"value", slider->value()},
                         {"min", slider->minValue()},
                         {"max", slider->maxValue()},
                         {"interactable", slider->IsInteractable()}};
    }
    if (const auto* field = object.GetComponent<engine::InputField>()) {
        out["inputField"] = {{"text", field->text()},
                             {"interactable", field->IsInteractable()},
                             {"focused", field->isFocused()}};
    }
    if (const auto* carousel = object.GetComponent<engine::Carousel>()) {
        out["carousel"] = {{"page", carousel->page()}, {"pageCount", carousel->pageCount()}};
    }
    if (const auto* animator = object.GetComponent<engine::Animator>()) {
        out["animator"] = {{"state", animator->currentState()},
                           {"normalizedTime", animator->normalizedTime()}};
    }
    if (const auto* group = object.GetComponent<engine::CanvasGroup>()) {
        out["canvasGroup"] = {{"alpha", group->alpha}, {"interactable", group->interactable}};
    }
}

}  // namespace

// Calls itself for each child, so the depth of the recursion is the depth of the tree. Tag and
// children are left out when empty, and a reader must take a missing key as none.
nlohmann::ordered_json ObjectDump::Object(const engine::GameObject& object) {
    // Both flags are written because they can differ: a child that is on under a parent that is
    // off has activeSelf true and active false.
    nlohmann::ordered_json out = {{"name", object.name},
                                  {"active", object.activeInHierarchy()},
                                  {"activeSelf", object.activeSelf()}};
    if (!object.tag.empty()) {
        out["tag"] = object.tag;
    }
    AddWidgets(object, out);
    if (!object.children().empty()) {
        nlohmann::ordered_json children = nlohmann::ordered_json::array();
        for (const auto& child : object.children()) {
            children.push_back(Object(*child));
        }
        // Moved, since the array holds the whole subtree and would otherwise be copied again at
        // every level.
        out["children"] = std::move(children);
    }
    return out;
}

// Unlike the children of an object, the objects key is written even for a scene without roots, as
// an empty array.
nlohmann::ordered_json ObjectDump::Scene(const engine::Scene& scene) {
    nlohmann::ordered_json roots = nlohmann::ordered_json::array();
    for (const auto& root : scene.roots()) {
        roots.push_back(Object(*root));
    }
    return {{"scene", scene.name()}, {"objects", std::move(roots)}};
}

}  // namespace app
