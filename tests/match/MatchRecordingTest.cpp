/*
 * A match is played through the recorder into a string, parsed back and run again by the replayer,
 * which compares tick by tick. Two tests use a scripted match on the fixture's engine: one replays
 * it unchanged, the other turns the steering round for a stretch and expects the difference at a
 * known tick. The others build small recordings as text, with a helper that replaces one header
 * field, or fill in a result by hand. They cover what the reader refuses, what survives a write
 * and a read, and how a difference is worded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "MatchFixture.hpp"
#include "engine/Application.hpp"
#include "match/MatchRecorder.hpp"
#include "match/MatchRecording.hpp"
#include "match/MatchReplayer.hpp"

namespace {

using match::MatchRecording;
using match::MatchReplayer;

// A scripted match: the user chases the ball, shoots every couple of seconds and asks for passes
// with double taps, on frames of uneven length, as a window gives them.
class MatchRecordingTest : public MatchFixture {
  protected:
    // ticksDone, when given, gets for every frame the ticks the match had run before it.
    std::string Record(int frames, std::vector<std::uint64_t>* ticksDone = nullptr) {
        std::ostringstream out;
        match::MatchRecorder recorder(engine, out);
        // The name is stored before Begin so that it belongs to the state the recording starts
        // from; the first test expects it back among the texts.
        engine::Prefs::SetString("user_name", "Ana");
        recorder.Begin(scenes::GameSceneBuilder::kName, 4242);
        engine.scenes().LoadScene(scenes::GameSceneBuilder::kName);
        for (int frame = 0; frame < frames; ++frame) {
            // The scene's objects are created at the end of a frame, so the first pass finds no
            // ball. The fixture's constructor cleared the static pointer, which keeps this check
            // from seeing a ball of an earlier test.
            if (match::GameManager::ball != nullptr && CurrentPlayer() != nullptr) {
                // The vector from player to ball is normalised, so the axes give a direction of
                // the same strength near the ball and far from it.
                const sim::FixedVec2 to = (match::GameManager::ball->Transform().Position() -
                                           CurrentPlayer()->Transform().Position())
                                              .Normalized();
                engine.input().SetAxis("Horizontal", to.x.ToFloat());
                engine.input().SetAxis("Vertical", to.y.ToFloat());
            }
            const int beat = frame % 120;
            // Two touches are down for beats 0 to 3 and again for 20 to 23, and none otherwise.
            // The 16 frames between them let go, so the second press is a new tap; the long rest
            // up to beat 120 separates one pair from the next.
            engine.input().SetTouchCount(beat < 4 || (beat >= 20 && beat < 24) ? 2 : 0);
            // The count is taken before the frame runs. Taken afterwards, it would already include
            // the ticks that read this frame's input.
            if (ticksDone != nullptr) {
                engine::Scene* active = engine.scenes().activeScene();
                match::MatchSimulation* host =
                    active != nullptr ? match::MatchSimulation::Of(*active) : nullptr;
                // Frames without a match still add an entry, a zero, so that the index in the
                // vector stays the frame number.
                ticksDone->push_back(host != nullptr ? host->simulation().TickNumber() : 0);
            }
            // Neither length is a multiple of the 0.02 s tick: a frame of 1/60 s has time for no
            // tick or one, a frame of 1/30 s for one or two. The replay therefore has to get the
            // split of ticks among frames right as well.
            recorder.Frame(frame % 7 == 0 ? 1.0 / 30.0 : 1.0 / 60.0);
        }
        return out.str();
    }

    // Looks the player up afresh, because Record does not go through StartMatch and the fixture's
    // own player pointer stays null.
    match::PlayerMovement* CurrentPlayer() {
        engine::Scene* active = engine.scenes().activeScene();
        return active != nullptr ? active->FindObjectOfType<match::PlayerMovement>(true) : nullptr;
    }

    // The replayer gets the function that registers the scenes, not this fixture's engine. Text
    // that cannot be read throws MatchRecording::Error out of here.
    static MatchReplayer::Result Replay(const std::string& text) {
        std::istringstream in(text);
        return MatchReplayer::Replay(MatchRecording::Read(in), scenes::GameSceneBuilder::Register);
    }
};

TEST_F(MatchRecordingTest, AScriptedMatchReplaysIdentically) {
    const std::string recording = Record(3000);
    std::istringstream in(recording);
    const MatchRecording parsed = MatchRecording::Read(in);
    EXPECT_EQ(parsed.seed, 4242U);
    EXPECT_EQ(parsed.texts.at("user_name"), "Ana");
    EXPECT_EQ(parsed.frames.size(), 3000U);
    // 3000 frames, 429 of them long, last about 57 s, or some 2857 ticks; the bound leaves room
    // for the frames before the match starts.
    EXPECT_GT(parsed.ticks.size(), 2500U);
    // The script has two touches down in 8 frames of every 120, 200 in all, so a hundred shooting
    // ticks show that the input really reached the recording.
    EXPECT_GT(std::count_if(parsed.ticks.begin(), parsed.ticks.end(),
                            [](const MatchRecording::Tick& t) { return t.shoot == 1; }),
              100);

    const MatchReplayer::Result result = Replay(recording);
    EXPECT_TRUE(result.identical) << result.Describe();
    EXPECT_EQ(result.Describe(), "identical");
    // Without this, a replay that stopped early and found no difference up to there would pass.
    EXPECT_EQ(result.ticksCompared, parsed.ticks.size());
}

TEST_F(MatchRecordingTest, AChangedInputIsFoundAtTheFirstTickItChanges) {
    std::vector<std::uint64_t> ticksDone;
    std::string recording = Record(1500, &ticksDone);
    std::istringstream in(recording);
    MatchRecording parsed = MatchRecording::Read(in);
    // From frame 900 on, well into play, steer the other way for a few seconds.
    std::ostringstream out;
    parsed.WriteHeader(out);
    std::size_t tick = 0;
    for (std::size_t i = 0; i < parsed.frames.size(); ++i) {
        MatchRecording::Frame frame = parsed.frames[i];
        // About 17 s, some 857 ticks, come before frame 900, well past the first kick-off at tick
        // 305. The changed stretch lasts nearly 4 s.
        if (i >= 900 && i < 1100) {
            // Turning both signs keeps the strength and reverses the direction. The recorded ticks
            // are left as they were, so their checksums still describe the old steering.
            frame.horizontal = -frame.horizontal;
            frame.vertical = -frame.vertical;
        }
        MatchRecording::WriteFrame(out, frame);
        // Ticks keep their places among the frames only in the recorder's own file; for the
        // comparison their order is all that counts.
        if (i + 1 == parsed.frames.size()) {
            for (; tick < parsed.ticks.size(); ++tick) {
                MatchRecording::WriteTick(out, parsed.ticks[tick]);
            }
        }
    }
    const MatchReplayer::Result result = Replay(out.str());
    ASSERT_FALSE(result.identical);
    EXPECT_NE(result.recordedChecksum, result.replayedChecksum);
    // The first tick of frame 900 reads the first changed input.
    EXPECT_EQ(result.tick, ticksDone[900] + 1);
    EXPECT_NE(result.Describe().find("differs"), std::string::npos);
}

// This game's version, as a header writes it.
std::string Version() {
    // The quotes are part of the value, since Header pastes values in as raw JSON. Asking the
    // application keeps the other cases from being refused for their version when it changes.
    return "\"" + engine::Application::version() + "\"";
}

const std::string kClock =
    R"({"gameTime":"0x0p+0","realTime":"0x0p+0","timeScale":"0x1p+0","frameCount":"0"})";

// The header of a recording with one field replaced.
std::string Header(const std::string& field, const std::string& value) {
    // Values are JSON text, not plain strings. A field name that is not in the map would be added
    // rather than replace anything.
    std::map<std::string, std::string> fields = {{"version", Version()},
                                                 {"seed", "\"1\""},
                                                 {"clock", kClock},
                                                 {"firstScene", "\"Game\""},
                                                 {"numPlayers", "2"},
                                                 {"dailyChallenge", "false"},
                                                 {"segundaHabilidad", "false"},
                                                 {"noInterstitial", "false"},
                                                 {"ints", "{}"},
                                                 {"texts", "{}"}};
    fields[field] = value;
    std::string header = "tovenyx-recording 3\n{";
    for (const auto& [key, text] : fields) {
        // The text ends in an opening brace only before the first field, so that one gets no
        // comma: {"clock":... and then ,"dailyChallenge":...
        header += (header.back() == '{' ? "\"" : ",\"") + key + "\":" + text;
    }
    return header + "}\n";
}

// The first word is 1/60 in hexadecimal floating point, which writes a double exactly.
const std::string kFrame = "F 0x1.1111111111111p-6 0x0p+0 0x0p+0 0x0p+0 0 0\n";
// Inside TEST_F bodies the fixture's kTick, a double, hides this string.
const std::string kTick = "T 0 1 0 0 0 12345\n";

TEST(MatchRecordingReadTest, ARecordingIsRefusedWithTheLineAtFault) {
    struct Case {
        std::string text;
        const char* fault;
    };
    const Case cases[] = {
        {"something else\n", "not a Tovenyx recording"},
        {"tovenyx-recording x\n", "not a Tovenyx recording"},
        {"tovenyx-recording 3\n{\"seed\": 1}\n", "line 2: bad header"},
        {"tovenyx-recording 3\n{\"version\": 1}\n", "line 2: bad header"},
        {Header("clock", "{}") + kFrame + kTick, "line 2: bad header"},
        {Header("clock", R"({"gameTime":"-1","realTime":"0x0p+0","timeScale":"0x1p+0",)"
                         R"("frameCount":"0"})") +
             kFrame + kTick,
         "line 2: bad header: \"clock\""},
        // A damaged file: cut short in a line, a checksum that is not one, bytes of nothing.
        {Header("seed", "\"1\"") + kFrame + "T 0 1 0 0 0 123", "line 4: cut off in the middle"},
        {Header("seed", "\"1\"").substr(0, 40), "line 2: cut off in the middle"},
        {Header("seed", "\"1\"") + kFrame + "T 0 1 0 0 0 12x45\n", "line 4: a tick is"},
        {Header("seed", "\"1\"") + kFrame + "T 0 1 0 0 0 -\n", "line 4: a tick is"},
        {Header("seed", "\"1\"") + kFrame + "\x01\xff\xfe garbage\n" + kTick,
         "line 4: unknown line kind"},
        {Header("seed", "\"1\"") + "X what\n", "line 3: unknown line kind 'X'"},
        // Numbers that would hang the replay, overflow or convert out of range.
        {Header("numPlayers", "1000000") + kFrame + kTick, "\"numPlayers\" must be a whole number"},
        {Header("numPlayers", "-2147483648") + kFrame + kTick, "\"numPlayers\""},
        {Header("numPlayers", "1e300") + kFrame + kTick, "\"numPlayers\""},
        {Header("numPlayers", "2.5") + kFrame + kTick, "\"numPlayers\""},
        {Header("ints", "{\"partidoJugado\": 1e300}") + kFrame + kTick, "\"ints.partidoJugado\""},
        {Header("ints", "{\"partidoJugado\": 2147483648}") + kFrame + kTick,
         "\"ints.partidoJugado\""},
        {Header("ints", "[1]") + kFrame + kTick, "\"ints\" must be an object"},
        {Header("seed", "\"-1\"") + kFrame + kTick, "\"seed\""},
        {Header("seed", "\"7x\"") + kFrame + kTick, "\"seed\""},
        // Frames are read whole: a word that is not a number is not a zero.
        {Header("seed", "\"1\"") + "F abc 0x0p+0 0x0p+0 0x0p+0 0 0\n" + kTick,
         "line 3: a frame is"},
        {Header("seed", "\"1\"") + "F 0x1p-6 0x0p+0 inf 0x0p+0 0 0\n" + kTick,
         "line 3: a frame is"},
        {Header("seed", "\"1\"") + "F -0x1p-6 0x0p+0 0x0p+0 0x0p+0 0 0\n" + kTick,
         "line 3: a frame is"},
        // What a script set up, before the frame it comes before.
        {Header("seed", "\"1\"") + "C [\"nowhere\"]\n" + kFrame + kTick,
         "line 3: unknown set-up 'nowhere'"},
        {Header("seed", "\"1\"") + "C [\"int\", \"cash\", 1e300]\n" + kFrame + kTick,
         "line 3: \"int\""},
        {Header("seed", "\"1\"") + "C [\"players\", 5]\n" + kFrame + kTick, "line 3: \"players\""},
        {Header("seed", "\"1\"") + "C [\"scene\"]\n" + kFrame + kTick, "line 3: a set-up scene"},
        {Header("seed", "\"1\"") + "C scene Game\n" + kFrame + kTick, "line 3: not valid JSON"},
        // Nothing to compare is not a replay that came out the same.
        {Header("seed", "\"1\""), "no match tick"},
        {Header("seed", "\"1\"") + kFrame, "no match tick"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        try {
            MatchRecording::Read(in);
            // Reached only when Read returns. An exception of another type is not caught here and
            // fails the test too.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const MatchRecording::Error& error) {
            // The fault is looked for anywhere in the message, so a case may give just its telling
            // part.
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos)
                << c.text << " -> " << error.what();
        }
    }
    // The counterpart to the refusals: the same helper with an allowed value is read, so the
    // header it builds is sound.
    std::istringstream whole(Header("numPlayers", "4") + kFrame + kTick);
    EXPECT_EQ(MatchRecording::Read(whole).numPlayers, 4);

    // Set-ups written come back, in order, with the frame that follows them.
    using Kind = MatchRecording::SetUp::Kind;
    std::vector<MatchRecording::SetUp> setUps(7);
    const Kind kinds[] = {Kind::Scene, Kind::Int,         Kind::Text,    Kind::Players,
                          Kind::Daily, Kind::SecondSkill, Kind::HoldBots};
    for (std::size_t i = 0; i < setUps.size(); ++i) {
        setUps[i].kind = kinds[i];
    }
    setUps[0].name = "Game";
    setUps[1].name = "cash";
    setUps[1].number = -7;
    setUps[2].name = "user_name";
    // A letter outside ASCII and quotes inside the text, which have to be escaped to survive the
    // JSON line.
    setUps[2].text = "Zoë \"el\" 9";
    setUps[3].number = 4;
    setUps[4].number = 1;
    setUps[6].number = 1;
    std::ostringstream out;
    // A frame goes before the set-ups, so that the checks below can tell whether they are attached
    // to the frame after them or to the one before.
    out << Header("seed", "\"1\"") << kFrame;
    for (const auto& setUp : setUps) {
        MatchRecording::WriteSetUp(out, setUp);
    }
    out << kFrame << kTick;
    std::istringstream written(out.str());
    const MatchRecording read = MatchRecording::Read(written);
    // An assertion, because the next lines index both frames.
    ASSERT_EQ(read.frames.size(), 2U);
    EXPECT_TRUE(read.frames[0].setUps.empty());
    EXPECT_EQ(read.frames[1].setUps, setUps);
}

TEST(MatchRecordingReadTest, ASavedTextThatIsNotUtf8IsRecordedWithItsBadBytesReplaced) {
    MatchRecording recording;
    recording.firstScene = "Game";
    // The byte FF occurs nowhere in valid UTF-8. The space after it ends the escape; without it
    // the b of "byte" would be read as another hex digit.
    recording.texts["user_name"] = "Bad \xff byte";
    std::ostringstream out;
    recording.WriteHeader(out);
    // A recording without a match tick is refused, so one with default values is added.
    MatchRecording::WriteTick(out, {});
    std::istringstream in(out.str());
    // EF BF BD is U+FFFD, the replacement character, in UTF-8: one bad byte becomes these three
    // and the text around it stays.
    EXPECT_EQ(MatchRecording::Read(in).texts.at("user_name"), "Bad \xEF\xBF\xBD byte");
}

TEST(MatchReplayTest, AReplayThatDiffersSaysHow) {
    using Difference = MatchReplayer::Result::Difference;
    struct Case {
        Difference difference;
        std::uint64_t replayed;
        const char* text;
    };
    // Checksums are worded in hexadecimal without a prefix, so 0x3039 reads 3039, while the tick
    // stays decimal.
    const Case cases[] = {
        {Difference::Checksum, 0xbeef,
         "match 1 tick 42 differs: recorded checksum 3039, replayed beef"},
        {Difference::Input, 0x3039, "match 1 tick 42 differs in its input (both checksums 3039)"},
        {Difference::NotRecorded, 0xbeef,
         "match 1 tick 42 was replayed but is not in the recording"},
        {Difference::NotReplayed, 0,
         "match 1 tick 42 is in the recording but the replay's frames ended before it"},
    };
    for (const Case& c : cases) {
        MatchReplayer::Result result;
        result.identical = false;
        result.match = 1;
        result.tick = 42;
        result.recordedChecksum = 0x3039;
        result.replayedChecksum = c.replayed;
        result.difference = c.difference;
        EXPECT_EQ(result.Describe(), c.text);
    }
}

TEST(MatchReplayTest, ARecordingThatDoesNotFitTheGameIsRefusedWithoutACrash) {
    const auto registerScenes = [](engine::SceneManager& manager) {
        // An empty scene: it has no Canvas/Play to press and no match to run ticks.
        manager.RegisterScene("Sample", [](engine::Scene&) {});
        scenes::GameSceneBuilder::Register(manager);
    };
    std::istringstream nowhere(Header("firstScene", "\"Nowhere\"") + kFrame + kTick);
    EXPECT_THROW(MatchReplayer::Replay(MatchRecording::Read(nowhere), registerScenes),
                 MatchRecording::Error);
    // The first scene comes in at the end of the first frame: a press in that frame finds none.
    std::istringstream early(Header("firstScene", "\"Sample\"") + kFrame + "P Canvas/Play\n" +
                             kFrame + kTick);
    const MatchReplayer::Result result =
        MatchReplayer::Replay(MatchRecording::Read(early), registerScenes);
    EXPECT_FALSE(result.identical);
    // The recorded tick never gets a partner, and a replay that compared nothing must not count as
    // identical.
    EXPECT_EQ(result.ticksCompared, 0U);
}

// A recording of another format or another version of the game can never be trusted to replay:
// it is refused in one line that names what made it, whatever follows.
TEST(MatchRecordingReadTest, ARecordingOfAnotherFormatIsRefusedInOneLine) {
    // The headers of formats 1, 2 and 4 are empty and one of version 9.1 has a seed that is not a
    // string. Either would be a bad header, so format and version have to be judged before the
    // remaining fields.
    const struct {
        std::string first;
        const char* says;
    } cases[] = {
        {"tovenyx-recording 1\n{}\n", "made by an earlier version of Tovenyx (recording format 1)"},
        {"tovenyx-recording 2\n{}\n", "made by an earlier version of Tovenyx (recording format 2)"},
        {"tovenyx-recording 4\n{}\n", "made by a newer version of Tovenyx (recording format 4)"},
        {Header("version", "\"0.0.9\""), "made by Tovenyx 0.0.9; Tovenyx "},
        // Whatever else the header of another version holds.
        {"tovenyx-recording 3\n{\"version\":\"9.1\",\"seed\":7}\n", "made by Tovenyx 9.1;"},
        {"tovenyx-recording 3\n{\"version\":\"9\\n1\"}\n", "made by Tovenyx 9?1;"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.first + "T 0 1 0 0 0 12\n");
        try {
            MatchRecording::Read(in);
            ADD_FAILURE() << c.first << " was read";
        } catch (const MatchRecording::Error& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
            // The last case has an escaped line break in its version, which JSON turns into a real
            // one; the message shows a question mark in its place and stays on one line.
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

}  // namespace
