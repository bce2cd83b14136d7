/*
 * Builds the end-of-match screen under the manager's finalScreen and leaves the FinalScreen
 * component there with a pointer to each piece it has to fill, show or hide. Build adds that
 * component first, since the helpers store their labels, bars and buttons in its fields as they
 * create them. Labels are made empty, and titles, confetti and the four optional buttons start
 * inactive, because the result is not known yet. Button presses go back to FinalScreen's methods,
 * except the one for the goals, which hides the whole canvas behind a replay viewer and restores
 * it on leaving. Positions are centres, measured from the parent's top-left corner.
 */
#include "scenes/FinalScreenBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/HorizontalLayout.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Theme.hpp"
#include "engine/ui/UiRect.hpp"
#include "match/GameManager.hpp"
#include "match/MatchPresentation.hpp"
#include "match/MatchRecording.hpp"
#include "match/MatchSprites.hpp"
#include "profile/Bailes.hpp"
#include "profile/EquipacionPersonaje.hpp"
#include "profile/FinalScreen.hpp"
#include "profile/ImagesHelper.hpp"
#include "profile/KitWardrobe.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/ResultConfetti.hpp"
#include "scenes/ReplayScene.hpp"
#include "scenes/ReplayViewer.hpp"
#include "scenes/UiFactory.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::TextAlignment;
using engine::Theme;
using engine::Vector2;
using profile::FinalScreen;

// The two columns of the characters and the panel between them, on the 1280x720 canvas.
constexpr float kUserX = 200.0F;
constexpr float kRivalX = 1080.0F;
constexpr float kTitleY = 70.0F;
constexpr float kButtonHeight = 96.0F;

// Creates a label with no text; whoever holds the returned reference writes it later. Wrapping is
// off, so a text stays on one line and the given width has to hold the longest one.
engine::Label& Text(Scene& scene, GameObject& parent, const std::string& name, Vector2 centre,
                    Vector2 size, float fontSize, Color color = Theme::kText, bool bold = false,
                    TextAlignment alignment = TextAlignment::Center) {
    engine::Label& label =
        Theme::Text(scene, parent, name, std::string(), centre, size, fontSize, bold, alignment);
    label.color = color;
    label.wrap = false;
    return label;
}

// Pieces made here let touches through, so decoration cannot block a button. A piece that must
// catch them sets raycastTarget again afterwards, as Build does for the background.
engine::Image& Fill(GameObject& object, Color color, float cornerRadius) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.raycastTarget = false;
    return image;
}

// A backdrop for each result: a glow of the result's colour behind the score, fading into the
// dark of the panels, with rays for a win. Painted when it first shows.
std::shared_ptr<const engine::Sprite> Backdrop(const std::string& name, Color glow, bool rays) {
    // One fifth of the 1280x720 canvas each way, so the picture keeps its proportions when
    // stretched over it and the glow stays round.
    constexpr int kWidth = 256;
    constexpr int kHeight = 144;
    // The painting function copies name, glow and rays, because it runs after this call has
    // returned.
    return std::make_shared<engine::Sprite>(
        engine::Sprite::Deferred(name, kWidth, kHeight, [name, glow, rays] {
            const Color dark = Color::FromRgba8(0x0A, 0x10, 0x1C);
            engine::Sprite::PixelData pixels;
            pixels.reserve(static_cast<std::size_t>(kWidth * kHeight));
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    // Around the glow's centre, a little above the middle, in heights.
                    const float dx = (static_cast<float>(x) - kWidth * 0.5F) / kHeight;
                    const float dy = (static_cast<float>(y) - kHeight * 0.42F) / kHeight;
                    const float distance = std::hypot(dx, dy);
                    // Falls from 1 at the centre to 0 at nine tenths of the picture's height.
                    // Squaring steepens it: halfway out, at a distance of 0.45, the light is 0.25
                    // and not 0.5.
                    float light = std::clamp(1.0F - distance / 0.9F, 0.0F, 1.0F);
                    light *= light;
                    if (rays) {
                        // The sine has twelve peaks around the circle, so twelve rays. Doubling
                        // and clamping it gives them flat tops and leaves dark gaps where it is
                        // negative. The factor has to be a whole number, or a seam would show on
                        // the left, where the angle jumps from pi to -pi.
                        const float angle = std::atan2(dy, dx);
                        light += 0.08F * std::clamp(std::sin(angle * 12.0F) * 2.0F, 0.0F, 1.0F) *
                                 std::clamp(1.0F - distance, 0.0F, 1.0F);
                    }
                    // Keeps the glow to little more than half of its colour: the brightest spot
                    // reaches 0.55 without rays and at most 1.08 x 0.55 = 0.59 with them.
                    light = std::min(light * 0.55F, 1.0F);
                    // Blends one channel from the dark to the glow and scales it to a byte. The
                    // losing backdrop's red, from 10 towards 183, becomes 10 + 173 x 0.55 = 105 at
                    // full light.
                    const auto channel = [light](float from, float to) {
                        return static_cast<std::uint32_t>(
                            std::lround((from + (to - from) * light) * 255));
                    };
                    // Red goes in the lowest byte, then green and blue, with a full alpha on top,
                    // so the backdrop is opaque.
                    pixels.push_back(channel(dark.r, glow.r) | channel(dark.g, glow.g) << 8U |
                                     channel(dark.b, glow.b) << 16U | 0xFF000000U);
                }
            }
            return engine::Sprite(name, kWidth, kHeight, std::move(pixels));
        }));
}

