/*
 * Runs short text scripts against the sample scene without a window, then compares the failure
 * count, the messages, the printed output and the engine's state with what each command should
 * give. The fixture loads the scene and runs one frame; Run() parses a script, checks it and only
 * then executes it on a new driver. Engine, runner and both streams last for the whole test, so a
 * second Run() carries on where the first stopped and adds to the same text unless the test clears
 * it. A check that fails is counted and reported with its line number while the script goes on,
 * whereas an unknown scene or key name throws before the first line runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.hpp"
#include "app/Script.hpp"
#include "app/ScriptDriver.hpp"
#include "app/ScriptError.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/RewardedVideoPresenter.hpp"
#include "engine/Time.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiRect.hpp"
#include "frontend/Frontend.hpp"
#include "platform/TestFolders.hpp"
#include "scenes/SampleScene.hpp"
#include "scenes/Scenes.hpp"
#include "shell/HomeManager.hpp"

namespace {

using app::ScriptDriver;
using engine::RewardedVideoPresenter;

// Stands in for the advertising overlay: shows one video until it is answered.
class FakeVideo : public engine::Component, public RewardedVideoPresenter {
  public:
    // Answer() turns this off, so a second answer in the same script finds no video on screen.
    bool showing = true;
    // Kept in order of arrival, so a test can tell how many answers got through as well as which.
    std::vector<Result> answers;

    bool IsShowing() const override { return showing; }
    std::string placement() const override { return "rv_cash_home"; }
    void Answer(Result result) override {
        answers.push_back(result);
        showing = false;
    }
};

class ScriptDriverTest : public testing::Test {
  protected:
    explicit ScriptDriverTest(std::optional<double> maxSeconds = std::nullopt)
        : runner_(engine_, maxSeconds) {
        scenes::RegisterAll(engine_.scenes());
        engine_.scenes().LoadScene(scenes::SampleScene::kName);
        // This frame has already moved the clock by a sixtieth of a second before a script begins,
        // so tests of time add one frame and tests of frame counts measure from a start value.
        runner_.RunFrame();
    }

    ScriptDriver::Outcome Run(const std::string& text) {
        // A new driver for each call, holding the fixture's streams; line numbers in the messages
        // start again at 1 with each script.
        ScriptDriver driver(engine_, runner_, out, err, screenshot);
        const app::Script script = app::Script::Parse(text);
        // Must come before driver.Run(): it throws ScriptError for names that do not exist, while
        // the scene is still untouched.
        driver.Check(script);
        return driver.Run(script);
    }

    // A control on the sample's canvas that fingers can touch, centred on the screen.
    template <class Control>
    Control& AddControl(const char* name, engine::Vector2 size) {
        engine::Scene& scene = *engine_.scenes().activeScene();
        engine::GameObject& object = scene.CreateObject(name, scene.Find("Canvas"));
        // The first argument is the centre, here the middle of the 1280 by 720 screen. The drag
        // test relies on it, because its finger goes down at that point.
        object.AddComponent<engine::UiRect>().Place({640.0F, 360.0F}, size);
        object.AddComponent<engine::Image>();
        return object.AddComponent<Control>();
    }

    // The path must lead to an object with a Button in the scene active now; the result is
    // dereferenced without a test.
    engine::Button& ButtonAt(const char* path) {
        return *engine_.scenes().activeScene()->Find(path)->GetComponent<engine::Button>();
    }

    // Has to stay declared before runner_: members are built in the order of declaration, and
    // runner_ is built from this engine.
    engine::Engine engine_;
    app::HeadlessRunner runner_;
    std::ostringstream out;
    std::ostringstream err;
    // Left unset by the fixture, so a screenshot line fails until a test assigns one. It is handed
    // over when Run() builds its driver, so assign it before that call.
    ScriptDriver::Screenshooter screenshot;
};

TEST_F(ScriptDriverTest, TheSampleJourneyPasses) {
    const auto outcome = Run(R"(
expect scene Sample
expect text Scripts "Tovenyx — Ελληνικά — 中文 — 日本語 — 한국어"
expect text Canvas/Next "Next"
tap Next
expect scene Second
expect text Message "Second scene"
tap Canvas/Back
expect scene Sample
)");
    EXPECT_EQ(outcome.failures, 0);
    EXPECT_FALSE(outcome.reachedLimit);
    EXPECT_EQ(err.str(), "");
}

TEST_F(ScriptDriverTest, NearAndScaleCheckWhereAnObjectStandsAndHowLargeItIsDrawn) {
    engine::GameObject& marker = engine_.scenes().activeScene()->CreateObject("Marker");
    marker.transform().localPosition = {3.0F, 4.0F, 0.0F};
    marker.transform().localScale = {2.0F, 2.0F, 2.0F};
    const auto outcome = Run(R"(expect near Marker 3 4.5 0.5
expect scale Marker 2
expect near Marker 0 0 4.9
expect scale Marker 1
)");
    EXPECT_EQ(outcome.failures, 2);
    EXPECT_EQ(err.str(),
              "line 3: expected within 4.9 of (0, 0) at Marker, found (3, 4) at Marker\n"
              "line 4: expected scale 1 at Marker, found scale 2 at Marker\n");
}

TEST_F(ScriptDriverTest, FailedChecksNameTheirLineWhatWasExpectedAndWhatWasFoundAndGoOn) {
    engine_.scenes().activeScene()->CreateObject("Next");
    const auto outcome = Run(R"(expect scene Second
expect text Title "Welcome"
expect active Missing true
expect interactable Title true
expect text Background "x"
expect pref int user_cash 5
expect pref text user_name "Zoë"
tap Canvas/Title
tap Missing
tap Canvas/Next
expect scene Second
)");
    EXPECT_EQ(outcome.failures, 9);
    EXPECT_EQ(err.str(),
              "line 1: expected scene Second, found scene Sample\n"
              "line 2: expected text \"Welcome\" at Title, found text \"Tovenyx\" at Title\n"
              "line 3: expected active true at Missing, found no object 'Missing' in scene "
              "Sample\n"
              "line 4: expected interactable true at Title, found no control at Title\n"
              "line 5: expected text \"x\" at Background, found no label at Background\n"
              "line 6: expected pref int user_cash 5, found no integer stored under user_cash\n"
              "line 7: expected pref text user_name \"Zoë\", found no text stored under "
              "user_name\n"
              "line 8: tap Canvas/Title: the object has no button\n"
              "line 9: tap Missing: no object 'Missing' in scene Sample\n");
}

TEST_F(ScriptDriverTest, FitsNamesEveryTextThatSpillsOutOfItsBoxAtTheChosenScale) {
    // A word too long for its box even at half size, a short caption with room to spare, and a
    // caption that only just fits at its own size, which the larger scales set back down to it.
    const struct {
        const char* name;
        const char* text;
        engine::Vector2 box;
        bool bestFit;
    } labels[] = {{"tooLong", "Supercalifragilisticexpialidocious", {100, 40}, true},
                  {"roomy", "Play", {300, 80}, false},
                  {"snug", "Play", {100, 40}, false}};
    engine::Scene& scene = *engine_.scenes().activeScene();
    for (const auto& l : labels) {
        engine::GameObject& object = scene.CreateObject(l.name, scene.Find("Canvas"));
        // The three labels share one centre and overlap; this does no harm, as each text is
        // measured against its own box and not against its neighbours.
        object.AddComponent<engine::UiRect>().Place({640.0F, 600.0F}, l.box);
        auto& label = object.AddComponent<engine::Label>();
        label.text = l.text;
        label.fontSize = 28.0F;
        label.bestFit = l.bestFit;
    }
    for (const int scale : {100, 125, 150}) {
        // Cleared on each round because the checks below look at the start and the end of the
        // whole buffer.
        err.str("");
        const auto outcome =
            Run("pref int escalaInterfaz " + std::to_string(scale) + "\nexpect fits\n");
        EXPECT_EQ(outcome.failures, 1) << scale;
        // Only the beginning and the end of the message are compared; the size the text needs,
        // printed between them, is left open.
        EXPECT_TRUE(err.str().starts_with(
            "line 2: expected every text inside its box, found "
            "\"Supercalifragilisticexpialidocious\" at Canvas/tooLong needs "))
            << err.str();
        EXPECT_TRUE(err.str().ends_with(" in 100x40\n")) << err.str();
    }
    // An inactive label is not measured. The pref still holds 150 from the last round, so this
    // also shows that the other two labels fit at the largest scale.
    scene.Find("tooLong")->SetActive(false);
    EXPECT_EQ(Run("expect fits\n").failures, 0) << err.str();
}

TEST_F(ScriptDriverTest, TextsThatAreNotUtf8FailTheirCheckAndDumpWithoutStoppingTheScript) {
    // The byte FF cannot occur in UTF-8. The message and the dump both replace it with U+FFFD,
    // whose bytes are EF BF BD. The space after each escape is needed: the b of "byte" is a hex
    // digit and would be read as part of the escape.
    engine_.scenes().activeScene()->Find("Title")->GetComponent<engine::Label>()->text =
        "Bad \xff byte";
    const auto outcome =
        Run("pref text user_name \"Ana\"\nexpect text Title \"Good\"\n"
            "dump Title\nexpect scene Sample\n");
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(
        err.str(),
        "line 2: expected text \"Good\" at Title, found text \"Bad \xEF\xBF\xBD byte\" at Title\n");
    EXPECT_NE(out.str().find("Bad \xEF\xBF\xBD byte"), std::string::npos) << out.str();
}

TEST_F(ScriptDriverTest, KeysAreNamedAsTheWindowNamesThem) {
    // Only Check() is called here, so no key is pressed and no frame runs.
    ScriptDriver driver(engine_, runner_, out, err, screenshot);
    for (const char* known : {"key W down", "key Left up", "key Space down", "key Escape down"}) {
        EXPECT_NO_THROW(driver.Check(app::Script::Parse(known))) << known;
    }
    for (const char* unknown : {"key NoSuchKey down", "key w down", "key space down"}) {
        try {
            driver.Check(app::Script::Parse(std::string("frames 1\n") + unknown));
            ADD_FAILURE() << unknown;
        } catch (const app::ScriptError& error) {
            EXPECT_NE(std::string(error.what()).find("line 2: no key named"), std::string::npos)
                << error.what();
        }
    }
}

TEST_F(ScriptDriverTest, BareNamesMustBeUnique) {
    engine_.scenes().activeScene()->CreateObject("Title");
    Run("expect active Title true\nexpect active Canvas/Title true\n");
    EXPECT_EQ(err.str(),
              "line 1: expected active true at Title, found 2 objects named 'Title' in scene "
              "Sample; name it by its path\n");
}

TEST_F(ScriptDriverTest, APathMayStartAtTheOneObjectOfItsFirstName) {
    engine::Scene& scene = *engine_.scenes().activeScene();
    engine::GameObject& list = scene.CreateObject("List", scene.Find("Canvas"));
    engine::GameObject& china = scene.CreateObject("China", &list);
    scene.CreateObject("Comprar", &scene.CreateObject("Precio", &china));
    scene.CreateObject("Comprar", &scene.CreateObject("Kiss", &list));
    scene.CreateObject("Kiss");
    Run(R"(expect active China/Precio/Comprar true
expect active Canvas/List/Kiss/Comprar true
expect active China/Comprar true
expect active Kiss/Comprar true
)");
    EXPECT_EQ(err.str(),
              "line 3: expected active true at China/Comprar, found no object 'China/Comprar' in "
              "scene Sample\n"
              "line 4: expected active true at Kiss/Comprar, found 2 objects named 'Kiss' in scene "
              "Sample; name it by its path\n");
}

TEST_F(ScriptDriverTest, MaterialsAreCheckedOnOneWearerOrCountedAmongMany) {
    engine::Scene& scene = *engine_.scenes().activeScene();
    // Each wearer gets a Material of its own, so wearers of the same kit can be matched only by
    // the material's name, not by a shared object.
    const auto wearing = [](const char* name) {
        auto material = std::make_shared<engine::Material>();
        material->name = name;
        return material;
    };
    const char* kits[] = {"China", "China", "Brasil"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& bot = scene.CreateObject("bot");
        scene.CreateObject("Avatar", &bot)
            .AddComponent<engine::MeshRenderer>()
            .SetMaterial(wearing(kits[i]));
    }
    engine::GameObject& player = scene.CreateObject("player");
    scene.CreateObject("Avatar", &player)
        .AddComponent<engine::MeshRenderer>()
        .SetMaterial(wearing("China"));
    scene.CreateObject("Base", &player);
    const auto outcome = Run(R"(expect material player/Avatar China
expect material bot/Avatar China 2
expect material Avatar Brasil 1
expect material bot/Avatar Alemania 0
expect material player/Avatar Brasil
expect material player/Base China
expect material bot/Avatar China 3
)");
    EXPECT_EQ(outcome.failures, 3);
    EXPECT_EQ(err.str(),
              "line 5: expected material \"Brasil\" at player/Avatar, found material \"China\" at "
              "player/Avatar\n"
              "line 6: expected material \"China\" at player/Base, found no renderer at "
              "player/Base\n"
              "line 7: expected 3 wearing \"China\" at bot/Avatar, found 2 wearing \"China\" at "
              "bot/Avatar\n");
}

TEST_F(ScriptDriverTest, PrefsAreComparedAsTheGameReadsThem) {
    engine_.prefsStore().WriteInt("user_cash", 12);
    engine_.prefsStore().WriteText("user_name", "Zoë");
    // A key that was never written passes when the expected number is 0, the value a game would
    // read. Expecting another number of such a key is reported as nothing stored, as the test of
    // failed checks shows.
    const auto outcome = Run(R"(expect pref int user_cash 12
expect pref text user_name "Zoë"
expect pref int never_written 0
expect pref text never_written ""
expect pref int user_cash 13
)");
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(err.str(), "line 5: expected pref int user_cash 13, found pref int user_cash 12\n");
}

TEST_F(ScriptDriverTest, CountsObjectsByNameOrAmongTheChildrenOfAPath) {
    engine::Scene& scene = *engine_.scenes().activeScene();
    engine::GameObject& purse = scene.CreateObject("Purse", scene.Find("Canvas"));
    scene.CreateObject("Coin", &purse);
    scene.CreateObject("Coin", &purse).SetActive(false);
    // The inner call makes a Coin under Purse and the outer one a Coin beneath that. Purse then
    // has three Coins as direct children, one of them inactive; with the nested one and the one
    // created next, the scene has five.
    scene.CreateObject("Coin", &scene.CreateObject("Coin", &purse));
    scene.CreateObject("Coin");
    // A bare name counts at every depth, a path only direct children of its parent, and inactive
    // objects count in both. A parent that does not exist gives zero instead of an error.
    const auto outcome = Run(R"(expect count Coin 5
expect count Canvas/Purse/Coin 3
expect count Ghost 0
expect count Canvas/Ghost/Coin 0
expect count Canvas/Purse/Coin 2
)");
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(err.str(),
              "line 5: expected count 2 of Canvas/Purse/Coin, found count 3 of "
              "Canvas/Purse/Coin\n");
}

TEST_F(ScriptDriverTest, PrefWritesSavedValuesAsTheGameDoes) {
    engine_.prefsStore().WriteText("user_name", "Old");
    // The stored "Old" is replaced, a negative number is accepted, and of the two writes to
    // user_cash the later one stands.
    const auto outcome = Run(R"(pref int primeraPartida 1
pref text user_name "Zoë Ann"
pref int user_cash -5
pref int user_cash 7
expect pref int primeraPartida 1
expect pref int user_cash 7
expect pref text user_name "Zoë Ann"
)");
    EXPECT_EQ(outcome.failures, 0) << err.str();
    // One value is read through the static Prefs and the other from the engine's store, to show
    // that the script's writes reach both.
    EXPECT_EQ(engine::Prefs::GetInt("primeraPartida"), 1);
    EXPECT_EQ(engine_.prefsStore().ReadText("user_name"), "Zoë Ann");
}

TEST_F(ScriptDriverTest, ModeSetsTheNextMatchAndEachSettingKeepsTheOthers) {
    // The mode is static and outlives the fixture, so it is reset here and again at the end to
    // keep it from passing between tests.
    shell::HomeManager::ResetProcessState();
    Run("mode players 1\nmode daily true\n");
    EXPECT_EQ(shell::HomeManager::NumPlayers, 1);
    EXPECT_TRUE(shell::HomeManager::dailyChallenge);
    EXPECT_FALSE(shell::HomeManager::segundaHabilidad);
    Run("mode second-skill true\nmode daily false\nmode players 4\n");
    EXPECT_EQ(shell::HomeManager::NumPlayers, 4);
    EXPECT_FALSE(shell::HomeManager::dailyChallenge);
    EXPECT_TRUE(shell::HomeManager::segundaHabilidad);
    shell::HomeManager::ResetProcessState();
}

TEST_F(ScriptDriverTest, ATapOnAButtonThatCannotBePressedDoesNothing) {
    ButtonAt("Canvas/Next").interactable = false;
    // Tapping a disabled button is not a failure. That the press had no effect shows only in the
    // scene, which stays Sample where a working tap would lead to Second.
    auto outcome = Run("expect interactable Next false\ntap Next\nexpect scene Sample\n");
    EXPECT_EQ(outcome.failures, 0) << err.str();

    ButtonAt("Canvas/Next").interactable = true;
    engine_.scenes().activeScene()->Find("Canvas/Next")->SetActive(false);
    // An inactive object is still found by its name, so the tap passes quietly here as well,
    // unlike a tap on a name that does not exist.
    outcome = Run("expect active Next false\ntap Next\nexpect scene Sample\n");
    EXPECT_EQ(outcome.failures, 0) << err.str();
}

// A tap is a finger on the middle of the button: what covers it there (an advert, a pop-up's
// backdrop) takes the finger instead, and the script is told so.
TEST_F(ScriptDriverTest, ATapGoesToWhatCoversTheButton) {
    engine::Scene& scene = *engine_.scenes().activeScene();
    engine::GameObject& cover = scene.CreateObject("Cover", scene.Find("Canvas"));
    // Covers x from 440 to 840 and y from 460 to 660, which takes in the middle of Next.
    cover.AddComponent<engine::UiRect>().Place({640.0F, 560.0F}, {400.0F, 200.0F});
    cover.AddComponent<engine::Image>();
    int covered = 0;
    cover.AddComponent<engine::Button>().AddListener([&covered] { ++covered; });
    auto outcome = Run("tap Next\nexpect scene Sample\n");
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(err.str(), "line 1: tap Next: a finger there touches Canvas/Cover\n");
    // The line fails, yet the finger did go down: the covering button received a real press.
    EXPECT_EQ(covered, 1);

    // Uncovered, the same tap reaches the button.
    cover.SetActive(false);
    err.str("");
    outcome = Run("tap Next\nexpect scene Second\n");
    EXPECT_EQ(outcome.failures, 0) << err.str();
}

// The arrows steer the focus toward a control, wherever the screen puts it, one press a frame;
// a control the keys cannot reach, or no such object, fails the line.
TEST_F(ScriptDriverTest, ArrowsToMovesTheFocusOntoTheControl) {
    engine::Scene& scene = *engine_.scenes().activeScene();
    const auto button = [&](const char* name, engine::Vector2 centre) -> engine::Button& {
        engine::GameObject& object = scene.CreateObject(name, scene.Find("Canvas"));
        object.AddComponent<engine::UiRect>().Place(centre, {120.0F, 60.0F});
        object.AddComponent<engine::Image>();
        return object.AddComponent<engine::Button>();
    };
    button("TopLeft", {100.0F, 80.0F});
    button("Right", {1180.0F, 80.0F});
    button("Corner", {1180.0F, 660.0F});
    // Has the same shape and image as the others, so being disabled is the one thing that keeps
    // the focus from it.
    button("Locked", {100.0F, 660.0F}).interactable = false;
    auto outcome =
        Run("arrows-to Corner\nexpect focus Corner\narrows-to TopLeft\nexpect focus TopLeft\n"
            "arrows-to Next\nexpect focus Next\n");
    EXPECT_EQ(outcome.failures, 0) << err.str();
    // The focus is on Next from the first script. Both lines fail, and the third passes because
    // the focus is there again or still there afterwards.
    outcome = Run("arrows-to Locked\narrows-to Nowhere\nexpect focus Next\n");
    EXPECT_EQ(outcome.failures, 2);
    EXPECT_NE(err.str().find("line 1: arrows-to Locked: the keys cannot reach it\n"),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("line 2: arrows-to Nowhere: "), std::string::npos) << err.str();
}

TEST_F(ScriptDriverTest, TypeFillsTheFieldAndEndsTheEditAsEnterDoes) {
    auto& field = AddControl<engine::InputField>("Name", {400.0F, 60.0F});
    std::vector<std::string> edits;
    field.onEndEdit.AddListener([&](const std::string& text) { edits.push_back(text); });
    // Typing adds to what the field holds and ends the edit each time, so the listener hears the
    // whole text twice: first "Zoë", then "Zoë 王伟".
    auto outcome = Run(R"(type Name "Zoë"
type Name " 王伟"
expect text Name "Zoë 王伟"
expect interactable Name true
type Title "x"
)");
    EXPECT_EQ(edits, (std::vector<std::string>{"Zoë", "Zoë 王伟"}));
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(err.str(), "line 5: type Title: the object has no text field\n");

    // As with a tap, typing into a disabled field changes nothing and is not counted as a failure.
    field.interactable = false;
    outcome =
        Run("type Name \"!\"\nexpect text Name \"Zoë 王伟\"\nexpect interactable Name false\n");
    EXPECT_EQ(outcome.failures, 0) << err.str();
}

TEST_F(ScriptDriverTest, DragMovesOneFingerFromTheMiddleOfTheScreen) {
    auto& slider = AddControl<engine::Slider>("Volume", {400.0F, 40.0F});
    // The middle of the bar is where the finger goes down, so the press itself leaves the value
    // alone and the change comes from the movement.
    slider.SetValue(0.5F);
    const auto start = runner_.frames();
    // The bar is 40 high, so moving 30 up or down takes the finger off it, and the slider must
    // keep following. Sideways, (740 - 440) / 400 gives 0.75.
    Run("drag 100 30\n");
    // The bar runs from x 440 to 840: the finger ends at 740.
    EXPECT_FLOAT_EQ(slider.value(), 0.75F);
    EXPECT_EQ(engine_.eventSystem().fingersDown(), 0);
    // The press, the movement and the release are spread over several frames, as the UI would see
    // them from a real finger.
    EXPECT_GT(runner_.frames() - start, 2);

    Run("dump Volume\n");
    const auto dump = nlohmann::json::parse(out.str());
    EXPECT_FLOAT_EQ(dump["slider"]["value"].get<float>(), 0.75F);
    EXPECT_EQ(dump["slider"]["interactable"], true);
}

TEST_F(ScriptDriverTest, WaitsRunVirtualFramesOfASixtiethOfASecond) {
    const auto start = runner_.frames();
    // Seconds become frames at 60 a second: 0.5 gives 30 and 0.1 gives 6, while a wait of 0 runs
    // none.
    Run("wait 0.5\nframes 3\nwait 0.1\nwait 0\n");
    EXPECT_EQ(runner_.frames() - start, 30 + 3 + 6);
    // The extra 1 is the frame run by the fixture's constructor.
    EXPECT_NEAR(engine::Time::time(), (30 + 3 + 6 + 1) / 60.0, 1e-5);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), engine::Time::time(), 1e-5);
}

TEST_F(ScriptDriverTest, InputCommandsHoldTheirStateForTheFollowingFrames) {
    Run("stick -1 0.5\nfingers 2\nkey Space down\n");
    const auto& input = engine_.input();
    EXPECT_EQ(input.GetAxis("Horizontal"), -1.0F);
    EXPECT_EQ(input.GetAxis("Vertical"), 0.5F);
    // Space is one more finger, on top of the two on the screen, as it is in the window.
    EXPECT_EQ(input.touchCount(), 3);
    // The moment of pressing is still visible once the script has ended. The single frame run next
    // uses it up, while the key itself, the stick and the fingers stay as they were set.
    EXPECT_TRUE(input.GetKeyDown("Space"));

    Run("frames 1\n");
    EXPECT_TRUE(input.GetKey("Space"));
    EXPECT_FALSE(input.GetKeyDown("Space"));
    EXPECT_EQ(input.touchCount(), 3);

    Run("key Space up\nstick 0 0\n");
    EXPECT_FALSE(input.GetKey("Space"));
    // Still true although a stick line came after the key line, so setting the stick runs no
    // frame.
    EXPECT_TRUE(input.GetKeyUp("Space"));
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0F);
}

TEST_F(ScriptDriverTest, VideoAnswersTheVideoOnScreenOrSaysThereIsNone) {
    auto outcome = Run("video finished\n");
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(err.str(), "line 1: video finished: no rewarded video is showing\n");

    // Placed in the persistent scene, so the driver has to find the video outside the active
    // scene.
    auto& overlay = engine_.scenes().persistentScene().CreateObject("Overlay");
    auto& video = overlay.AddComponent<FakeVideo>();
    // The first answer closes the video, so the second finds none: one answer is recorded and one
    // line fails.
    outcome = Run("video skipped\nvideo failed\n");
    EXPECT_EQ(video.answers, std::vector{RewardedVideoPresenter::Result::Skipped});
    EXPECT_EQ(outcome.failures, 1);
}

TEST_F(ScriptDriverTest, DumpPrintsTheReadableStateAsJson) {
    // Changed from its usual state, so the dump has to report the button as it is now.
    ButtonAt("Canvas/Next").interactable = false;
    Run("dump\ndump Next\n");
    // Two documents, one after the other.
    const std::string text = out.str();
    // Nested braces are indented, so a closing brace alone on its line ends the first document.
    // Adding 3 steps over the matched characters and puts the split at the start of the second.
    const std::size_t split = text.find("\n}\n") + 3;
    const auto scene = nlohmann::json::parse(text.substr(0, split));
    EXPECT_EQ(scene["scene"], "Sample");
    EXPECT_EQ(scene["objects"][0]["name"], "Canvas");
    EXPECT_TRUE(scene["persistent"].is_array());

    const auto next = nlohmann::json::parse(text.substr(split));
    EXPECT_EQ(next["name"], "Next");
    EXPECT_EQ(next["button"]["interactable"], false);
    EXPECT_EQ(next["image"]["color"], "#FFC107FF");
    EXPECT_EQ(next["children"][0]["label"]["text"], "Next");
}

TEST_F(ScriptDriverTest, ScreenshotsGoToTheRendererAndItsFailuresAreReported) {
    // No screenshooter is set yet, and that fails the line instead of stopping the test.
    auto outcome = Run("screenshot a.png\n");
    EXPECT_EQ(outcome.failures, 1);

    std::vector<std::string> shots;
    // Notes each path as it arrives, then throws for one of them; the driver turns the exception
    // into a failed line that ends with its text.
    screenshot = [&](engine::Engine&, const std::string& path) {
        shots.push_back(path);
        if (path == "bad.png") {
            throw std::runtime_error("cannot write bad.png: Permission denied");
        }
    };
    err.str("");
    outcome = Run("screenshot shots/home.png\nscreenshot bad.png\n");
    EXPECT_EQ(shots, (std::vector<std::string>{"shots/home.png", "bad.png"}));
    EXPECT_EQ(err.str(), "line 2: screenshot bad.png: cannot write bad.png: Permission denied\n");
}

TEST_F(ScriptDriverTest, ScreenshotsRenderTheFrameOffScreenAtTheLogicalSize) {
    const test_support::TempFolder folder;
    const auto& dir = folder.path();
    screenshot = frontend::SaveScreenshot;
    const auto outcome = Run("tap Next\nscreenshot " + (dir / "second.png").string() + "\n");
    // An assertion that stops the test, as there is no point in reading a file that was not
    // written.
    ASSERT_EQ(outcome.failures, 0) << err.str();

    // A PNG starts with its signature and then its header chunk: width and height, big-endian.
    std::ifstream png(dir / "second.png", std::ios::binary);
    // 8 bytes of signature, 4 of chunk length and 4 of chunk type come first, so the width starts
    // at byte 16 and the height at byte 20, where the 24 bytes end.
    std::vector<unsigned char> head(24);
    png.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    ASSERT_TRUE(png);
    // Byte 0 of the signature is not a letter, so the comparison begins at byte 1.
    EXPECT_EQ(std::string(head.begin() + 1, head.begin() + 4), "PNG");
    auto word = [&](int at) {
        // For the width the bytes are 0, 0, 5, 0, and 5 shifted by 8 is 1280; for the height 0, 0,
        // 2, 208 give 512 + 208 = 720.
        return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    EXPECT_EQ(word(16), 1280);
    EXPECT_EQ(word(20), 720);
}

TEST_F(ScriptDriverTest, QuitEndsTheScript) {
    // The title does not hold this text, so the check would fail if it ran; zero failures show
    // that nothing after quit is executed.
    const auto outcome = Run("quit\nexpect text Title \"never checked\"\n");
    EXPECT_EQ(outcome.failures, 0);
}

TEST_F(ScriptDriverTest, SceneNamesAreCheckedBeforeAnythingRuns) {
    for (const char* text : {"tap Next\nscene Hoem\n", "tap Next\nexpect scene Hoem\n"}) {
        try {
            Run(text);
            ADD_FAILURE() << text << " ran";
        } catch (const app::ScriptError& e) {
            EXPECT_STREQ(e.what(), "line 2: no scene named 'Hoem'");
        }
        EXPECT_EQ(engine_.scenes().activeSceneName(), "Sample");
    }
    EXPECT_EQ(Run("scene Second\nexpect scene Second\n").failures, 0);
}

// The same fixture with a limit of one second given to the runner.
class LimitedScriptDriverTest : public ScriptDriverTest {
  protected:
    LimitedScriptDriverTest() : ScriptDriverTest(1.0) {}
};

TEST_F(LimitedScriptDriverTest, TheTimeLimitStopsTheScriptWhereItIs) {
    // The first wait takes 30 frames and fits. The second would need 120 and is cut off when the
    // total reaches 60, one second. The last line would fail in Sample but is not reached, so the
    // failures stay at zero.
    const auto outcome = Run("wait 0.5\nwait 2\nexpect scene Second\n");
    EXPECT_TRUE(outcome.reachedLimit);
    EXPECT_EQ(outcome.stoppedAtLine, 2);
    EXPECT_EQ(outcome.failures, 0);
    EXPECT_EQ(runner_.frames(), 60);
}

}  // namespace
