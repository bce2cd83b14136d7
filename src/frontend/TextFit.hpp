#pragma once

#include <string>
#include <vector>

#include "engine/ui/Rect.hpp"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace frontend {

class FontSet;

// Finds the texts of the interface that spill out of their boxes, set as the painter sets them:
// at the interface scale the player chose, wrapped where they wrap and shrunk as far as they
// may. Every shown label counts, whether its canvas is on top or covered.
class TextFit {
  public:
    struct Overflow {
        // The label's object and its parents, "Canvas/Window/Title".
        std::string path;
        std::string text;
        engine::Rect box;
        // What the text needs at the smallest size it may take.
        float width = 0.0F;
        float height = 0.0F;
    };

    TextFit() = delete;

    static std::vector<Overflow> Overflows(FontSet& fonts,
                                           const std::vector<engine::Scene*>& scenes,
                                           float pixelScale);
    // Of the scenes the window draws, on screens of 1280x720, 1920x1080 and 2560x1440.
    static std::vector<Overflow> Overflows(engine::Engine& engine);
};

}  // namespace frontend
