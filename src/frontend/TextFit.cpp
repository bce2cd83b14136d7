#include "frontend/TextFit.hpp"

#include <algorithm>

#include "engine/DisplaySettings.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RichLabel.hpp"
#include "engine/ui/UiRect.hpp"
#include "frontend/FontSet.hpp"
#include "frontend/LabelText.hpp"

namespace frontend {

namespace {

// Half a pixel of slack, as the layout itself allows when it decides to shrink.
constexpr float kTolerance = 0.5F;

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::GameObject* up = object.parent(); up != nullptr; up = up->parent()) {
        path = up->name + "/" + path;
    }
    return path;
}

template <class AnyLabel>
void Measure(FontSet& fonts, const AnyLabel& label, std::vector<engine::RichLabel::Run> runs,
             TextFrame frame, std::vector<TextFit::Overflow>& out) {
    const TextLayout layout = TextLayout::Build(fonts, runs, frame);
    if (layout.width() > frame.width + kTolerance || layout.height() > frame.height + kTolerance) {
        out.push_back({PathOf(label.gameObject()), label.text,
                       label.gameObject().template GetComponent<engine::UiRect>()->screenRect(),
                       layout.width(), layout.height()});
    }
}

template <class AnyLabel>
const engine::UiRect* Shown(const AnyLabel& label) {
    const auto* rect = label.gameObject().template GetComponent<engine::UiRect>();
    return label.text.empty() || !label.isActiveAndEnabled() ? nullptr : rect;
}

}  // namespace

std::vector<TextFit::Overflow> TextFit::Overflows(FontSet& fonts,
                                                  const std::vector<engine::Scene*>& scenes,
                                                  float pixelScale) {
    const float textScale = engine::DisplaySettings::InterfaceScale();
    std::vector<Overflow> overflows;
    for (const engine::Scene* scene : scenes) {
        for (const engine::Label* label : scene->FindObjectsOfType<engine::Label>()) {
            if (const engine::UiRect* rect = Shown(*label)) {
                TextFrame frame =
                    LabelText::Frame(*label, rect->screenRect(), pixelScale, textScale);
                // A label of a size group is set at a size every label of the group fits at,
                // so never larger than it would shrink to on its own.
                frame.bestFit = frame.bestFit || !label->sizeGroup.empty();
                Measure(fonts, *label, LabelText::Runs(*label, label->color, textScale), frame,
                        overflows);
            }
        }
        for (const engine::RichLabel* label : scene->FindObjectsOfType<engine::RichLabel>()) {
            if (const engine::UiRect* rect = Shown(*label)) {
                Measure(fonts, *label, LabelText::Runs(*label, engine::Color::White(), textScale),
                        LabelText::Frame(*label, rect->screenRect(), pixelScale, textScale),
                        overflows);
            }
        }
    }
    return overflows;
}

std::vector<TextFit::Overflow> TextFit::Overflows(engine::Engine& engine) {
    static FontSet fonts;
    std::vector<engine::Scene*> scenes{&engine.scenes().persistentScene()};
    if (engine::Scene* active = engine.scenes().activeScene()) {
        scenes.push_back(active);
    }
    // Glyphs are set at the screen's own pixels, so a text that just fits on one screen may not
    // on another: the common ones, 1280x720 to 2560x1440, each name what spills out on them.
    std::vector<Overflow> overflows;
    for (const float pixelScale : {1.0F, 1.5F, 2.0F}) {
        for (Overflow& overflow : Overflows(fonts, scenes, pixelScale)) {
            const bool named =
                std::any_of(overflows.begin(), overflows.end(),
                            [&](const Overflow& o) { return o.path == overflow.path; });
            if (!named) {
                overflows.push_back(std::move(overflow));
            }
        }
    }
    return overflows;
}

}  // namespace frontend
