/*
 * Checks how LimitadorDeScroll greys a carousel's arrows and how far left the list can be pushed.
 * Build makes a carousel with a number of equal pages, attaches the limiter and hands it the
 * carousel's own arrows. The tests then either call LimitarScroll directly or tap the arrows and
 * let frames pass, reading the result from the buttons and the carousel's position.
 */
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Carousel.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Theme.hpp"
#include "engine_models/SceneFixture.hpp"
#include "shell/LimitadorDeScroll.hpp"

namespace {

using shell::LimitadorDeScroll;

// A list of pages as the shop builds one, with its arrows and their limits.
class LimitadorDeScrollTest : public SceneFixture {
  protected:
    // Each page is as wide as the view and as the step, 400, so one page shows at a time. The
    // limiter's fields are filled before the frame that lets it start.
    void Build(const std::string& name, int pages) {
        carousel = &engine::Theme::Carousel(*scene, *canvas, name, {640.0F, 360.0F},
                                            {400.0F, 200.0F}, 400.0F);
        for (int i = 0; i < pages; ++i) {
            Element(("p" + std::to_string(i)).c_str(), &carousel->content->gameObject(), {},
                    {400.0F, 200.0F});
        }
        limits = &carousel->gameObject().AddComponent<LimitadorDeScroll>();
        limits->scroll = carousel;
        limits->flechaIzquierda = carousel->previousButton;
        limits->flechaDerecha = carousel->nextButton;
        Frames(1);
    }

    // Both point at the latest Build; an earlier carousel stays on the canvas until it is
    // destroyed.
    engine::Carousel* carousel = nullptr;
    LimitadorDeScroll* limits = nullptr;
};

TEST_F(LimitadorDeScrollTest, AnArrowIsGreyedWhereItLeadsNowhere) {
    Build("Carrusel", 6);
    struct Case {
        int visibles;
        int index;
        bool left;
        bool right;
    };
    // With four in view the left arrow waits for the fifth; with one, for the second.
    const Case cases[] = {{4, 0, false, true}, {4, 3, false, true}, {4, 4, true, true},
                          {4, 5, true, false}, {1, 0, false, true}, {1, 1, true, true},
                          {1, 4, true, true},  {1, 5, true, false}, {1, 9, true, false}};
    // Six pages make 5 the last index. With four in view, index 3 still greys the left arrow and 4
    // frees it. An index past the end, 9, counts as the end.
    for (const Case& c : cases) {
        SCOPED_TRACE("visibles " + std::to_string(c.visibles) + ", index " +
                     std::to_string(c.index));
        limits->visibles = c.visibles;
        limits->LimitarScroll(c.index);
        EXPECT_EQ(limits->flechaIzquierda->interactable, c.left);
        EXPECT_EQ(limits->flechaDerecha->interactable, c.right);
    }
}

TEST_F(LimitadorDeScrollTest, TheArrowsStayInPlaceAndFollowThePagesAsTheyStep) {
    Build("Carrusel", 3);
    engine::Button& previous = *carousel->previousButton;
    engine::Button& next = *carousel->nextButton;
    // An arrow that leads nowhere stays visible and merely stops taking taps.
    EXPECT_TRUE(previous.gameObject().activeSelf());
    EXPECT_FALSE(previous.interactable);
    EXPECT_TRUE(next.interactable);
    EXPECT_TRUE(engine.eventSystem().Tap(next.gameObject()));
    // Time for the slide to the next page to finish before the next tap.
    Frames(90);
    EXPECT_TRUE(previous.interactable);
    EXPECT_TRUE(engine.eventSystem().Tap(next.gameObject()));
    Frames(90);
    EXPECT_EQ(carousel->page(), 2);
    EXPECT_TRUE(next.gameObject().activeSelf());
    EXPECT_FALSE(next.interactable);
    EXPECT_FALSE(engine.eventSystem().Tap(next.gameObject()));
    EXPECT_TRUE(engine.eventSystem().Tap(previous.gameObject()));
    Frames(90);
    EXPECT_EQ(carousel->page(), 1);
}

TEST_F(LimitadorDeScrollTest, AListScrolledFullyLeftKeepsItsFirstPageInReach) {
    // The kits' list and any other: the floors by name...
    EXPECT_FLOAT_EQ(LimitadorDeScroll::FloorFor("HorizontalCamisetas"), 0.15F);
    // Compared exactly, because EXPECT_FLOAT_EQ would let a plain 0.5 pass: it lies only two float
    // steps below.
    EXPECT_EQ(LimitadorDeScroll::FloorFor("Carrusel"), 0.50000012F);
    EXPECT_GT(LimitadorDeScroll::FloorFor("Carrusel"), 0.5F);
    // ...stop where the first page rests, which on our lists is the left end.
    for (const char* name : {"HorizontalCamisetas", "Carrusel"}) {
        SCOPED_TRACE(name);
        Build(name, 4);
        EXPECT_EQ(limits->Floor(), 0.0F);
        // Four pages rest at 0, 1/3, 2/3 and 1.
        EXPECT_FLOAT_EQ(carousel->PagePosition(2), 2.0F / 3.0F);
        // Starting from page 2 makes the return to 0 a real move, and -1 asks for more than the
        // list may give.
        carousel->GoToPage(2, false);
        carousel->SetHorizontalNormalizedPosition(-1.0F);
        EXPECT_EQ(carousel->horizontalNormalizedPosition(), 0.0F);
        carousel->GoToPage(0);
        Frames(90);
        EXPECT_EQ(carousel->page(), 0);
        EXPECT_EQ(carousel->horizontalNormalizedPosition(), 0.0F);
        // The frame lets the removal take effect before the next name is built on the same canvas.
        engine::GameObject::Destroy(carousel->gameObject());
        Frames(1);
    }
}

}  // namespace
