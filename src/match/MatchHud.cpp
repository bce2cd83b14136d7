#include "match/MatchHud.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "engine/ControlSettings.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/PopupAnimationScript.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/VirtualJoystick.hpp"
#include "match/GameManager.hpp"
#include "match/MatchPresentation.hpp"
#include "match/MatchSprites.hpp"
#include "match/TouchControlsView.hpp"
#include "profile/CelebracionesGol.hpp"
#include "shell/I18N.hpp"

namespace match {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::TextAlignment;
using engine::Vector2;

// The fourth byte is opacity: 0xD8 is 216 of 255, about 85 percent, so the pitch still shows
// faintly through a panel, and 0x99 is 60 percent.
const Color kPanel = Color::FromRgba8(0x10, 0x18, 0x28, 0xD8);
const Color kDim = Color::FromRgba8(0x00, 0x00, 0x00, 0x99);
const Color kGold = Color::FromRgba8(0xFF, 0xC1, 0x07);
const Color kUserColor = Color::FromRgba8(0xFF, 0xEB, 0x3B);
const Color kRivalColor = Color::FromRgba8(0xEE, 0x0B, 0x0B);

// The centre is measured from the parent's top left corner with y growing downwards, not from the
// parent's middle. The joystick's knob at (120, 120) in its 240 by 240 parent therefore sits
// exactly in the centre.
GameObject& Element(Scene& scene, GameObject& parent, const std::string& name, Vector2 centre,
                    Vector2 size) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<engine::UiRect>().Place(centre, size);
    return object;
}

// Covers the whole parent, so children keep using the parent's coordinates. That makes it a plain
// switch for a group: turning the object off hides what is under it without touching the layout.
GameObject& Stretched(Scene& scene, GameObject& parent, const std::string& name) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<engine::UiRect>().Stretch();
    return object;
}

// A round element takes its shape from the disc picture rather than from a corner radius: a
// picture is copied, a rounded shape filled triangle by triangle.
engine::Image& Fill(GameObject& object, Color color, float cornerRadius = 0.0F,
                    bool takesTouches = false) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    // Off unless asked for, because an image that takes touches would catch those meant for a
    // control beneath it. The ring and the key hint lying over a skill button rely on this.
    image.raycastTarget = takesTouches;
    return image;
}

engine::Label& Text(Scene& scene, GameObject& parent, const std::string& name, Vector2 centre,
                    Vector2 size, float fontSize, bool bold = false,
                    TextAlignment alignment = TextAlignment::Center) {
    auto& label = Element(scene, parent, name, centre, size).AddComponent<engine::Label>();
    label.fontSize = fontSize;
    label.bold = bold;
    label.alignment = alignment;
    // Translations and player names differ in length, so the text is fitted to its box; `fontSize`
    // alone does not settle the drawn size.
    label.bestFit = true;
    label.raycastTarget = false;
    return label;
}

// A label whose text is the translation of a key, set when the label starts.
engine::Label& Translated(Scene& scene, GameObject& parent, const std::string& key, Vector2 centre,
                          Vector2 size, float fontSize, bool bold = false) {
    // The key doubles as the object's name. The label has no text of its own until the I18N
    // component supplies it.
    engine::Label& label = Text(scene, parent, key, centre, size, fontSize, bold);
    label.gameObject().AddComponent<shell::I18N>().key = key;
    return label;
}

GameObject& Canvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& canvas = scene.CreateObject(name);
    // A higher order is drawn in front: the result screen at 4 covers the HUD at 3, which covers
    // the indicators at 2 and the scoreboard at 1.
    canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    canvas.AddComponent<engine::UiRect>();
    return canvas;
}