struct Backdrops {
    std::shared_ptr<const engine::Sprite> win;
    std::shared_ptr<const engine::Sprite> lose;
    std::shared_ptr<const engine::Sprite> draw;
};

// The three pictures are created on the first call and shared by later result screens, so each is
// not set up again for every match.
const Backdrops& ResultBackdrops() {
    static const Backdrops backdrops{
        Backdrop("Result/Win", Theme::kGold, true),
        Backdrop("Result/Lose", Color::FromRgba8(0xB7, 0x1C, 0x1C), false),
        Backdrop("Result/Draw", Color::FromRgba8(0x3F, 0x6E, 0xB5), false)};
    return backdrops;
}

// A character of the result in its side's kit and face, playing the dances and poses.
engine::Animator& Character(Scene& scene, GameObject& screen, const std::string& name, float x,
                            std::shared_ptr<const engine::Sprite> face, bool user) {
    engine::MeshRenderer& body =
        Theme::Character(scene, screen, name, {x, 370.0F}, {250.0F, 390.0F}, std::move(face));
    auto& animator = body.gameObject().AddComponent<engine::Animator>();
    animator.SetController(profile::Bailes::Controller());
    // The same list serves both sides: the user's goes to the dressing component, the rival's is
    // chosen from here once, while the screen is being built.
    const auto kits = profile::KitWardrobe::Equipaciones();
    if (user) {
        // Dressed from "user_avatar" when it shows, like every other character of the user's.
        auto& dressing = body.gameObject().AddComponent<profile::EquipacionPersonaje>();
        dressing.personaje = &body;
        dressing.equipaciones = kits;
    } else if (!kits.empty()) {
        const std::int32_t k = engine::Prefs::GetInt(profile::PrefsKeys::kRivalAvatar);
        // A stored number outside the list falls back to the first kit: with 10 kits, both -1 and
        // 10 give kit 0. With no kits at all the branch is skipped and the material stays as it
        // was created.
        const bool known = k >= 0 && static_cast<std::size_t>(k) < kits.size();
        body.SetMaterial(kits[known ? static_cast<std::size_t>(k) : 0]);
    }
    return animator;
}

// Confetti pieces strewn over one side, in that side's colours.
GameObject& Confetti(Scene& scene, GameObject& screen, const std::string& name, float x, Color a,
                     Color b) {
    // Covers x from 20 to 380 for the user, ending exactly where the result panel begins, and from
    // 900 to 1260 for the rival.
    GameObject& confetti = Theme::Element(scene, screen, name, {x, 300.0F}, {360.0F, 560.0F});
    // Strewn evenly without drawing from the game's random source, which the match's draws use.
    constexpr float kGolden = 0.618034F;
    for (int i = 0; i < 36; ++i) {
        // Steps of the golden ratio, keeping the fraction, spread the pieces across without clumps
        // or visible columns, while v moves down evenly. Piece 0 lands at (10, 7.8), piece 1 at
        // (220, 23.3). As u stays below 1, the centres keep 10 pixels from either side.
        const float u = std::fmod(static_cast<float>(i) * kGolden, 1.0F);
        const float v = (static_cast<float>(i) + 0.5F) / 36.0F;
        const Vector2 at{10.0F + u * 340.0F, v * 560.0F};
        // Wider pieces are shorter: from 8 x 26 at u = 0 to nearly 16 x 14 as u nears 1.
        const Vector2 size{8.0F + 8.0F * u, 14.0F + 12.0F * (1.0F - u)};
        Fill(Theme::Element(scene, confetti, "Piece" + std::to_string(i), at, size),
             i % 2 == 0 ? a : b, 3.0F);
    }
    confetti.AddComponent<profile::ResultConfetti>();
    confetti.SetActive(false);
    return confetti;
}

