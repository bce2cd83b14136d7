/*
 * Turns a plain or rich label into sized, coloured text runs, multiplying sizes by the label's
 * world scale.
 */
#include "frontend/LabelText.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Label.hpp"

namespace frontend {

std::vector<engine::RichLabel::Run> LabelText::Runs(const engine::Label& label, engine::Color color,
                                                    float textScale, float fit) {
    // Only the vertical scale counts: font size 20 at scale 2, textScale 1.5 and fit 0.5 gives 30.
    const float scale = label.transform().lossyScale().y * textScale * fit;
    return {{label.text, color, label.fontSize * scale, label.bold, false}};
}

std::vector<engine::RichLabel::Run> LabelText::Runs(const engine::RichLabel& label,
                                                    engine::Color modifier, float textScale) {
    const float scale = label.transform().lossyScale().y * textScale;
    // A copy, so tinting and scaling never reach the label itself.
    auto runs = label.Runs();
    for (auto& run : runs) {
        run.color = run.color * modifier;
        run.size *= scale;
    }
    return runs;
}

}  // namespace frontend
