/*
 * Exercises a paged carousel through the event system, as a finger would. The fixture builds the
 * view, four pages, two arrows and a button on the second page, then wires them to the carousel.
 * Tests tap or drag, let the movement settle over a number of frames, and read the page, its place
 * on the screen and the reported changes. A page at rest has its centre at x = 640.
 */
#include <vector>

#include "SceneFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Carousel.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectMask.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;

// Four pages of 400x200 in a viewport of the same size centred on the screen, with arrows on
// either side; the second page holds a button.
class CarouselTest : public SceneFixture {
  protected:
    CarouselTest() {
        GameObject& view = Element("view", canvas, {640.0F, 360.0F}, {400.0F, 200.0F});
        view.AddComponent<engine::RectMask>();
        GameObject& content = scene->CreateObject("content", &view);
        content.AddComponent<engine::UiRect>();
        for (const char* name : {"p0", "p1", "p2", "p3"}) {
            // All pages are created at the same position; setting them side by side is the
            // carousel's work.
            pages.push_back(&Element(name, &content, {}, {400.0F, 200.0F}));
        }
        // (200, 100) is the middle of a 400 by 200 page, so the button sits at the screen's centre
        // whenever page 1 is shown.
        GameObject& onPage = Element("pick", pages[1], {200.0F, 100.0F}, {100.0F, 100.0F});
        onPage.AddComponent<engine::Button>().AddListener([this] { ++picks; });
        GameObject& previous = Element("previous", canvas, {100.0F, 360.0F}, {80.0F, 80.0F});
        GameObject& next = Element("next", canvas, {1180.0F, 360.0F}, {80.0F, 80.0F});

        carousel = &view.AddComponent<engine::Carousel>();
        carousel->content = content.GetComponent<engine::UiRect>();
        carousel->previousButton = &previous.AddComponent<engine::Button>();
        carousel->nextButton = &next.AddComponent<engine::Button>();
        carousel->onPageChanged.AddListener([this](int page) { reported.push_back(page); });
        // One frame runs with everything wired up, because tests look at the arrows and pages
        // straight away.
        Frames(1);
    }

    // The finger moves in four equal steps with no frame between them, so no engine time passes
    // during the drag and the distance decides where it ends.
    void Drag(Vector2 from, Vector2 to) {
        engine::EventSystem& events = engine.eventSystem();
        events.PointerDown(0, from);
        for (int step = 1; step <= 4; ++step) {
            events.PointerMove(0, from + (to - from) * (static_cast<float>(step) / 4.0F));
        }
        events.PointerUp(0, to);
    }

    // Gives a snap enough frames to finish; positions read earlier could be somewhere between two
    // pages.
    void Settle() { Frames(90); }

    float PageCentreX(int page) const {
        const engine::Rect r =
            pages[static_cast<std::size_t>(page)]->GetComponent<engine::UiRect>()->screenRect();
        return r.x + r.width / 2.0F;
    }

    std::vector<GameObject*> pages;
    engine::Carousel* carousel = nullptr;
    std::vector<int> reported;
    int picks = 0;
};

TEST_F(CarouselTest, ArrowsStepThroughThePagesAndHideAtTheEnds) {
    GameObject& previous = carousel->previousButton->gameObject();
    GameObject& next = carousel->nextButton->gameObject();
    EXPECT_EQ(carousel->pageCount(), 4);
    EXPECT_EQ(carousel->page(), 0);
    EXPECT_FALSE(previous.activeSelf());
    EXPECT_TRUE(next.activeSelf());

    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(engine.eventSystem().Tap(next));
        Settle();
    }
    EXPECT_EQ(carousel->page(), 3);
    EXPECT_FLOAT_EQ(carousel->horizontalNormalizedPosition(), 1.0F);
    EXPECT_FLOAT_EQ(PageCentreX(3), 640.0F);
    EXPECT_TRUE(previous.activeSelf());
    EXPECT_FALSE(next.activeSelf());
    // A hidden arrow takes no tap, so the list of reports below gains no fourth entry.
    EXPECT_FALSE(engine.eventSystem().Tap(next));
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3}));

    EXPECT_TRUE(engine.eventSystem().Tap(previous));
    Settle();
    EXPECT_EQ(carousel->page(), 2);
    EXPECT_FLOAT_EQ(PageCentreX(2), 640.0F);
}

