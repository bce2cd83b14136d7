#include "frontend/Letterbox.hpp"

#include <gtest/gtest.h>

namespace {

using frontend::Letterbox;

TEST(LetterboxTest, FitsTheCanvasAndMapsPointsBack) {
    struct Case {
        int width, height;
        float scale;
        engine::Rect viewport;
    };
    const Case cases[] = {
        {1280, 720, 1.0F, {0.0F, 0.0F, 1280.0F, 720.0F}},
        {2560, 1440, 2.0F, {0.0F, 0.0F, 2560.0F, 1440.0F}},
        // Taller than 16:9: bars above and below.
        {1280, 1024, 1.0F, {0.0F, 152.0F, 1280.0F, 720.0F}},
        // Wider: bars at the sides.
        {1920, 720, 1.0F, {320.0F, 0.0F, 1280.0F, 720.0F}},
        // Bars that would split a canvas pixel are rounded to whole ones.
        {1280, 1001, 1.0F, {0.0F, 141.0F, 1280.0F, 720.0F}},
        {640, 480, 0.5F, {0.0F, 60.0F, 640.0F, 360.0F}},
    };
    for (const Case& c : cases) {
        const Letterbox box(c.width, c.height);
        EXPECT_FLOAT_EQ(box.scale(), c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(box.viewport(), c.viewport) << c.width << "x" << c.height;
        const engine::Rect v = c.viewport;
        EXPECT_EQ(box.ToCanvas(v.x, v.y), (engine::Vector2{0.0F, 0.0F}));
        EXPECT_EQ(box.ToCanvas(v.x + v.width, v.y + v.height), (engine::Vector2{1280.0F, 720.0F}));
    }
}

TEST(LetterboxTest, WindowUnitsAndTouchFractionsReachTheSameCanvasPoint) {
    // A high-DPI window of 1000x1000 units drawn on 2000x2000 pixels: the canvas is 2000x1125
    // pixels with bars of 437.5 pixels above and below.
    const Letterbox box(2000, 2000);
    EXPECT_EQ(box.WindowToCanvas(500.0F, 500.0F, 1000, 1000), (engine::Vector2{640.0F, 360.0F}));
    EXPECT_EQ(box.NormalizedToCanvas(0.5F, 0.5F), (engine::Vector2{640.0F, 360.0F}));
    EXPECT_EQ(box.WindowToCanvas(0.0F, 218.75F, 1000, 1000), (engine::Vector2{0.0F, 0.0F}));
    // A point on the bar lies above the canvas.
    EXPECT_LT(box.WindowToCanvas(500.0F, 10.0F, 1000, 1000).y, 0.0F);
}

}  // namespace
