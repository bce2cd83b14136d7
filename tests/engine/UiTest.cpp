/*
 * Builds small trees of interface elements under one canvas and checks where they land on screen,
 * how a pop-up grows, when a button accepts a press and how markup is split into runs. The fixture
 * loads an empty scene and adds the canvas by hand. Rectangles and button presses are asked for
 * directly, without a frame; only the pop-up needs frames, as its scale moves with time.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/PopupAnimationScript.hpp"
#include "engine/ui/RichLabel.hpp"
#include "engine/ui/UiRect.hpp"

namespace {

using engine::GameObject;

class UiTest : public testing::Test {
  protected:
    UiTest() {
        engine_.scenes().RegisterScene("S", [](engine::Scene&) {});
        engine_.scenes().LoadScene("S");
        // The scene becomes active in this frame, so the pointer to it can be fetched only
        // afterwards.
        engine_.Frame(0.0);
        scene = engine_.scenes().activeScene();
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::UiRect>();
    }

    GameObject& Element(const char* name, GameObject* parent) {
        GameObject& o = scene->CreateObject(name, parent);
        o.AddComponent<engine::UiRect>();
        return o;
    }

    engine::Engine engine_;
    engine::Scene* scene = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(UiTest, RectsFollowAnchorsPivotsAndScale) {
    GameObject& panel = Element("panel", canvas);
    panel.GetComponent<engine::UiRect>()->Stretch(20.0F);
    // The canvas measures 1280 by 720; a margin of 20 on each side leaves 1240 by 680.
    EXPECT_EQ(panel.GetComponent<engine::UiRect>()->screenRect(),
              (engine::Rect{20.0F, 20.0F, 1240.0F, 680.0F}));

    GameObject& button = Element("button", &panel);
    auto& rect = *button.GetComponent<engine::UiRect>();
    rect.anchorMin = rect.anchorMax = {1.0F, 1.0F};
    rect.pivot = {1.0F, 1.0F};
    rect.anchoredPosition = {-10.0F, -10.0F};
    rect.sizeDelta = {200.0F, 80.0F};
    // Anchor and pivot are both the top right corner. The panel's is at (1260, 700); the offset of
    // -10 moves it to (1250, 690), and taking off the size of 200 by 80 gives (1050, 610).
    EXPECT_EQ(rect.screenRect(), (engine::Rect{1050.0F, 610.0F, 200.0F, 80.0F}));

    // A pop-up grows around its pivot, and its children grow with it.
    panel.GetComponent<engine::UiRect>()->Place({640.0F, 360.0F}, {400.0F, 200.0F});
    panel.transform().localScale = {2.0F, 2.0F, 1.0F};
    EXPECT_EQ(panel.GetComponent<engine::UiRect>()->screenRect(),
              (engine::Rect{240.0F, 160.0F, 800.0F, 400.0F}));
    // The offset and size double with the panel: its corner is now at (1040, 560), less 20 each
    // way is (1020, 540), less 400 by 160 is (620, 380).
    EXPECT_EQ(rect.screenRect(), (engine::Rect{620.0F, 380.0F, 400.0F, 160.0F}));
}

// Shown again while it grows in (its button pressed twice by code, say), a pop-up carries on
// from where it is; shown after it was hidden, it grows in again from nothing.
TEST_F(UiTest, APopUpShownAgainWhileGrowingDoesNotStartOver) {
    GameObject& window = Element("window", canvas);
    window.AddComponent<engine::PopupAnimationScript>();
    window.SetActive(false);
    engine_.Frame(0.0);
    window.SetActive(true);
    engine_.Frame(1.0 / 60.0);
    const float opening = window.transform().localScale.x;
    EXPECT_LT(opening, 0.5F);
    engine_.Frame(0.1);
    const float grown = window.transform().localScale.x;
    EXPECT_GT(grown, opening);
    // The window is active already, so this must not restart the growth.
    window.SetActive(true);
    engine_.Frame(0.0);
    EXPECT_GE(window.transform().localScale.x, grown);
    engine_.Frame(1.0);
    EXPECT_FLOAT_EQ(window.transform().localScale.x, 1.0F);
    // Hidden and shown with no frame in between, it still starts over: one frame later its scale
    // equals that of the first opening.
    window.SetActive(false);
    window.SetActive(true);
    engine_.Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(window.transform().localScale.x, opening);
}

TEST_F(UiTest, ButtonPressesOnlyWhenUsable) {
    GameObject& group = Element("group", canvas);
    GameObject& object = Element("button", &group);
    auto& button = object.AddComponent<engine::Button>();
    int presses = 0;
    button.AddListener([&] { ++presses; });

    EXPECT_TRUE(button.Press());
    // Each obstacle is lifted before the next is set, so every refusal has a single cause. A
    // refused press does not reach the listener, which leaves the count at 1.
    button.interactable = false;
    EXPECT_FALSE(button.Press());
    button.interactable = true;
    group.AddComponent<engine::CanvasGroup>().interactable = false;
    EXPECT_FALSE(button.Press());
    group.GetComponent<engine::CanvasGroup>()->interactable = true;
    object.SetActive(false);
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(presses, 1);
}

TEST_F(UiTest, RichTextMarkupBecomesStyledRuns) {
    auto& label = Element("label", canvas).AddComponent<engine::RichLabel>();
    label.fontSize = 20.0F;
    label.text = "Hi <b>big <color=#FF0000>red</color></b> <size=40>x</size> <nope> 3<4";
    const auto runs = label.Runs();
    // The runs are "Hi ", "big ", "red", a space, "x" and " <nope> 3<4". An unknown tag and a lone
    // "<" stay as text, and "red" remains bold because its colour tag is nested in the bold one.
    ASSERT_EQ(runs.size(), 6U);
    EXPECT_EQ(runs[1].text, "big ");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].color, (engine::Color{1.0F, 0.0F, 0.0F, 1.0F}));
    EXPECT_TRUE(runs[2].bold);
    EXPECT_FLOAT_EQ(runs[4].size, 40.0F);
    EXPECT_EQ(label.PlainText(), "Hi big red x <nope> 3<4");
}

}  // namespace