// The panel reaches from y 110 to 530 on the canvas. The statistics strip starts at 534 and the
// buttons at 594, so a taller panel means moving both.
void Panel(Scene& scene, GameObject& screen, FinalScreen& result) {
    GameObject& panel =
        Theme::Panel(scene, screen, "Resultado", {640.0F, 320.0F}, {520.0F, 420.0F});
    result.marcador = &Text(scene, panel, "marcador", {260.0F, 72.0F}, {480.0F, 110.0F}, 100.0F,
                            Theme::kText, true);
    result.tiempo =
        &Text(scene, panel, "tiempo", {260.0F, 142.0F}, {200.0F, 36.0F}, 30.0F, Theme::kGold, true);
    Fill(Theme::Element(scene, panel, "Separador", {260.0F, 180.0F}, {440.0F, 2.0F}),
         Color::FromRgba8(0xFF, 0xFF, 0xFF, 0x30), 0.0F);
    result.pointsText = &Text(scene, panel, "pointsText", {260.0F, 214.0F}, {480.0F, 40.0F}, 30.0F);

    GameObject& coin = Theme::Element(scene, panel, "Cash", {226.0F, 268.0F}, {48.0F, 48.0F});
    Fill(coin, Theme::kGold, 24.0F).sprite = match::MatchSprites::Disc();
    Text(scene, coin, "Simbolo", {24.0F, 25.0F}, {40.0F, 40.0F}, 30.0F, Theme::kInk, true).text =
        "$";
    // Starts at x 250, where the coin ends, and is left-aligned, so the amount grows to the right
    // and keeps its place beside the coin.
    result.cashText = &Text(scene, panel, "cashText", {300.0F, 268.0F}, {100.0F, 50.0F}, 42.0F,
                            Theme::kGold, true, TextAlignment::Left);

    result.userNametext =
        &Text(scene, panel, "userNametext", {260.0F, 322.0F}, {440.0F, 34.0F}, 26.0F);
    // The division starts at x 40 and the progress text ends at x 480, the two ends of the bar
    // below them.
    result.divisionText = &Text(scene, panel, "divisionText", {140.0F, 360.0F}, {200.0F, 34.0F},
                                28.0F, Theme::kGold, true, TextAlignment::Left);
    result.progressBarText =
        &Text(scene, panel, "progressBarText", {380.0F, 360.0F}, {200.0F, 34.0F}, 26.0F,
              Theme::kText, false, TextAlignment::Right);
    result.slide = &Theme::Bar(scene, panel, "slide", {260.0F, 394.0F}, {440.0F, 20.0F});
}

// The match's statistics in a strip between the result panel and the buttons: the counts of
// both sides in the first row, the possession and the user's running in the second.
void Statistics(Scene& scene, GameObject& screen, FinalScreen& result) {
    GameObject& strip =
        Theme::Element(scene, screen, "Estadisticas", {640.0F, 562.0F}, {600.0F, 56.0F});
    Fill(strip, Color::FromRgba8(0x0A, 0x10, 0x1C, 0xC0), 10.0F);
    // The centres and widths leave 5 pixels between the three cells of the first row and 10
    // between the two of the second, inside a strip 600 wide.
    const auto cell = [&scene, &strip](const std::string& name, Vector2 centre, float width) {
        engine::Label& label = Text(scene, strip, name, centre, {width, 26.0F}, 20.0F);
        // Text has turned wrapping off, so a longer statistic has to be fitted into the cell's
        // width on its single line.
        label.bestFit = true;
        return &label;
    };
    result.shotsText = cell("shotsText", {100.0F, 15.0F}, 190.0F);
    result.shotsOnGoalText = cell("shotsOnGoalText", {300.0F, 15.0F}, 200.0F);
    result.passesText = cell("passesText", {500.0F, 15.0F}, 190.0F);
    result.possessionText = cell("possessionText", {150.0F, 41.0F}, 290.0F);
    result.distanceText = cell("distanceText", {450.0F, 41.0F}, 290.0F);
}

