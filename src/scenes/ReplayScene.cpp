/*
 * Builds the replay controls on a canvas of their own and connects them to a ReplayViewer
 * component on that canvas. Build uses the recording left in the static field, whereas Add takes
 * one from its caller and can limit the replay to the goals. Buttons and the timeline call the
 * viewer's operations, and the viewer writes back through the pointers it is given here. Those
 * pointers and the recording have to be set before the viewer starts, because it opens the
 * recording then.
 */
#include "scenes/ReplayScene.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Theme.hpp"
#include "scenes/ReplayViewer.hpp"
#include "scenes/UiFactory.hpp"

namespace scenes {

namespace {

// Over the match's own interface and the result screen.
constexpr int kSortingOrder = 40;
// Shared by the slider and the strip of goal marks, which have the same centre too, so that a mark
// lies at its own moment on the bar: a goal halfway through stands at x = 590.
constexpr float kTimelineWidth = 1180.0F;

}  // namespace

void ReplayScene::Build(engine::Scene& scene) {
    // A recording that was never set is passed on as null, which the viewer answers with an error
    // line.
    Add(scene, recording, false);
}

ReplayViewer& ReplayScene::Add(engine::Scene& scene,
                               std::shared_ptr<const match::MatchRecording> watched,
                               bool goalsOnly) {
    using engine::Theme;
    engine::GameObject& canvas = Theme::Canvas(scene, "CanvasReplay", kSortingOrder);
    auto& viewer = canvas.AddComponent<ReplayViewer>();
    viewer.recording = std::move(watched);
    viewer.goalsOnly = goalsOnly;

    engine::GameObject& controls =
        Theme::Panel(scene, canvas, "Controles", {640.0F, 651.0F}, {1264.0F, 126.0F});
    // Solid, so that the match's own strip of tips beneath does not show through.
    controls.GetComponent<engine::Image>()->color = Theme::kPanelSolid;
    viewer.controls = &controls;
    engine::Slider& timeline =
        Theme::Bar(scene, controls, "Timeline", {632.0F, 30.0F}, {kTimelineWidth, 16.0F});
    // The theme's bar serves as a plain display elsewhere; here it has to take the pointer as
    // well, so that it can be dragged.
    timeline.interactable = true;
    timeline.gameObject().GetComponent<engine::Image>()->raycastTarget = true;
    // The slider gives a fraction of the whole: 0.25 in a recording of 120 seconds jumps to second
    // 30.
    timeline.onValueChanged.AddListener(
        [&viewer](float fraction) { viewer.JumpTo(fraction * viewer.length()); });
    viewer.timeline = &timeline;
    viewer.goalMarks =
        &Theme::Element(scene, controls, "GoalMarks", {632.0F, 30.0F}, {kTimelineWidth, 28.0F});

    const float row = 88.0F;
    const engine::Vector2 small{104.0F, 52.0F};
    const engine::Vector2 middle{124.0F, 52.0F};
    const engine::Vector2 wide{156.0F, 52.0F};
    // The caption is a translation key, or a caption of its own when it starts with a sign.
    auto button = [&](const char* name, const char* caption, float x, engine::Vector2 size,
                      void (ReplayViewer::*operation)()) -> engine::Button& {
        const bool sign = caption[0] == '-' || caption[0] == '+';
        // The callback copies the member pointer, because the parameter is gone by the time of a
        // press; the viewer is held by reference.
        engine::Button& made =
            Theme::SecondaryButton(scene, controls, name, sign ? caption : "", {x, row}, size,
                                   [&viewer, operation] { (viewer.*operation)(); });
        // The arrows jump through the replay: the focus never visits these.
        made.navigable = false;
        if (!sign) {
            UiFactory::Translate(made, caption);
        }
        return made;
    };
    button("PreviousGoal", "GolAnterior", 96.0F, wide, &ReplayViewer::PreviousGoal);
    button("Back5", "-5 s", 232.0F, small, &ReplayViewer::Back5);
    // Pause and Resume share one place, and the viewer shows one of them at a time.
    viewer.pauseButton =
        &button("Pause", "Pausar", 352.0F, small, &ReplayViewer::Pause).gameObject();
    viewer.resumeButton =
        &button("Resume", "Reanudar", 352.0F, small, &ReplayViewer::Resume).gameObject();
    button("Forward5", "+5 s", 472.0F, small, &ReplayViewer::Forward5);
    button("NextGoal", "GolSiguiente", 608.0F, wide, &ReplayViewer::NextGoal);
    button("Slower", "MasLento", 756.0F, middle, &ReplayViewer::Slower);
    viewer.velocidadText = &Theme::Text(scene, controls, "velocidadText", "1x", {846.0F, row},
                                        {56.0F, 44.0F}, Theme::kBodySize, true);
    viewer.velocidadText->color = Theme::kGold;
    button("Faster", "MasRapido", 936.0F, middle, &ReplayViewer::Faster);
    viewer.tiempoText = &Theme::Text(scene, controls, "tiempoText", "0:00 / 0:00", {1064.0F, row},
                                     {140.0F, 44.0F}, Theme::kBodySize);
    // This button hangs on the canvas, not on the control panel, so it remains when an error hides
    // the panel. The panel's top edge is at 651 - 63 = 588, so y = 588 + 88 = 676 puts it level
    // with the other buttons.
    engine::Button& leave =
        Theme::PrimaryButton(scene, canvas, "Leave", "", {1196.0F, 651.0F + row - 63.0F}, small,
                             [&viewer] { viewer.Leave(); });
    leave.navigable = false;
    leave.back = true;
    UiFactory::Translate(leave, "SalirRepeticion");

    // The negative y places this strip just above the control panel, yet as its child it is hidden
    // along with it.
    engine::GameObject& info =
        Theme::Panel(scene, controls, "Info", {322.0F, -19.0F}, {640.0F, 30.0F});
    viewer.tickText = &Theme::Text(scene, info, "tickText", "", {80.0F, 15.0F}, {140.0F, 26.0F},
                                   Theme::kSmallSize, false, engine::TextAlignment::Left);
    viewer.checksumText =
        &Theme::Text(scene, info, "checksumText", "", {390.0F, 15.0F}, {470.0F, 26.0F},
                     Theme::kSmallSize, false, engine::TextAlignment::Left);
    viewer.tickText->color = Theme::kMuted;
    viewer.checksumText->color = Theme::kMuted;
    // The error line is also outside the panel, for the same reason as the leave button.
    viewer.errorText = &Theme::Text(scene, canvas, "errorText", "", {640.0F, 330.0F},
                                    {1100.0F, 120.0F}, Theme::kHeadingSize, true);
    viewer.errorText->wrap = true;
    viewer.errorText->gameObject().SetActive(false);
    return viewer;
}

}  // namespace scenes