// The board is 680 wide, so its middle is x 340 and the two sides mirror each other around it:
// names at 150 and 530 are both 190 away, scores at 300 and 380 both 40 away. Left names are
// aligned right and right names left, so both lean towards the score. Moving one side means moving
// its twin by the same amount.
void Scoreboard(Scene& scene, GameManager& manager) {
    GameObject& canvas = Canvas(scene, "CanvasMarcador", 1);
    manager.canvasMarcador = &canvas;
    // One strip along the top edge, above the pitch: names and divisions outside, the score and
    // the clock in the middle.
    GameObject& board = Element(scene, canvas, "Marcador", {640.0F, MatchHud::kTopStrip / 2.0F},
                                {680.0F, MatchHud::kTopStrip - 6.0F});
    Fill(board, kPanel, 14.0F);

    Element(scene, board, "ColorLeft", {12.0F, 29.0F}, {6.0F, 40.0F})
        .AddComponent<engine::Image>()
        .color = kUserColor;
    Element(scene, board, "ColorRight", {668.0F, 29.0F}, {6.0F, 40.0F})
        .AddComponent<engine::Image>()
        .color = kRivalColor;

    manager.nameLeft = &Text(scene, board, "NameLeft", {150.0F, 19.0F}, {250.0F, 26.0F}, 22.0F,
                             true, TextAlignment::Right);
    manager.divisionLeft = &Text(scene, board, "DivisionLeft", {150.0F, 43.0F}, {250.0F, 20.0F},
                                 16.0F, false, TextAlignment::Right);
    manager.scoreLeft =
        &Text(scene, board, "ScoreLeft", {300.0F, 22.0F}, {50.0F, 40.0F}, 34.0F, true);
    Text(scene, board, "Dash", {340.0F, 22.0F}, {24.0F, 40.0F}, 28.0F, true).text =
        std::string(1, '-');
    manager.scoreRight =
        &Text(scene, board, "ScoreRight", {380.0F, 22.0F}, {50.0F, 40.0F}, 34.0F, true);
    manager.timer = &Text(scene, board, "Timer", {340.0F, 47.0F}, {100.0F, 18.0F}, 16.0F, true);
    manager.timer->color = kGold;
    manager.nameRight = &Text(scene, board, "NameRight", {530.0F, 19.0F}, {250.0F, 26.0F}, 22.0F,
                              true, TextAlignment::Left);
    manager.divisionRight = &Text(scene, board, "DivisionRight", {530.0F, 43.0F}, {250.0F, 20.0F},
                                  16.0F, false, TextAlignment::Left);

    // The rival lead's skill: ready, then spent.
    for (const char* name : {"SkillRivalDisponible", "SkillRivallUsada"}) {
        // Both icons take the same spot, so only one should be active at a time. With its centre
        // at 1010 and a width of 48 an icon begins at 986, just clear of the board, which ends at
        // 980.
        GameObject& icon =
            Element(scene, canvas, name, {1010.0F, MatchHud::kTopStrip / 2.0F}, {48.0F, 48.0F});
        auto& image = Fill(icon, kRivalColor);
        image.sprite = MatchSprites::Disc();
        Text(scene, icon, std::string(name) + "Mark", {24.0F, 24.0F}, {48.0F, 48.0F}, 34.0F, true)
            .text = "!";
        // The std::string makes this compare the characters; two `const char*` would be compared
        // by address.
        if (std::string(name) == "SkillRivallUsada") {
            image.color = Color::FromRgba8(0x60, 0x60, 0x60);
            manager.skillRivallUsada = &icon;
        } else {
            manager.skillRivalDisponible = &icon;
        }
        icon.SetActive(false);
    }
}

// The three pieces are built alike and in the same place, so showing two together would draw one
// over the other. Each starts hidden and is returned as its component, whose picture and labels
// are already connected.
CelebracionesGol& CelebrationPiece(Scene& scene, GameObject& banner, const std::string& name) {
    GameObject& piece = Element(scene, banner, name, {640.0F, 420.0F}, {720.0F, 200.0F});
    Fill(piece, kPanel, 24.0F);
    auto& celebration = piece.AddComponent<CelebracionesGol>();
    // The scoring side's shirt, or its portrait, above its name.
    GameObject& shirt = Element(scene, piece, "Camiseta", {360.0F, 56.0F}, {84.0F, 84.0F});
    auto& picture = Fill(shirt, Color::White(), 12.0F);
    // A portrait need not be square like its 84 by 84 box; this keeps it from being stretched.
    picture.preserveAspect = true;
    celebration.camiseta = &picture;
    celebration.nombre =
        &Text(scene, piece, "Nombre", {360.0F, 126.0F}, {680.0F, 44.0F}, 34.0F, true);
    celebration.division =
        &Text(scene, piece, "Division", {360.0F, 170.0F}, {680.0F, 30.0F}, 24.0F);
    piece.SetActive(false);
    return celebration;
}