void Titles(Scene& scene, GameObject& screen, FinalScreen& result) {
    const Vector2 size{380.0F, 80.0F};
    // The victory and defeat titles of a side share one place, so at most one of the two may be
    // active at a time.
    result.victoryText =
        &Text(scene, screen, "victoryText", {kUserX, kTitleY}, size, 64.0F, Theme::kGold, true);
    result.DerrotaText =
        &Text(scene, screen, "DerrotaText", {kUserX, kTitleY}, size, 60.0F, Theme::kText, true);
    result.victoryTextDerecha = &Text(scene, screen, "victoryTextDerecha", {kRivalX, kTitleY}, size,
                                      64.0F, Theme::kGold, true);
    result.DerrotaTextDerecha = &Text(scene, screen, "DerrotaTextDerecha", {kRivalX, kTitleY}, size,
                                      60.0F, Theme::kText, true);
    result.empateText = &Text(scene, screen, "empateText", {640.0F, 62.0F}, {500.0F, 80.0F}, 64.0F,
                              Theme::kGold, true);
    // FinalScreen switches on the ones that apply. A title added above belongs in this list too,
    // or it shows with every result.
    for (engine::Label* title : {result.victoryText, result.DerrotaText, result.victoryTextDerecha,
                                 result.DerrotaTextDerecha, result.empateText}) {
        title->gameObject().SetActive(false);
    }
    result.nombreIzquierda = &Text(scene, screen, "nombreIzquierda", {kUserX, 128.0F},
                                   {360.0F, 40.0F}, 32.0F, Theme::kUser, true);
    result.nombreDerecha = &Text(scene, screen, "nombreDerecha", {kRivalX, 128.0F}, {360.0F, 40.0F},
                                 32.0F, Theme::kRival, true);
}

// "Watch the goals" is offered once the match has goals and the game has kept its recording.
class GoalsOffer : public engine::Component {
  protected:
    // Score and recording are read once here and not watched, so the screen must first become
    // active after the final score stands and lastMatch is set. A 0-0 match, or an empty
    // lastMatch, takes the button out of the row.
    void Start() override {
        const match::GameManager* manager = match::GameManager::instance;
        const bool goals = manager != nullptr && manager->goalsLeft + manager->goalsRight > 0;
        gameObject().SetActive(goals && !ReplayViewer::lastMatch.empty());
    }
};

// Each goal's last seconds from the match's own recording, over the result, which waits behind
// as it was (its rewards paid once) and comes back when the goals are over or left.
void WatchTheGoals(Scene& scene, GameObject& result) {
    // Stays null when the file cannot be opened or read; the viewer is then still added, with the
    // problem to show in place of the goals.
    std::shared_ptr<const match::MatchRecording> recording;
    std::string problem;
    std::ifstream file(ReplayViewer::lastMatch, std::ios::binary);
    try {
        if (!file) {
            // Thrown inside the try so that a file that does not open ends in the same message as
            // one that cannot be decoded. Other kinds of exception are not caught here.
            throw match::MatchRecording::Error("cannot read " + ReplayViewer::lastMatch);
        }
        recording =
            std::make_shared<const match::MatchRecording>(match::MatchRecording::Read(file));
    } catch (const match::MatchRecording::Error& error) {
        problem = std::string("this match's recording cannot be played: ") + error.what();
    }
    // Climbs to the topmost parent, so that everything on the result's canvas is hidden and not
    // the result panel alone.
    GameObject* canvas = &result;
    while (canvas->parent() != nullptr) {
        canvas = canvas->parent();
    }
    canvas->SetActive(false);
    ReplayViewer& viewer = ReplayScene::Add(scene, recording, true);
    viewer.problem = problem;
    // The canvas pointer is copied because the local variable is gone by the time this runs.
    // Destroying the viewer comes last, since the viewer owns this function and what it captured.
    viewer.onLeave = [&viewer, canvas] {
        canvas->SetActive(true);
        GameObject::Destroy(viewer.gameObject());
    };
}