TEST_F(CarouselTest, GoingToAPageClampsToThePagesThereAre) {
    // With false the carousel jumps without animation, so the position can be read before any
    // frame runs. The clamped page is the one reported: 10 gives 3 and -2 gives 0.
    carousel->GoToPage(10, false);
    EXPECT_EQ(carousel->page(), 3);
    EXPECT_FLOAT_EQ(PageCentreX(3), 640.0F);
    carousel->GoToPage(-2, false);
    EXPECT_EQ(carousel->page(), 0);
    EXPECT_FLOAT_EQ(carousel->horizontalNormalizedPosition(), 0.0F);
    EXPECT_EQ(reported, (std::vector<int>{3, 0}));
}

TEST_F(CarouselTest, ADragComesToRestOnTheNearestPage) {
    // More than half a page to the left: the next page.
    Drag({640.0F, 360.0F}, {380.0F, 360.0F});
    // The finger went 260 of 400 units, 0.65 of a page, and letting go starts the snap to page 1.
    EXPECT_TRUE(carousel->isSnapping());
    Settle();
    EXPECT_FALSE(carousel->isSnapping());
    EXPECT_EQ(carousel->page(), 1);
    // Four pages have three steps between them, so page 1 lies at one third.
    EXPECT_FLOAT_EQ(carousel->horizontalNormalizedPosition(), 1.0F / 3.0F);
    EXPECT_FLOAT_EQ(PageCentreX(1), 640.0F);

    // Less than half a page: back to where it was.
    Drag({640.0F, 360.0F}, {490.0F, 360.0F});
    // 150 of 400 units is 0.375 of a page, under half, so it returns to page 1.
    Settle();
    EXPECT_EQ(carousel->page(), 1);
    EXPECT_FLOAT_EQ(PageCentreX(1), 640.0F);

    // Far past the first page: it stops at the end.
    Drag({500.0F, 360.0F}, {1200.0F, 360.0F});
    Settle();
    EXPECT_EQ(carousel->page(), 0);
    // The drag that fell back to page 1 is missing here: only a change of page is reported.
    EXPECT_EQ(reported, (std::vector<int>{1, 0}));
}

TEST_F(CarouselTest, AFlickCarriesOnToTheNextPageButAFingerThatStopsFirstDoesNot) {
    // A third of a page, in four quick frames.
    auto swipe = [this](bool holdStill) {
        engine::EventSystem& events = engine.eventSystem();
        Vector2 finger{640.0F, 360.0F};
        events.PointerDown(0, finger);
        // Four moves of 30 make 120 units, 0.3 of a page. By distance alone that falls back to
        // page 0, so only the speed at release can carry it on.
        for (int i = 0; i < 4; ++i) {
            finger.x -= 30.0F;
            events.PointerMove(0, finger);
            Frames(1);
        }
        if (holdStill) {
            // The finger rests for 30 frames before it lifts, so the speed of the swipe must no
            // longer count.
            Frames(30);
        }
        events.PointerUp(0, finger);
        Settle();
    };
    // The still finger goes first because it leaves the carousel on page 0, where the flick needs
    // to start.
    swipe(true);
    EXPECT_EQ(carousel->page(), 0);
    swipe(false);
    EXPECT_EQ(carousel->page(), 1);
}

TEST_F(CarouselTest, AFingerThatDragsFromAButtonMovesThePagesInsteadOfPressing) {
    carousel->GoToPage(1, false);
    engine::EventSystem& events = engine.eventSystem();
    // The button is at the centre of the page, which is at the centre of the screen.
    events.TapAt({640.0F, 360.0F});
    Frames(1);
    EXPECT_EQ(picks, 1);

    // The press begins on the button, but the finger then travels 340 units, 0.85 of a page. The
    // drag takes the gesture over, so picks stays at 1 and page 2 comes up.
    Drag({640.0F, 360.0F}, {300.0F, 360.0F});
    Settle();
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(carousel->page(), 2);
}

}  // namespace