// A celebration piece is visible only when both it and the goal panel around it are active. The
// band ends at y 255 and the pieces begin at 320, so the two never overlap. The countdown disc
// hangs on the canvas itself, which lets it be shown without the goal panel.
void Banners(Scene& scene, GameManager& manager, GameObject& canvas) {
    GameObject& goal = Stretched(scene, canvas, "GoalPanel");
    GameObject& band = Element(scene, goal, "Band", {640.0F, 180.0F}, {1280.0F, 150.0F});
    Fill(band, kGold);
    Translated(scene, band, "Gol", {640.0F, 75.0F}, {1200.0F, 130.0F}, 104.0F, true).color =
        Color::FromRgba8(0x1A, 0x1A, 0x1A);
    manager.halfGoal = &CelebrationPiece(scene, goal, "HalfGoal");
    manager.FullGoal = &CelebrationPiece(scene, goal, "FullGoal");
    manager.halfRival = &CelebrationPiece(scene, goal, "HalfRival");
    manager.goalPanel = &goal;
    goal.SetActive(false);

    GameObject& wait = Element(scene, canvas, "WaitPanel", {640.0F, 330.0F}, {300.0F, 300.0F});
    Fill(wait, kPanel).sprite = MatchSprites::Disc();
    Translated(scene, wait, "Preparados", {150.0F, 70.0F}, {260.0F, 40.0F}, 28.0F, true);
    manager.waitTimer =
        &Text(scene, wait, "WaitTimer", {150.0F, 170.0F}, {200.0F, 150.0F}, 130.0F, true);
    manager.waitTimer->color = kGold;
    manager.waitPanel = &wait;
    wait.SetActive(false);
}

void Tutorial(Scene& scene, GameManager& manager, GameObject& canvas,
              TouchControlsView& touchView) {
    GameObject& tutorial = Stretched(scene, canvas, "TutorialCanvas");
    manager.tutorialCanvas = &tutorial;

    // The tips, in one strip along the bottom edge below the pitch, all at one size and apart
    // from each other, so that a long one does not run into the next. They speak of fingers, so
    // they show only to a player who plays by touch or with the mouse.
    GameObject& basic =
        Element(scene, tutorial, "BasicTutorial", {640.0F, 720.0F - MatchHud::kBottomStrip / 2.0F},
                {980.0F, MatchHud::kBottomStrip - 6.0F});
    GameObject& tips = Stretched(scene, basic, "TouchHints");
    Fill(tips, kPanel, 12.0F);
    for (const auto& [key, x, width] :
         {std::tuple{"TutorialMover", 150.0F, 276.0F}, std::tuple{"TutorialChutar", 490.0F, 376.0F},
          std::tuple{"TutorialPase", 830.0F, 276.0F}}) {
        Translated(scene, tips, key, {x, 22.0F}, {width, 42.0F}, 16.0F).sizeGroup = "tips";
    }
    manager.basicTutorial = &basic;
    touchView.controls.push_back(&tips);

    GameObject& advance = Stretched(scene, tutorial, "AdvanceTutorial");
    GameObject& part1 =
        Element(scene, advance, "AdvanceTutorialPart1", {640.0F, 116.0F}, {760.0F, 70.0F});
    Fill(part1, kPanel, 16.0F);
    Translated(scene, part1, "TutorialZona", {380.0F, 35.0F}, {720.0F, 56.0F}, 32.0F, true);
    GameObject& part2 =
        Element(scene, advance, "AdvanceTutorialPart2", {640.0F, 116.0F}, {760.0F, 70.0F});
    Fill(part2, kPanel, 16.0F);
    Translated(scene, part2, "TutorialChutar", {380.0F, 35.0F}, {720.0F, 56.0F}, 32.0F, true);
    part2.SetActive(false);
    manager.advanceTutorial = &advance;
    manager.advanceTutorialPart1 = &part1;
    manager.advanceTutorialPart2 = &part2;
    advance.SetActive(false);
}