// The follow-ups in one row along the bottom, each named after its operation; the row closes
// ranks around the ones the result offers.
void Buttons(Scene& scene, GameObject& screen, FinalScreen& result) {
    // All six buttons together would need 2200 pixels plus five gaps of 24, against a row of 1240,
    // so the row depends on some being inactive.
    GameObject& row =
        Theme::Element(scene, screen, "Botones", {640.0F, 642.0F}, {1240.0F, kButtonHeight});
    row.AddComponent<engine::HorizontalLayout>().spacing = 24.0F;
    const auto size = [](float width) { return Vector2{width, kButtonHeight}; };
    // The button is made with an empty caption and no position: Translate supplies the text from
    // its key and the row's layout the place. The key is not always the object's name, as with
    // "RecuperaCash" and "RecuperarCash".
    result.doblarRecompensa =
        &UiFactory::Translate(
             Theme::VideoButton(scene, row, "DoblarRecompensa", "", {}, size(400.0F),
                                [&result] { result.DoblarRecompensa(); }),
             "DoblarRecompensa")
             .gameObject();
    result.recuperaCash =
        &UiFactory::Translate(Theme::VideoButton(scene, row, "RecuperaCash", "", {}, size(420.0F),
                                                 [&result] { result.RecuperaCash(); }),
                              "RecuperarCash")
             .gameObject();
    result.reintentar =
        &UiFactory::Translate(Theme::VideoButton(
                                  scene, row, "ReintentarReto", "", {}, size(360.0F),
                                  [&result] { result.ReintentarReto(); }, Theme::kGold),
                              "Reintentar")
             .gameObject();
    result.siguienteReto =
        &UiFactory::Translate(
             Theme::PrimaryButton(scene, row, "ContinuarReto", "", {}, size(380.0F),
                                  [&result] { result.ContinuarReto(); }),
             "SiguienteReto")
             .gameObject();
    result.continuar =
        &UiFactory::Translate(Theme::SecondaryButton(scene, row, "GoHome", "", {}, size(340.0F),
                                                     [&result] { result.GoHome(); }),
                              "Continuar")
             .gameObject();
    result.continuar->GetComponent<engine::Button>()->back = true;
    engine::Button& goals = UiFactory::Translate(
        Theme::SecondaryButton(scene, row, "VerGoles", "", {}, size(300.0F),
                               [&scene, &screen] { WatchTheGoals(scene, screen); }),
        "VerGoles");
    goals.gameObject().AddComponent<GoalsOffer>();
    // The result shows what it offers; going home is there unless the challenge goes on.
    for (GameObject* button :
         {result.doblarRecompensa, result.recuperaCash, result.reintentar, result.siguienteReto}) {
        // GoHome is left out and so starts active; the goals button is left to GoalsOffer.
        button->SetActive(false);
    }
}

}  // namespace

// The manager's finalScreen must already exist, and the scoreboard, goal panel and skill image are
// copied as they are now, so this has to run after they are set; setting them later would not
// reach FinalScreen.
void FinalScreenBuilder::Build(Scene& scene, match::GameManager& manager) {
    GameObject& screen = *manager.finalScreen;
    auto& result = screen.AddComponent<FinalScreen>();

    // The backdrop takes the touches meant for the match behind it.
    GameObject& background = Theme::Stretched(scene, screen, "bgImage");
    result.bgImage = &Fill(background, Color::White(), 0.0F);
    result.bgImage->raycastTarget = true;
    const Backdrops& backdrops = ResultBackdrops();
    result.winBg = backdrops.win;
    result.loseBg = backdrops.lose;
    result.empateBg = backdrops.draw;
    // Gives the background a picture before any result has been chosen.
    result.bgImage->sprite = backdrops.draw;

    result.LeftConfettiObj =
        &Confetti(scene, screen, "LeftConfettiObj", kUserX, Theme::kUser, Theme::kGold);
    result.RightConfettiObj =
        &Confetti(scene, screen, "RightConfettiObj", kRivalX, Theme::kRival, Color::White());
    result.usuarioAnimator =
        &Character(scene, screen, "usuarioAnimator", kUserX,
                   profile::ImagesHelper::GetPlayerSelectedByUserForGame(), true);
    result.rivalAnimator = &Character(scene, screen, "rivalAnimator", kRivalX,
                                      match::MatchPresentation::RivalFace(), false);
    Titles(scene, screen, result);
    Panel(scene, screen, result);
    Statistics(scene, screen, result);
    Buttons(scene, screen, result);

    result.CanvasMarcador = manager.canvasMarcador;
    result.CanvasGol = manager.goalPanel;
    // Without a skill image, skillObj keeps its default.
    if (manager.skillImage != nullptr) {
        result.skillObj = &manager.skillImage->gameObject();
    }
}

}  // namespace scenes
