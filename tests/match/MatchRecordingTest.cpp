#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "MatchFixture.hpp"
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
        engine::Prefs::SetString("user_name", "Ana");
        recorder.Begin(match::GameSceneBuilder::kName, 4242);
        engine.scenes().LoadScene(match::GameSceneBuilder::kName);
        for (int frame = 0; frame < frames; ++frame) {
            if (match::GameManager::ball != nullptr && CurrentPlayer() != nullptr) {
                const sim::FixedVec2 to = (match::GameManager::ball->Transform().Position() -
                                           CurrentPlayer()->Transform().Position())
                                              .Normalized();
                engine.input().SetAxis("Horizontal", to.x.ToFloat());
                engine.input().SetAxis("Vertical", to.y.ToFloat());
            }
            const int beat = frame % 120;
            engine.input().SetTouchCount(beat < 4 || (beat >= 20 && beat < 24) ? 2 : 0);
            if (ticksDone != nullptr) {
                engine::Scene* active = engine.scenes().activeScene();
                match::MatchSimulation* host =
                    active != nullptr ? match::MatchSimulation::Of(*active) : nullptr;
                ticksDone->push_back(host != nullptr ? host->simulation().TickNumber() : 0);
            }
            recorder.Frame(frame % 7 == 0 ? 1.0 / 30.0 : 1.0 / 60.0);
        }
        return out.str();
    }

    match::PlayerMovement* CurrentPlayer() {
        engine::Scene* active = engine.scenes().activeScene();
        return active != nullptr ? active->FindObjectOfType<match::PlayerMovement>(true) : nullptr;
    }

    static MatchReplayer::Result Replay(const std::string& text) {
        std::istringstream in(text);
        return MatchReplayer::Replay(MatchRecording::Read(in), match::GameSceneBuilder::Register);
    }
};

TEST_F(MatchRecordingTest, AScriptedMatchReplaysIdentically) {
    const std::string recording = Record(3000);
    std::istringstream in(recording);
    const MatchRecording parsed = MatchRecording::Read(in);
    EXPECT_EQ(parsed.seed, 4242U);
    EXPECT_EQ(parsed.texts.at("user_name"), "Ana");
    EXPECT_EQ(parsed.frames.size(), 3000U);
    EXPECT_GT(parsed.ticks.size(), 2500U);
    EXPECT_GT(std::count_if(parsed.ticks.begin(), parsed.ticks.end(),
                            [](const MatchRecording::Tick& t) { return t.shoot == 1; }),
              100);

    const MatchReplayer::Result result = Replay(recording);
    EXPECT_TRUE(result.identical) << result.Describe();
    EXPECT_EQ(result.Describe(), "identical");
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
        if (i >= 900 && i < 1100) {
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

TEST(MatchRecordingReadTest, ARecordingIsRefusedWithTheLineAtFault) {
    const char* broken[] = {
        "something else\n",
        "tovenyx-recording x\n",
        "tovenyx-recording 2\n{\"seed\": 1}\n",
        "tovenyx-recording 2\n{\"seed\":\"1\",\"firstScene\":\"Game\",\"numPlayers\":2,"
        "\"dailyChallenge\":false,\"segundaHabilidad\":false,\"noInterstitial\":false,"
        "\"ints\":{},\"texts\":{}}\nX what\n",
    };
    for (const char* text : broken) {
        std::istringstream in(text);
        EXPECT_THROW(MatchRecording::Read(in), MatchRecording::Error) << text;
    }
}

// Checksums of another format can never match a replay: the recording is refused in one line
// that says why, whatever follows the first line.
TEST(MatchRecordingReadTest, ARecordingOfAnotherFormatIsRefusedInOneLine) {
    const struct {
        const char* first;
        const char* says;
    } cases[] = {
        {"tovenyx-recording 1", "record the match again"},
        {"tovenyx-recording 3", "newer version of the game"},
    };
    for (const auto& c : cases) {
        std::istringstream in(std::string(c.first) + "\n{}\nT 0 1 0 0 0 12\n");
        try {
            MatchRecording::Read(in);
            ADD_FAILURE() << c.first << " was read";
        } catch (const MatchRecording::Error& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

}  // namespace
