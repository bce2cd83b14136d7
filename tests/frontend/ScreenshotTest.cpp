/*
 * Draws whole scenes into an off-screen canvas and judges the result by its pixels. A test builds
 * its scene through the fixture or MatchScene, calls Draw, and then reads single pixels, counts
 * the ink in a rectangle or walks along a line until the background returns. PixelAt reads the
 * latest drawing, so a change to the scene shows up only after another Draw. Positions are in
 * output pixels from the top left, and the arithmetic in the tests relies on the canvas being 1280
 * by 720 unless a case says otherwise.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CanvasFixture.hpp"
#include "MatchScene.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/AnimatorController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RichLabel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/UiRect.hpp"
#include "frontend/FontSet.hpp"
#include "frontend/Frontend.hpp"
#include "frontend/OffscreenCanvas.hpp"
#include "platform/TestFolders.hpp"

namespace {

using engine::GameObject;

// Opaque black, the colour an undrawn part of the canvas is expected to have. Ink and the edge
// searches compare with it exactly, so they make sense only over a black background.
constexpr std::uint32_t kBlack = 0xFF000000U;

// Packs a colour as PixelAt returns it: red in the lowest byte, then green, blue and a full alpha.
// Rgba(255, 0, 0) is 0xFF0000FF. Each part must lie in 0 to 255, since a larger one would spill
// into its neighbour.
std::uint32_t Rgba(int r, int g, int b) {
    return 0xFF000000U | static_cast<std::uint32_t>(b << 16 | g << 8 | r);
}

// Blending rounds differently from one renderer to another by a step or two.
bool Near(std::uint32_t a, std::uint32_t b) {
    // Compares the four bytes one at a time, alpha included, because a difference between the
    // packed numbers would weigh blue far above red. A red of 128 passes against 126 but not
    // against 125.
    for (int shift = 0; shift < 32; shift += 8) {
        const int da = static_cast<int>((a >> shift) & 0xFFU);
        const int db = static_cast<int>((b >> shift) & 0xFFU);
        if (std::abs(da - db) > 2) {
            return false;
        }
    }
    return true;
}

// One pixel to look at, the colour it should have and the words that name it in a failure message.
struct Probe {
    int x, y;
    std::uint32_t expected;
    const char* what;
};

// Uses EXPECT, not ASSERT, so one wrong pixel doesn't hide the others and a single run reports
// each failing probe by its description.
void ExpectPixels(const frontend::OffscreenCanvas& canvas, std::span<const Probe> probes) {
    for (const Probe& p : probes) {
        EXPECT_PRED2(Near, canvas.PixelAt(p.x, p.y), p.expected) << p.what;
    }
}

class ScreenshotTest : public CanvasFixture {
  protected:
    // Runs before a test creates its canvas, so SDL can't pick up a display or a driver choice
    // from the shell that started the tests.
    ScreenshotTest() {
        // Screenshots are taken where there is no display at all.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }

    // Looks at the world's centre from the front, 5 units above and below it: 72 pixels a unit.
    engine::Camera& MainCamera(engine::Color background) {
        // The orthographic size is half the visible height, so 10 units fill 720 pixels. A world
        // point (x, y) lands at pixel (640 + 72x, 360 - 72y), the sum behind the probes in the
        // world tests.
        GameObject& eye = scene_->CreateObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().localPosition = {0.0F, 0.0F, -10.0F};
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 5.0F;
        camera.backgroundColor = background;
        return camera;
    }

    // The reference returned belongs to an object in the scene; tests go on to set its sprite,
    // fill or material, or reach its game object, before drawing.
    engine::Image& Box(const char* name, engine::Rect rect, engine::Color color) {
        auto& image = Element(name, rect).AddComponent<engine::Image>();
        image.color = color;
        return image;
    }

    // Pixels in the rectangle that differ from the background.
    static int Ink(const frontend::OffscreenCanvas& canvas, engine::Rect rect) {
        // The right and bottom edges are left out, so {100, 100, 250, 60} covers columns 100 to
        // 349 and rows 100 to 159, and rectangles side by side share no pixel. Any departure from
        // black counts, even a faint smoothed edge.
        int ink = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
                ink += canvas.PixelAt(x, y) != kBlack ? 1 : 0;
            }
        }
        return ink;
    }
};

TEST_F(ScreenshotTest, ImagesLandWhereTheirRectanglesAreInTheirColours) {
    Box("red", {100, 100, 200, 100}, engine::Color::FromRgba8(255, 0, 0));
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->width = 2;
    sprite->height = 2;
    sprite->SetPixels(engine::Sprite::PixelData(4, 0xFFFFFFFFU));
    Box("tinted sprite", {400, 100, 100, 100}, engine::Color::FromRgba8(0, 0, 255)).sprite = sprite;
    auto& pie = Box("half pie", {600, 100, 100, 100}, engine::Color::FromRgba8(0, 255, 0));
    // Half a turn leaves one half of the square filled. The probes expect the right half, at x
    // 675, and nothing at x 625.
    pie.fillMethod = engine::Image::FillMethod::Radial360;
    pie.fillAmount = 0.5F;
    auto& bar = Box("bar", {800, 100, 100, 100}, engine::Color::FromRgba8(255, 255, 0));
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    // A quarter of 100 pixels fills columns 800 to 824, so the probe at 810 is lit and the one at
    // 860 is not.
    bar.fillAmount = 0.25F;
    auto& rounded = Box("rounded", {1000, 100, 100, 100}, engine::Color::White());
    // The corner's circle is centred 30 pixels in from both edges, at (1030, 130). The probe at
    // (1002, 102) is about 39 pixels from it, beyond the radius, and must stay black.
    rounded.cornerRadius = 30.0F;
    // A faded group and a disabled button show through their tints.
    auto& faded = Box("faded", {100, 300, 100, 100}, engine::Color::White());
    faded.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.0F;
    auto& disabled = Box("disabled", {300, 300, 100, 100}, engine::Color::White());
    // The disabled tint is a grey of about 200 at half alpha; over black, 200 * 0.5 gives the 100
    // that the probe expects.
    disabled.gameObject().AddComponent<engine::Button>().interactable = false;
    // Later canvases draw over earlier ones whatever their order in the scene.
    GameObject& top = scene_->CreateObject("Top");
    top.AddComponent<engine::Canvas>().sortingOrder = 5;
    top.AddComponent<engine::UiRect>();
    GameObject& over = scene_->CreateObject("over", &top);
    over.AddComponent<engine::UiRect>().Place({550, 350}, {100, 100});
    over.AddComponent<engine::Image>().color = engine::Color::FromRgba8(0, 255, 255);
    // The magenta box is added last and also covers (550, 350), so drawing in the order of
    // creation would leave it on top there. Order 5 against order 1 is what makes the probe cyan.
    canvas_->GetComponent<engine::Canvas>()->sortingOrder = 1;
    Box("under", {500, 300, 100, 100}, engine::Color::FromRgba8(255, 0, 255));

    frontend::OffscreenCanvas canvas(1280, 720);
    canvas.Draw(engine_);
    const Probe probes[] = {
        {200, 150, Rgba(255, 0, 0), "inside the red box"},
        {99, 150, kBlack, "left of the red box"},
        {300, 150, kBlack, "right of the red box"},
        {450, 150, Rgba(0, 0, 255), "white sprite tinted blue"},
        {675, 150, Rgba(0, 255, 0), "right half of the half pie"},
        {625, 150, kBlack, "left half of the half pie"},
        {810, 150, Rgba(255, 255, 0), "filled quarter of the bar"},
        {860, 150, kBlack, "empty part of the bar"},
        {1050, 150, Rgba(255, 255, 255), "middle of the rounded box"},
        {1002, 102, kBlack, "rounded corner"},
        {150, 350, kBlack, "group faded out"},
        {350, 350, Rgba(100, 100, 100), "disabled button, 0.78 grey at half alpha"},
        {550, 350, Rgba(0, 255, 255), "canvas of higher sorting order on top"},
    };
    ExpectPixels(canvas, probes);
}

TEST_F(ScreenshotTest, AMaterialsPictureRepeatsOverAnImageAndMovesDownWithItsOffset) {
    // Red over blue, repeated twice down a box of 100 by 200 and once across it.
    auto stripes = std::make_shared<engine::Sprite>();
    // Eight rows of two red pixels over eight rows of two blue ones, hence 16 pixels of red and a
    // resize to 32 that fills the rest with blue.
    stripes->width = 2;
    stripes->height = 16;
    const std::uint32_t red = Rgba(255, 0, 0);
    const std::uint32_t blue = Rgba(0, 0, 255);
    engine::Sprite::PixelData pixels(16, red);
    pixels.resize(32, blue);
    stripes->SetPixels(pixels);
    auto& image = Box("tiled", {100, 400, 100, 200}, engine::Color::White());
    image.material = std::make_shared<engine::Material>();
    image.material->texture = stripes;
    // Two repeats down 200 pixels make each copy 100 pixels high, with red in its upper 50 and
    // blue in its lower 50. With no offset, y 465 is 65 pixels into the first copy and so blue.
    image.material->textureScale = {1.0F, 2.0F};
    struct Case {
        float offset;
        std::uint32_t at415, at435, at465, at490, at560;
    };
    // A quarter of a height lower, each band starts 25 pixels further down.
    const Case cases[] = {{0.0F, red, red, blue, blue, blue},
                          {0.25F, blue, red, red, blue, red},
                          {1.25F, blue, red, red, blue, red}};
    // With an offset of 0.25 the picture moves 25 pixels down: y 415 now shows what was 10 pixels
    // above the top, the blue end of the copy before. An offset of 1.25 must look the same,
    // because a whole copy more changes nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        image.material->textureOffset = {0.0F, c.offset};
        frontend::OffscreenCanvas canvas(1280, 720);
        canvas.Draw(engine_);
        // Clear of the band edges, which the picture's filter blends.
        const Probe probes[] = {
            {150, 415, c.at415, "415"},         {150, 435, c.at435, "435"},
            {150, 465, c.at465, "465"},         {150, 490, c.at490, "490"},
            {150, 560, c.at560, "560"},         {99, 500, kBlack, "left of the box"},
            {150, 601, kBlack, "under the box"}};
        ExpectPixels(canvas, probes);
    }
}

TEST_F(ScreenshotTest, TheCanvasIsLetterboxedIntoOtherShapes) {
    Box("red", {0, 0, 200, 100}, engine::Color::FromRgba8(255, 0, 0));
    // A point inside the red box, and a point on a bar if the shape has one; -1 marks a shape that
    // fits without bars.
    struct Case {
        int width, height;
        int insideX, insideY;
        int barX, barY;
    };
    // A taller output has bars of 152 pixels above; a smaller one scales the canvas down.
    const Case cases[] = {{1280, 1024, 10, 160, 10, 140}, {640, 360, 90, 40, -1, -1}};
    // At 1280x1024 the canvas starts at row 152, so (10, 160) is 8 pixels down the box while row
    // 140 is still bar. At 640x360 the scale is one half and the box shrinks to 100 by 50, which
    // still holds (90, 40). In both, 200 pixels further right is past the box.
    for (const Case& c : cases) {
        frontend::OffscreenCanvas canvas(c.width, c.height);
        canvas.Draw(engine_);
        EXPECT_EQ(canvas.PixelAt(c.insideX, c.insideY), Rgba(255, 0, 0)) << c.width;
        EXPECT_EQ(canvas.PixelAt(c.insideX + 200, c.insideY), kBlack) << c.width;
        if (c.barX >= 0) {
            EXPECT_EQ(canvas.PixelAt(c.barX, c.barY), kBlack) << c.width;
        }
    }
}

TEST_F(ScreenshotTest, LabelsInEveryScriptDrawGlyphsTheirFontsHave) {
    struct Case {
        const char* text;
        char32_t sample;
    };
    const Case cases[] = {{"Tovenyx", U'T'}, {"Ελληνικά", U'λ'}, {"中文", U'中'},
                          {"日本語", U'本'}, {"한국어", U'한'},  {"Ñandú", U'Ñ'}};
    // Each label takes 80 pixels of a step of 100, so the six rows end at 590 and the ink counted
    // for one script can't come from the next.
    float y = 10.0F;
    std::vector<engine::Rect> rects;
    for (const Case& c : cases) {
        const engine::Rect rect{100.0F, y, 600.0F, 80.0F};
        auto& label = Element(c.text, rect).AddComponent<engine::Label>();
        label.text = c.text;
        label.fontSize = 40.0F;
        rects.push_back(rect);
        y += 100.0F;
    }
    frontend::OffscreenCanvas canvas(1280, 720);
    canvas.Draw(engine_);
    // Leaves a picture behind for a person to look at; no check reads it.
    canvas.SavePng((std::filesystem::temp_directory_path() / "tovenyx-scripts.png").string());

    // Ink alone can't tell a real glyph from the empty box drawn in its place, so the face chosen
    // for a sample character is asked whether it has that character. The bold choice is checked
    // apart, since it may be another file with a smaller set of characters.
    frontend::FontSet fonts;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_GT(Ink(canvas, rects[i]), 200) << cases[i].text;
        // A face that lacks the glyph would draw an empty box instead.
        const int face = fonts.FaceFor(cases[i].sample, false, false);
        EXPECT_TRUE(TTF_GlyphIsProvided32(fonts.Font(face, 40), cases[i].sample))
            << cases[i].text << " in " << fonts.FaceFile(face);
        const int bold = fonts.FaceFor(cases[i].sample, true, false);
        EXPECT_TRUE(TTF_GlyphIsProvided32(fonts.Font(bold, 40), cases[i].sample))
            << cases[i].text << " in bold " << fonts.FaceFile(bold);
    }
}

TEST_F(ScreenshotTest, TextWrapsAlignsAndShrinksToFit) {
    // Right-aligned text hugs the right edge of its box and leaves the left empty.
    auto& right = Element("right", {100, 100, 400, 60}).AddComponent<engine::Label>();
    right.text = "Gol";
    right.alignment = engine::TextAlignment::Right;
    // A long text wraps onto several lines within its width.
    auto& wrapped = Element("wrapped", {600, 100, 200, 300}).AddComponent<engine::Label>();
    // Without wrapping, this text would run past x 800, where the test looks for ink beside the
    // box. The matching check from y 140 down makes sure the later words were moved to lower lines
    // and not just cut off.
    wrapped.text = "uno dos tres cuatro cinco seis siete ocho";
    wrapped.alignment = engine::TextAlignment::TopLeft;
    // Rich text keeps its colours.
    auto& rich = Element("rich", {100, 400, 400, 60}).AddComponent<engine::RichLabel>();
    rich.text = "<color=#FF0000>ROJO</color>";
    // A rich name too wide for its box at its size shrinks to stay inside it.
    auto& name = Element("name", {700, 500, 390, 56}).AddComponent<engine::RichLabel>();
    name.text = "WWWWWWWWWWWWWWWW";
    name.fontSize = 40.0F;
    // With wrapping off, shrinking is the way left to fit. Sixteen letters in 390 pixels leave
    // about 24 pixels for each.
    name.wrap = false;
    name.bestFit = true;

    frontend::OffscreenCanvas canvas(1280, 720);
    canvas.Draw(engine_);
    EXPECT_EQ(Ink(canvas, {100, 100, 250, 60}), 0);
    EXPECT_GT(Ink(canvas, {400, 100, 100, 60}), 100);
    EXPECT_EQ(Ink(canvas, {800, 100, 300, 300}), 0) << "wrapped text stays in its width";
    EXPECT_GT(Ink(canvas, {600, 140, 200, 100}), 100) << "later words on later lines";
    // Smoothed glyph edges are darker than the colour asked for, so the search runs along the
    // middle row of the box until it meets one fully covered pixel of pure red.
    bool red = false;
    for (int x = 100; x < 500 && !red; ++x) {
        red = canvas.PixelAt(x, 430) == Rgba(255, 0, 0);
    }
    EXPECT_TRUE(red);
    EXPECT_GT(Ink(canvas, {700, 500, 390, 56}), 100);
    // The strips of 100 pixels on both sides of the box must be empty. The check before it is
    // needed too, as a label that drew nothing would pass this one.
    EXPECT_EQ(Ink(canvas, {600, 500, 100, 56}) + Ink(canvas, {1090, 500, 100, 56}), 0)
        << "a rich label that fits best stays in its box";
}

TEST_F(ScreenshotTest, LabelsOfOneSizeGroupShareTheSizeOfTheOneThatShrinksMost) {
    // The same short word in two boxes of one group; a long text in a narrow box shrinks the
    // group. The third, outside the group, keeps its own size.
    const auto label = [this](const char* name, engine::Rect box, const char* text,
                              const char* group) -> engine::Label& {
        // Everything but the box, the text and the group is the same for the three labels, so a
        // difference in drawn height comes from the fitting.
        auto& l = Element(name, box).AddComponent<engine::Label>();
        l.text = text;
        l.fontSize = 40.0F;
        l.bestFit = true;
        l.wrap = false;
        l.sizeGroup = group;
        return l;
    };
    label("short", {100, 100, 300, 60}, "Gol", "row");
    label("long", {500, 100, 200, 60}, "Gol Gol Gol Gol", "row");
    label("alone", {800, 100, 300, 60}, "Gol", "");
    frontend::OffscreenCanvas canvas(1280, 720);
    canvas.Draw(engine_);
    // The height of the ink in a box: the size the text was set at.
    const auto inkHeight = [&canvas](int x0, int width) {
        // -1 stands for no ink found yet. The first lit row sets the top and each later one moves
        // the bottom, so rows 112 to 140 give a height of 29, both ends counted.
        int top = -1;
        int bottom = -1;
        for (int y = 100; y < 160; ++y) {
            for (int x = x0; x < x0 + width; ++x) {
                if (canvas.PixelAt(x, y) != kBlack) {
                    top = top < 0 ? y : top;
                    bottom = y;
                    // One lit pixel is enough to mark a row, so the rest of it needn't be read.
                    break;
                }
            }
        }
        return top < 0 ? 0 : bottom - top + 1;
    };
    const int grouped = inkHeight(100, 300);
    const int alone = inkHeight(800, 300);
    // An empty box measures 0, which would satisfy the comparison below; this rules out a label
    // that vanished.
    EXPECT_GT(grouped, 0);
    EXPECT_LT(grouped, alone) << "the long text shrank its whole group";
    // Both texts are made of the same letters, so at one font size their ink is equally high but
    // for a pixel or two of rounding.
    EXPECT_NEAR(grouped, inkHeight(500, 200), 2) << "both of the group at one size";
}

TEST_F(ScreenshotTest, ListsShowOnlyInsideTheirViewportAndAFocusedFieldShowsItsCaret) {
    // A list 600 pixels wide seen through a window of 200.
    GameObject& view = Element("HorizontalCamisetas", {100, 100, 200, 100});
    auto& scroll = view.AddComponent<engine::ScrollView>();
    GameObject& content = scene_->CreateObject("Content", &view);
    auto& contentRect = content.AddComponent<engine::UiRect>();
    // With both anchors at one point, sizeDelta is the full size. The pivot at the left edge makes
    // the content start at the left of its viewport and run from x 100 to 700.
    contentRect.anchorMin = contentRect.anchorMax = contentRect.pivot = {0.0F, 0.5F};
    contentRect.sizeDelta = {600.0F, 100.0F};
    content.AddComponent<engine::Image>().color = engine::Color::FromRgba8(255, 0, 0);
    scroll.content = &contentRect;

    GameObject& box = Element("Nombre", {100, 400, 400, 60});
    auto& field = box.AddComponent<engine::InputField>();
    // The label is a child of the field's box, so its rectangle starts at 0, 0 and not at the
    // box's place on the canvas.
    field.textComponent = &Element("Text", {0, 0, 400, 60}, &box).AddComponent<engine::Label>();
    field.textComponent->alignment = engine::TextAlignment::Left;
    field.textComponent->fontSize = 40.0F;
    field.SetText("Zoë");
    engine_.Frame(0.0);
    engine_.eventSystem().SetFocus(&field);

    frontend::OffscreenCanvas canvas(1280, 720);
    canvas.Draw(engine_);
    const Probe probes[] = {
        {150, 150, Rgba(255, 0, 0), "the list inside its viewport"},
        {350, 150, kBlack, "the list beyond its viewport"},
    };
    ExpectPixels(canvas, probes);
    // Glyphs of 40 pixels stand at most about 30 high; only the caret fills a column of the box.
    auto caretColumns = [&] {
        int columns = 0;
        for (int x = 100; x < 500; ++x) {
            int lit = 0;
            for (int y = 400; y < 460; ++y) {
                lit += canvas.PixelAt(x, y) == Rgba(255, 255, 255) ? 1 : 0;
            }
            // A column must be white in more than 36 of its 60 rows, which is above the height of
            // a letter's stem and below that of a caret filling the box. Only pure white counts,
            // so smoothed edges add nothing.
            columns += lit > 36 ? 1 : 0;
        }
        return columns;
    };
    EXPECT_GE(caretColumns(), 2);
    // The text stays as it was and only the focus goes, so the columns that vanish in the second
    // drawing were the caret and not letters.
    engine_.eventSystem().SetFocus(nullptr);
    canvas.Draw(engine_);
    EXPECT_EQ(caretColumns(), 0) << "no caret without the focus";
}

TEST_F(ScreenshotTest, TheWorldIsSeenThroughTheMainCamera) {
    // 5 units above and below the centre: 72 pixels a unit.
    MainCamera(engine::Color::FromRgba8(0, 0, 80));
    auto paint = [](engine::Color color) {
        auto material = std::make_shared<engine::Material>();
        material->color = color;
        return material;
    };
    GameObject& grass = scene_->CreateObject("grass");
    // Four units make 288 pixels, so the grass spans x 496 to 784. That is why x 754 still shows
    // grass beside the disc and x 790 shows the background.
    grass.transform().localScale = {4.0F, 4.0F, 1.0F};
    auto& quad = grass.AddComponent<engine::MeshRenderer>();
    quad.SetMaterial(paint(engine::Color::FromRgba8(0, 200, 0)));
    // The grass and the disc lie at the same depth; the lower order keeps the grass underneath.
    quad.sortingOrder = -1;
    GameObject& disc = scene_->CreateObject("disc");
    disc.transform().localPosition = {1.0F, 1.0F, 0.0F};
    auto& shape = disc.AddComponent<engine::MeshRenderer>();
    shape.mesh = engine::MeshRenderer::Mesh::Disc;
    shape.SetMaterial(paint(engine::Color::FromRgba8(255, 0, 0)));
    GameObject& spray = scene_->CreateObject("spray");
    spray.transform().localPosition = {-3.0F, -1.0F, 0.0F};
    auto& particles = spray.AddComponent<engine::ParticleSystem>();
    // Nothing is emitted but the one particle asked for below, and with no speed it stays at its
    // object's place, 216 pixels left of the centre and 72 below it. Its half unit is 36 pixels
    // across.
    particles.playOnAwake = false;
    particles.startSpeed = {0.0F, 0.0F};
    particles.startSize = {0.5F, 0.5F};
    particles.startColor = engine::Color::FromRgba8(255, 255, 0);
    particles.Emit(1);

    frontend::OffscreenCanvas canvas(1280, 720);
    canvas.Draw(engine_);
    const Probe lit[] = {
        {712, 288, Rgba(255, 0, 0), "the disc's centre, one unit right and up"},
        {712 + 30, 288, Rgba(255, 0, 0), "inside its radius of 36 pixels"},
        {712 + 42, 288, Rgba(0, 200, 0), "the grass under it"},
        {640 + 150, 360, Rgba(0, 0, 80), "the background beyond the grass"},
        {640 - 216, 360 + 72, Rgba(255, 255, 0), "the particle"},
    };
    ExpectPixels(canvas, lit);
    // A dim light darkens the world, not the sky behind it.
    scene_->CreateObject("light").AddComponent<engine::Light>().intensity = 0.5F;
    canvas.Draw(engine_);
    // Half of 255 is 127.5, which may round either way, so the comparison allows for it. The
    // background keeps its 80 of blue.
    EXPECT_PRED2(Near, canvas.PixelAt(712, 288), Rgba(128, 0, 0));
    EXPECT_PRED2(Near, canvas.PixelAt(790, 360), Rgba(0, 0, 80));
}

TEST_F(ScreenshotTest, AStandsBlockShowsItsSeatedFrameAndItsCheerWhileItsAnimatorPlays) {
    MainCamera(engine::Color::FromRgba8(0, 0, 0));
    // Three frames of a block twice as long as it is deep, from the top: red, green, blue.
    auto sheet = std::make_shared<engine::Sprite>();
    // Each frame is 4 pixels wide and 2 high, so 8 pixels of one colour fill it and the three make
    // up the 6 rows.
    sheet->width = 4;
    sheet->height = 6;
    engine::Sprite::PixelData pixels;
    for (const std::uint32_t colour : {Rgba(255, 0, 0), Rgba(0, 255, 0), Rgba(0, 0, 255)}) {
        pixels.insert(pixels.end(), 8, colour);
    }
    sheet->SetPixels(std::move(pixels));
    auto people = std::make_shared<engine::Material>();
    people->texture = sheet;
    GameObject& block = scene_->CreateObject("Publico");
    block.transform().localScale = {4.0F, 2.0F, 1.0F};
    auto& crowd = block.AddComponent<engine::MeshRenderer>();
    crowd.mesh = engine::MeshRenderer::Mesh::Crowd;
    crowd.SetMaterial(people);
    auto cheer = std::make_shared<engine::AnimatorController>();
    // One state that lasts a second. The two cheer frames share it, so the picture should change
    // at half a second and return to the first at the full second.
    cheer->states = {{"Animar", 1.0F}};
    cheer->defaultState = "Animar";
    auto& animator = block.AddComponent<engine::Animator>();
    animator.SetController(cheer);
    // Switched off before the first frame runs, so no time of the cheer has passed when the test
    // turns it on.
    animator.SetEnabled(false);
    engine_.Frame(0.0);

    // 72 pixels a unit: the block spans 496 to 784 across and 288 to 432 down.
    frontend::OffscreenCanvas canvas(1280, 720);
    const auto at = [&](float seconds) {
        // Plays the time in steps of 0.05 s, 10 of them for half a second, then draws and reads
        // the block's centre. Rounding keeps a product such as 0.2 * 20 from losing a step. Time
        // adds up from call to call, so the order of the calls matters.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 20.0F)); ++frame) {
            engine_.Frame(0.05);
        }
        canvas.Draw(engine_);
        return canvas.PixelAt(640, 360);
    };
    EXPECT_PRED2(Near, at(0.5), Rgba(255, 0, 0)) << "seated while the animator is off";
    // Reads the drawing left by the call above. Row 280 is 8 pixels above the block's top edge at
    // 288.
    EXPECT_EQ(canvas.PixelAt(640, 280), kBlack) << "nothing beyond the block";
    EXPECT_PRED2(Near, canvas.PixelAt(500, 300), Rgba(255, 0, 0)) << "the whole block";
    animator.SetEnabled(true);
    // Counted from the switching on, the three readings fall at 0.2, 0.7 and 1.2 s. The last has
    // passed the end of the one-second state and is 0.2 s into it again, hence green once more.
    EXPECT_PRED2(Near, at(0.2), Rgba(0, 255, 0)) << "the first half of the cheer";
    EXPECT_PRED2(Near, at(0.5), Rgba(0, 0, 255)) << "the second half";
    EXPECT_PRED2(Near, at(0.5), Rgba(0, 255, 0)) << "and round again";
}

TEST_F(ScreenshotTest, ARoundPictureIsDrawnRoundOnEverySide) {
    MainCamera(engine::Color::FromRgba8(0, 0, 0));
    // A white disc filling a picture of 64 pixels, drawn 4 units (288 pixels) across.
    constexpr int kSide = 64;
    engine::Sprite::PixelData pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measures from the middle of the pixel, so the first and last columns lie at -31.5
            // and 31.5 and the disc is the same on both sides. Without the half, the source
            // picture itself would be lopsided.
            const float dx = static_cast<float>(x) + 0.5F - kSide / 2.0F;
            const float dy = static_cast<float>(y) + 0.5F - kSide / 2.0F;
            // Pixels outside the disc are white too but have no alpha, so filtering along the rim
            // fades the edge without mixing in a dark colour.
            pixels.push_back(std::hypot(dx, dy) <= kSide / 2.0F ? 0xFFFFFFFFU : 0x00FFFFFFU);
        }
    }
    auto& disc = scene_->CreateObject("disc").AddComponent<engine::SpriteRenderer>();
    disc.sprite = std::make_shared<const engine::Sprite>("disc", kSide, kSide, std::move(pixels));
    disc.size = {4.0F, 4.0F};

    frontend::OffscreenCanvas canvas(1280, 720);
    canvas.Draw(engine_);
    // How far the disc reaches from the centre (640, 360) along a row or a column, each way.
    const auto reach = [&canvas](int dx, int dy) {
        int steps = 0;
        while (steps < 200 && canvas.PixelAt(640 + dx * steps, 360 + dy * steps) != kBlack) {
            ++steps;
        }
        return steps;
    };
    for (const auto& [offset, what] :
         {std::pair{0, "through the centre"}, std::pair{100, "100 pixels off the centre"}}) {
        const auto across = [&](int dx, int dy) {
            int steps = 0;
            // The offset is applied across the direction of the walk: a walk along x is moved
            // down, one along y is moved right. At 100 pixels off the centre each side should
            // reach about 104, from the root of 144² - 100², so flattened sides show up there even
            // if the middle rows are right.
            const int x0 = 640 + (dx == 0 ? offset : 0);
            const int y0 = 360 + (dy == 0 ? offset : 0);
            while (steps < 200 && canvas.PixelAt(x0 + dx * steps, y0 + dy * steps) != kBlack) {
                ++steps;
            }
            return steps;
        };
        EXPECT_NEAR(across(1, 0), across(-1, 0), 2) << "left and right, " << what;
        EXPECT_NEAR(across(0, 1), across(0, -1), 2) << "top and bottom, " << what;
    }
    // The walks above compare opposite sides with each other; this one fixes the size itself, half
    // of 288 pixels.
    EXPECT_NEAR(reach(1, 0), 144, 3) << "the radius";
}

TEST(MatchScreenshotTest, PlayersWearTheirKitsAndTheBallLeavesATrail) {
    engine::Engine engine;
    MatchScene match(engine);
    frontend::OffscreenCanvas canvas(1280, 720);
    canvas.Draw(engine);
    canvas.SavePng((std::filesystem::temp_directory_path() / "tovenyx-match.png").string());
    const auto* camera = engine::Camera::main();
    // The lambda below uses the camera without a check, so a missing one has to stop the test
    // here.
    ASSERT_NE(camera, nullptr);
    // Truncates to the pixel that holds the point. The result can be handed to PixelAt as it is
    // because the canvas has the size the screen points are given in.
    auto screen = [&](engine::Vector3 world) {
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        return std::pair{static_cast<int>(p.x), static_cast<int>(p.y)};
    };
    // The rival faces left: its body, in the kit, lies a little behind its head.
    const engine::Vector3 rival = match.rival().transform().position();
    const auto [kx, ky] = screen(rival + engine::Vector3{0.0F, 0.35F, 0.0F});
    EXPECT_PRED2(Near, canvas.PixelAt(kx, ky), Rgba(230, 26, 26));
    // The ball is white in its middle and the trail shows where it came from.
    const engine::Vector3 ball = match.ball().transform().position();
    // A little off the ball's centre and still inside it.
    const auto [bx, by] = screen(ball + engine::Vector3{0.1F, -0.1F, 0.0F});
    EXPECT_PRED2(Near, canvas.PixelAt(bx, by), Rgba(255, 255, 255));
    // The ball came along a sine curve, so the height here is that of the curve at 5.3 and not
    // that of the ball now.
    const auto [tx, ty] = screen(engine::Vector3{ball.x - 0.6F, std::sin(5.3F), 0.0F});
    const std::uint32_t behind = canvas.PixelAt(tx, ty);
    const auto [gx, gy] = screen(engine::Vector3{ball.x - 0.6F, std::sin(5.3F) + 3.0F, 0.0F});
    // Compares the red bytes alone, the lowest ones, of a point on the trail and a point three
    // units above it. A relative check holds whatever shade the grass has.
    EXPECT_GT(behind & 0xFFU, canvas.PixelAt(gx, gy) & 0xFFU) << "the trail lightens the grass";
}

// Along the path the ball came by, a whole trail covers it but where it fades out, and a dashed
// one about half of it in many pieces.
TEST(MatchScreenshotTest, ADashedTrailLeavesGapsAsLongAsItsDashes) {
    engine::Engine engine;
    MatchScene match(engine);
    auto* trail = match.ball().GetComponent<engine::TrailRenderer>();
    const auto* camera = engine::Camera::main();
    frontend::OffscreenCanvas canvas(1280, 720);
    // The path the ball came along, from where it started to a step behind it, and each of its
    // points drawn without the trail, to tell the trail's own pixels.
    std::vector<std::pair<int, int>> path;
    // The curve starts at x = -4 and is sampled each 0.1 up to 5.4, so the last point is at x =
    // 1.4, short of the ball itself. Neighbouring points are 0.1 to about 0.14 units apart.
    for (int i = 0; i < 55; ++i) {
        const float step = 0.1F * static_cast<float>(i);
        const engine::Vector3 p = camera->WorldToScreenPoint({-4.0F + step, std::sin(step), 0.0F});
        path.emplace_back(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    const engine::Color start = trail->startColor;
    const engine::Color end = trail->endColor;
    // A clear trail leaves the rest of the scene as it is. No frame is run between the drawings,
    // so a pixel that differs from this one later can only have been changed by the trail.
    trail->startColor = trail->endColor = engine::Color::Clear();
    canvas.Draw(engine);
    std::vector<std::uint32_t> bare;
    for (const auto& [x, y] : path) {
        bare.push_back(canvas.PixelAt(x, y));
    }
    // Has to come before the cases are drawn, or both would compare a clear trail with itself and
    // find nothing lit.
    trail->startColor = start;
    trail->endColor = end;
    // The limits for one dash length, with 0 for an unbroken trail. Of the 55 points, the whole
    // trail must light at least 47 in one or two pieces, and the dashed one 17 to 38 in 6 to 20
    // pieces. The room allows for the faded end and for where the dashes happen to fall.
    const struct {
        float dash;
        float leastLit;
        float mostLit;
        int leastRuns;
        int mostRuns;
    } cases[] = {{0.0F, 0.85F, 1.0F, 1, 2}, {0.4F, 0.3F, 0.7F, 6, 20}};
    for (const auto& c : cases) {
        trail->dashLength = c.dash;
        canvas.Draw(engine);
        int lit = 0;
        int runs = 0;
        bool last = false;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const bool on = canvas.PixelAt(path[i].first, path[i].second) != bare[i];
            lit += on ? 1 : 0;
            // A run starts at a lit point with no lit one before it: on, on, off, on makes three
            // lit points but two runs. Share and runs are both needed, since one long piece over
            // half the path would have the right share.
            runs += on && (i == 0 || !last) ? 1 : 0;
            last = on;
        }
        const float share = static_cast<float>(lit) / static_cast<float>(path.size());
        EXPECT_GE(share, c.leastLit) << "dash " << c.dash;
        EXPECT_LE(share, c.mostLit) << "dash " << c.dash;
        EXPECT_GE(runs, c.leastRuns) << "dash " << c.dash;
        EXPECT_LE(runs, c.mostRuns) << "dash " << c.dash;
    }
}

TEST_F(ScreenshotTest, SavesAPngThatReadsBackAndReportsFailures) {
    Box("red", {0, 0, 1280, 720}, engine::Color::FromRgba8(255, 0, 0));
    // A folder of its own: other runs of this test, in other build trees, may be writing theirs.
    const test_support::TempFolder folder;
    const auto path = folder.path() / "screenshot.png";
    // Goes through the function that makes its own canvas and writes the file, so the size of the
    // picture is checked after loading as well.
    frontend::SaveScreenshot(engine_, path.string());
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << SDL_GetError();
    EXPECT_EQ(loaded->w, 1280);
    EXPECT_EQ(loaded->h, 720);
    // The loaded surface may have another layout, such as three bytes a pixel. Converting gives
    // four bytes in the order red, green, blue, alpha, which read as one little-endian number
    // match Rgba.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    std::uint32_t pixel = 0;
    // The offset is row 360, column 640, the middle of the picture. Rows are stepped by the pitch
    // because a surface may pad them beyond width * 4 bytes.
    std::memcpy(&pixel,
                static_cast<const unsigned char*>(rgba->pixels) + 360 * rgba->pitch + 640 * 4, 4);
    EXPECT_EQ(pixel, Rgba(255, 0, 0));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);

    // A folder that doesn't exist makes the write fail, and the caller must hear of it as an
    // exception.
    EXPECT_THROW(frontend::SaveScreenshot(engine_, "/nonexistent-folder/shot.png"),
                 std::runtime_error);
}

}  // namespace