void ChallengePopUp(Scene& scene, GameManager& manager, GameObject& canvas) {
    GameObject& pop = Stretched(scene, canvas, "PopChallenge");
    // The dimmed backdrop takes the touches meant for the match behind it.
    Fill(pop, kDim, 0.0F, true);
    GameObject& window = Element(scene, pop, "Window", {640.0F, 360.0F}, {680.0F, 380.0F});
    Fill(window, kPanel, 28.0F);
    // It grows in as every pop-up of the game does.
    window.AddComponent<engine::PopupAnimationScript>();
    Translated(scene, window, "RetoDiario", {340.0F, 60.0F}, {620.0F, 56.0F}, 40.0F, true).color =
        kGold;
    manager.textoReto =
        &Text(scene, window, "TextoReto", {340.0F, 170.0F}, {600.0F, 130.0F}, 28.0F);
    GameObject& start = Element(scene, window, "Empezar", {340.0F, 310.0F}, {280.0F, 80.0F});
    auto& face = Fill(start, kGold, 20.0F, true);
    auto& button = start.AddComponent<engine::Button>();
    button.targetGraphic = &face;
    button.AddListener([&manager, &pop] {
        pop.SetActive(false);
        manager.IrRespawn();
    });
    Translated(scene, start, "Empezar", {140.0F, 40.0F}, {260.0F, 60.0F}, 34.0F, true).color =
        Color::FromRgba8(0x1A, 0x1A, 0x1A);
    manager.popChallenge = &pop;
    pop.SetActive(false);
}

// A round skill button: a pie that fills up as the cool-down runs, inside a ring that always
// shows where the button is, with the key that presses it on the keyboard.
engine::Image& SkillButton(Scene& scene, GameObject& parent, const std::string& name,
                           Vector2 centre, float diameter, const std::string& key,
                           engine::Label*& caption, std::function<void()> press) {
    GameObject& object = Element(scene, parent, name, centre, {diameter, diameter});
    auto& image = Fill(object, Color::White(), 0.0F, true);
    image.sprite = MatchSprites::Disc();
    image.fillMethod = engine::Image::FillMethod::Radial360;
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    // Q and E fire the skills; the arrows stay on the player.
    button.navigable = false;
    button.AddListener(std::move(press));
    GameObject& ring = Element(scene, object, name + "Ring", {diameter / 2.0F, diameter / 2.0F},
                               {diameter, diameter});
    Fill(ring, Color::FromRgba8(0x29, 0x79, 0xFF)).sprite = MatchSprites::Ring();
    engine::Label& hint = Text(scene, object, name + "Key", {diameter / 2.0F, diameter / 2.0F},
                               {diameter / 2.0F, diameter / 2.0F}, diameter / 3.0F, true);
    hint.text = key;
    hint.color = Color::FromRgba8(0x10, 0x18, 0x28);
    // The skill's name and uses below, on a plate of their own so that they read over whatever
    // the margin shows, kept inside the screen's right edge and above the tips' strip: a long
    // name takes two lines.
    constexpr float kEdgeMargin = 6.0F;
    const float plateWidth =
        std::min(diameter + 28.0F, 2.0F * (MatchHud::kCanvasWidth - kEdgeMargin - centre.x));
    GameObject& plate = Element(scene, object, name + "NamePlate",
                                {diameter / 2.0F, diameter + 10.0F}, {plateWidth, 36.0F});
    Fill(plate, kPanel, 8.0F);
    caption = &Text(scene, plate, name + "Name", {plateWidth / 2.0F, 18.0F},
                    {plateWidth - 8.0F, 34.0F}, 16.0F, true);
    return image;
}

// Places the joystick at the left and the two skill buttons at the right under one root, which the
// manager can switch as a whole.
void TouchControls(Scene& scene, GameManager& manager, GameObject& canvas,
                   TouchControlsView& touchView) {
    GameObject& touch = Stretched(scene, canvas, "MobileTouch");
    manager.mobileTouch = &touch;

    GameObject& stick = Element(scene, touch, "Joystick", {190.0F, 540.0F}, {240.0F, 240.0F});
    // The wide base takes the touches and the knob does not, so a finger can land anywhere on the
    // base, even on top of the knob.
    Fill(stick, Color::FromRgba8(0xFF, 0xFF, 0xFF, 0x40), 0.0F, true).sprite = MatchSprites::Disc();
    GameObject& knob = Element(scene, stick, "Handle", {120.0F, 120.0F}, {100.0F, 100.0F});
    Fill(knob, Color::FromRgba8(0xFF, 0xFF, 0xFF, 0xB0)).sprite = MatchSprites::Disc();
    auto& joystick = stick.AddComponent<engine::VirtualJoystick>();
    joystick.handle = knob.GetComponent<engine::UiRect>();
    joystick.deadZone = 0.1F;
    // Only the stick is registered with the touch view. The skill buttons stay out of the list
    // because they also show the cool-down, uses and key to someone playing on the keyboard.
    touchView.controls.push_back(&stick);

    // The skill buttons stand in the margin right of the pitch, clear of the play.
    manager.skillImage =
        &SkillButton(scene, touch, "SkillImage", {1232.0F, 600.0F}, 84.0F,
                     engine::ControlSettings::Key(engine::ControlSettings::Action::Skill),
                     manager.skillName, [&manager] { manager.SkillPressed(); });
    // The second button stays clear of the first: its name ends at y 541 and the larger button
    // begins at 558. To the right there is no room to spare, as the larger button's name box, 96
    // wide around 1232, already reaches the screen edge at 1280.
    manager.randomSkillImage =
        &SkillButton(scene, touch, "RandomSkillImage", {1234.0F, 486.0F}, 64.0F,
                     engine::ControlSettings::Key(engine::ControlSettings::Action::SecondSkill),
                     manager.randomSkillName, [&manager] { manager.RandomSkill(); });
}

}  // namespace

void MatchHud::Build(Scene& scene, GameManager& manager) {
    Scoreboard(scene, manager);

    GameObject& indicators = Canvas(scene, "CanvasUI", 2);
    manager.canvasUI = indicators.GetComponent<engine::Canvas>();

    GameObject& hud = Canvas(scene, "CanvasHUD", 3);
    auto& touchView = hud.AddComponent<TouchControlsView>();
    TouchControls(scene, manager, hud, touchView);
    Tutorial(scene, manager, hud, touchView);
    Banners(scene, manager, hud);
    ChallengePopUp(scene, manager, hud);
    MatchPresentation::DressCelebrations(scene, manager);

    // A replay's picture: what only the one playing uses, or what tells them of their rival's
    // skill, is left out of it, yet stays active, so that the recorded presses still reach it.
    if (!engine::Engine::Current().steered) {
        for (GameObject* unused : {manager.mobileTouch, manager.tutorialCanvas,
                                   manager.skillRivalDisponible, manager.skillRivallUsada}) {
            auto& group = unused->AddComponent<engine::CanvasGroup>();
            group.alpha = 0.0F;
            group.blocksRaycasts = false;
        }
    }

    GameObject& result = Canvas(scene, "CanvasFinal", 4);
    GameObject& finalScreen = Stretched(scene, result, "FinalScreen");
    finalScreen.AddComponent<engine::CanvasGroup>();
    manager.finalScreen = &finalScreen;
    finalScreen.SetActive(false);
}

}  // namespace match
