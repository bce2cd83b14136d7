/*
 * Turns a recorded run into lines of text and reads them back. A line naming the format and a JSON
 * header come first; after them the first letter of each line gives its kind: C for a set-up, F
 * for a frame, P for a press and T for a tick. The reader checks the format, then the game's
 * version, then the other header values, and only then the run itself. Set-ups wait for the frame
 * that follows them, presses join the frame before them, and ticks go into a list of their own.
 * Malformed input ends the read with an exception, so a caller never gets half a recording.
 * Writers and reader share the order of the fields, so a change to one needs the same change in
 * the other.
 */
#include "match/MatchRecording.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Application.hpp"
#include "engine/JsonText.hpp"
#include "engine/RandomSource.hpp"
#include "shell/escenarios.hpp"

namespace match {

namespace {

using Json = nlohmann::json;

// Doubles travel as their exact hexadecimal form, so a replay steps by the very same amounts.
std::string Exact(double value) {
    // The buffer is ample: 0.1, which fills all the hexadecimal digits, comes out as
    // 0x1.999999999999ap-4, and reading that back gives the same bits.
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// A finite double written whole: anything else is not what WriteFrame wrote.
bool ReadExact(const std::string& text, double& value) {
    char* end = nullptr;
    // Parsing must use up the whole text, so "1.5x" is refused, as are "nan" and "inf", which
    // strtod itself accepts. The value is written even on failure, so a caller must look at the
    // result before using it.
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
}

// A whole number of the header within [low, high]; a fraction, a text or 1e300 is refused, so
// that nothing converts out of range.
std::int64_t HeaderInteger(const Json& value, const std::string& name, std::int64_t low,
                           std::int64_t high) {
    // The JSON library marks a non-negative number it has parsed as unsigned, and counts unsigned
    // numbers as integers too, hence the two separate branches. Comparing the first as unsigned
    // keeps a value above 2^63 from wrapping to a negative one. That branch does not look at low,
    // so low must not be above 0, nor high below it. With a low of 0, -1 falls to the second
    // branch and is refused; with the 32-bit limits, 4294967296 is refused by the first.
    const bool inRange = (value.is_number_unsigned() &&
                          value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)) ||
                         (value.is_number_integer() && !value.is_number_unsigned() &&
                          value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high);
    if (!inRange) {
        throw MatchRecording::Error("\"" + name + "\" must be a whole number from " +
                                    std::to_string(low) + " to " + std::to_string(high));
    }
    return value.get<std::int64_t>();
}

// A word of the file as a message shows it: one short line, whatever the file holds.
std::string Shown(const std::string& text) {
    constexpr std::size_t kLongest = 32;
    std::string shown;
    for (const char c : text.substr(0, kLongest)) {
        // Control characters become question marks, so a word from the file cannot break the
        // message into lines. A text of 40 characters is shown as its first 32 and three dots.
        shown += c >= ' ' && c != '\x7f' ? c : '?';
    }
    return text.size() > kLongest ? shown + "..." : shown;
}

}  // namespace

// Writes exactly two lines. The JSON is dumped without indentation, because the reader takes the
// header as a single line.
void MatchRecording::WriteHeader(std::ostream& out) const {
    Json header;
    // Only this game's own recordings are read back.
    header["version"] = engine::Application::version();
    // Kept as text because many JSON tools round numbers above 2^53, and a seed changed by one
    // digit would give another match.
    header["seed"] = std::to_string(seed);
    header["clock"] = {{"gameTime", Exact(clock.gameTime)},
                       {"realTime", Exact(clock.realTime)},
                       {"timeScale", Exact(clock.timeScale)},
                       {"frameCount", std::to_string(clock.frameCount)}};
    header["firstScene"] = firstScene;
    header["firstSceneIn"] = firstSceneIn;
    // A state that was not taken is left out, and its field then stays empty on reading.
    if (!randomState.empty()) {
        header["random"] = randomState;
    }
    if (!effectsRandomState.empty()) {
        header["effectsRandom"] = effectsRandomState;
    }
    header["numPlayers"] = numPlayers;
    header["dailyChallenge"] = dailyChallenge;
    header["segundaHabilidad"] = segundaHabilidad;
    header["noInterstitial"] = noInterstitial;
    header["ints"] = ints;
    header["texts"] = texts;
    // A saved text that is not UTF-8 is recorded with U+FFFD for its bad bytes: no text takes
    // part in the simulation, so the replay still compares every tick.
    out << kMagic << '\n' << header.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

// The fields are parted by single blanks and are read back by position. A step of 1/64 second at 8
// seconds of real time, with the stick centred sideways and fully positive vertically, no touches
// and Space held, reads "F 0x1p-6 0x1p+3 0x0p+0 0x1p+0 0 1" in the shortest form.
void MatchRecording::WriteFrame(std::ostream& out, const Frame& frame) {
    out << "F " << Exact(frame.deltaTime) << ' ' << Exact(frame.realTime) << ' '
        << Exact(frame.horizontal) << ' ' << Exact(frame.vertical) << ' ' << frame.touches << ' '
        << (frame.space ? 1 : 0) << '\n';
}

// The path takes up the rest of the line, so it may hold blanks but must not hold a newline.
void MatchRecording::WritePress(std::ostream& out, const std::string& path) {
    out << "P " << path << '\n';
}

namespace {

// Used in both directions: ReadSetUp looks up the word and WriteSetUp the kind. A new kind needs
// its row here, since WriteSetUp uses the row it finds without a further check. The words are part
// of the file format.
constexpr std::pair<MatchRecording::SetUp::Kind, const char*> kSetUpNames[] = {
    {MatchRecording::SetUp::Kind::Scene, "scene"},
    {MatchRecording::SetUp::Kind::Int, "int"},
    {MatchRecording::SetUp::Kind::Text, "text"},
    {MatchRecording::SetUp::Kind::Players, "players"},
    {MatchRecording::SetUp::Kind::Daily, "daily"},
    {MatchRecording::SetUp::Kind::SecondSkill, "second-skill"},
    {MatchRecording::SetUp::Kind::HoldBots, "hold-bots"},
    {MatchRecording::SetUp::Kind::Weather, "weather"},
};

// A set-up line: "C" and a JSON array, [kind, name, value] or [kind, value].
MatchRecording::SetUp ReadSetUp(std::string_view text) {
    using Kind = MatchRecording::SetUp::Kind;
    const Json words = engine::JsonText::Parse(text);
    // The order of the tests matters: the first word may be looked at only once the value is known
    // to be an array that is not empty.
    if (!words.is_array() || words.empty() || !words[0].is_string()) {
        throw MatchRecording::Error("a set-up is C [KIND, ...]");
    }
    MatchRecording::SetUp setUp;
    const auto name = std::find_if(std::begin(kSetUpNames), std::end(kSetUpNames),
                                   [&](const auto& k) { return words[0] == k.second; });
    if (name == std::end(kSetUpNames)) {
        throw MatchRecording::Error("unknown set-up '" + words[0].get<std::string>() + "'");
    }
    setUp.kind = name->first;
    // Only these two kinds carry a name as well as a value. In ["int", "x", 5] the value is the
    // third word, in ["daily", true] the second, and any other length is refused.
    const bool named = setUp.kind == Kind::Int || setUp.kind == Kind::Text;
    if (words.size() != (named ? 3U : 2U) || (named && !words[1].is_string())) {
        throw MatchRecording::Error(std::string("a set-up ") + name->second +
                                    " has the wrong words");
    }
    const Json& value = words[named ? 2 : 1];
    switch (setUp.kind) {
        case Kind::Scene:
        case Kind::Text:
        case Kind::Weather:
            if (!value.is_string()) {
                throw MatchRecording::Error(std::string("a set-up ") + name->second +
                                            " takes a text");
            }
            setUp.text = value.get<std::string>();
            break;
        case Kind::Int:
            // The limits are those of the 32-bit type, so the cast cannot change the number.
            setUp.number = static_cast<std::int32_t>(
                HeaderInteger(value, "int", std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max()));
            break;
        case Kind::Players:
            setUp.number = static_cast<std::int32_t>(
                HeaderInteger(value, "players", 0, MatchRecording::kMaxPlayers));
            break;
        case Kind::Daily:
        case Kind::SecondSkill:
        case Kind::HoldBots:
            if (!value.is_boolean()) {
                throw MatchRecording::Error(std::string("a set-up ") + name->second +
                                            " takes true or false");
            }
            // The yes-or-no kinds share the number field as 1 or 0, and WriteSetUp turns it back
            // into true or false.
            setUp.number = value.get<bool>() ? 1 : 0;
            break;
    }
    // Checked while reading, so that a bad scenery is reported with its line number and not met in
    // the middle of a replay.
    if (setUp.kind == Kind::Weather && !shell::escenarios::Read(setUp.text)) {
        throw MatchRecording::Error("a set-up weather has words that are not a scenery");
    }
    // The switch read the scene along with the other texts, but WriteSetUp takes a scene from the
    // name field, so it is moved there.
    if (setUp.kind == Kind::Scene) {
        setUp.name = setUp.text;
        setUp.text.clear();
    } else if (named) {
        setUp.name = words[1].get<std::string>();
    }
    return setUp;
}

}  // namespace

// Puts the words in the order ReadSetUp expects: kind, then the name if the kind has one, then the
// value.
void MatchRecording::WriteSetUp(std::ostream& out, const SetUp& setUp) {
    const auto name = std::find_if(std::begin(kSetUpNames), std::end(kSetUpNames),
                                   [&](const auto& k) { return k.first == setUp.kind; });
    Json words = Json::array({name->second});
    switch (setUp.kind) {
        case SetUp::Kind::Scene:
            words.push_back(setUp.name);
            break;
        case SetUp::Kind::Int:
            words.push_back(setUp.name);
            words.push_back(setUp.number);
            break;
        case SetUp::Kind::Text:
            words.push_back(setUp.name);
            words.push_back(setUp.text);
            break;
        case SetUp::Kind::Weather:
            words.push_back(setUp.text);
            break;
        case SetUp::Kind::Players:
            words.push_back(setUp.number);
            break;
        case SetUp::Kind::Daily:
        case SetUp::Kind::SecondSkill:
        case SetUp::Kind::HoldBots:
            words.push_back(setUp.number != 0);
            break;
    }
    // The dump escapes newlines inside texts, so one set-up stays one line whatever a saved text
    // holds. Bytes that are not UTF-8 are replaced, where the default handling would throw.
    out << "C " << words.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

// The checksum stands last, and Read refuses a line with anything after it.
void MatchRecording::WriteTick(std::ostream& out, const Tick& tick) {
    out << "T " << tick.match << ' ' << tick.tick << ' ' << tick.vertical << ' ' << tick.horizontal
        << ' ' << tick.shoot << ' ' << tick.checksum << '\n';
}

MatchRecording MatchRecording::Read(std::istream& in) {
    MatchRecording recording;
    std::string line;
    int number = 0;
    // Holds the line count by reference, so the message names the line being read at that moment.
    // It always throws, which is why no return follows its calls.
    auto fail = [&number](const std::string& why) {
        throw Error("line " + std::to_string(number) + ": " + why);
    };
    // Every line ends with its newline: one without it was cut short, and what is left of it
    // could read as something else (a checksum that lost its last digits).
    auto next = [&]() {
        if (!std::getline(in, line)) {
            return false;
        }
        ++number;
        // The end of the stream is reached together with a line's text only when the closing
        // newline is missing. After a complete last line, the next getline finds nothing and
        // returns false above.
        if (in.eof() && !line.empty()) {
            fail("cut off in the middle: the recording ends before this line does");
        }
        return true;
    };
    // Only the prefix is compared at first, so that a recording in another format gets the fuller
    // message below and not the one for a foreign file.
    if (!next() || line.rfind(kMagicPrefix, 0) != 0) {
        throw Error("not a Tovenyx recording");
    }
    const std::string ours = engine::Application::version();
    if (line != kMagic) {
        const std::string_view version = std::string_view(line).substr(std::strlen(kMagicPrefix));
        int found = 0;
        const auto [end, error] =
            std::from_chars(version.data(), version.data() + version.size(), found);
        // What follows the prefix has to be a whole number of at least 1 and nothing else: "2x"
        // stops at the x and is taken for a foreign file.
        if (error != std::errc{} || end != version.data() + version.size() || found < 1) {
            throw Error("not a Tovenyx recording");
        }
        throw Error(std::string("made by ") + (found < kVersion ? "an earlier" : "a newer") +
                    " version of Tovenyx (recording format " + std::string(version) +
                    "); Tovenyx " + ours + " reads format " + std::to_string(kVersion) +
                    " only: record the match again");
    }
    if (!next()) {
        fail("the header is missing");
    }
    Json header;
    std::string madeBy;
    try {
        header = engine::JsonText::Parse(line);
        // Read on its own ahead of everything else, so that another version's header is refused
        // for its version and not for a field it lacks.
        madeBy = header.at("version").get<std::string>();
    } catch (const std::exception& error) {
        fail(std::string("bad header: ") + error.what());
    }
    // Before the rest of the header, which another version may write otherwise.
    if (madeBy != ours) {
        throw Error("made by Tovenyx " + Shown(madeBy) + "; Tovenyx " + ours +
                    " replays only its own recordings, since another version may play the same "
                    "match differently");
    }
    try {
        const std::string seed = header.at("seed").get<std::string>();
        const auto [end, failure] =
            std::from_chars(seed.data(), seed.data() + seed.size(), recording.seed);
        // An unsigned from_chars takes neither sign nor leading blank and reports overflow, so
        // "-1", " 5" and 2^64 all fail here, and "5x" fails by its leftover character.
        if (failure != std::errc() || end != seed.data() + seed.size()) {
            throw Error("\"seed\" must be a whole number from 0 to 2^64-1, as a text");
        }
        const Json& clock = header.at("clock");
        const std::string frames = clock.at("frameCount").get<std::string>();
        const auto [framesEnd, framesFailure] = std::from_chars(
            frames.data(), frames.data() + frames.size(), recording.clock.frameCount);
        // Each ReadExact runs before the comparison with zero, so only finite values that were
        // really read are compared. A time of zero is allowed.
        if (!ReadExact(clock.at("gameTime").get<std::string>(), recording.clock.gameTime) ||
            !ReadExact(clock.at("realTime").get<std::string>(), recording.clock.realTime) ||
            !ReadExact(clock.at("timeScale").get<std::string>(), recording.clock.timeScale) ||
            recording.clock.gameTime < 0.0 || recording.clock.realTime < 0.0 ||
            recording.clock.timeScale < 0.0 || framesFailure != std::errc() ||
            framesEnd != frames.data() + frames.size()) {
            throw Error("\"clock\" holds times that are not what a game wrote");
        }
        recording.firstScene = header.at("firstScene").get<std::string>();
        // The one field with a default: a header without it counts as false, while the fields read
        // through at() throw when they are missing.
        recording.firstSceneIn = header.value("firstSceneIn", false);
        if (header.contains("random")) {
            recording.randomState = header.at("random").get<std::string>();
            // The state is tried on a source made only for this test and then dropped; the
            // recording keeps the text itself.
            if (!engine::RandomSource(0).Restore(recording.randomState)) {
                throw Error("\"random\" is not the state of a random source");
            }
        }
        if (header.contains("effectsRandom")) {
            recording.effectsRandomState = header.at("effectsRandom").get<std::string>();
            if (!engine::RandomSource(0).Restore(recording.effectsRandomState)) {
                throw Error("\"effectsRandom\" is not the state of a random source");
            }
        }
        recording.numPlayers =
            static_cast<int>(HeaderInteger(header.at("numPlayers"), "numPlayers", 0, kMaxPlayers));
        recording.dailyChallenge = header.at("dailyChallenge").get<bool>();
        recording.segundaHabilidad = header.at("segundaHabilidad").get<bool>();
        recording.noInterstitial = header.at("noInterstitial").get<bool>();
        const Json& ints = header.at("ints");
        // Asked first because items() also walks an array, giving the positions as keys.
        if (!ints.is_object()) {
            throw Error("\"ints\" must be an object");
        }
        for (const auto& [key, value] : ints.items()) {
            recording.ints[key] = static_cast<std::int32_t>(
                HeaderInteger(value, "ints." + key, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max()));
        }
        // The conversion throws if the value is not an object or if one of its members is not a
        // text.
        recording.texts = header.at("texts").get<std::map<std::string, std::string>>();
    } catch (const std::exception& error) {
        fail(std::string("bad header: ") + error.what());
    }
    // Set-ups read so far that still wait for a frame; the next F line takes them all.
    std::vector<SetUp> setUps;
    while (next()) {
        // Set-ups and presses are recognised by their first two characters, before the line is
        // split at blanks, because blanks belong to what they carry.
        if (line.rfind("C ", 0) == 0) {
            try {
                setUps.push_back(ReadSetUp(std::string_view(line).substr(2)));
            } catch (const std::exception& error) {
                fail(error.what());
            }
            continue;
        }
        if (line.rfind("P ", 0) == 0) {
            // A press is added to the last frame read, so there has to be one.
            if (recording.frames.empty()) {
                fail("a press before any frame");
            }
            recording.frames.back().presses.push_back(line.substr(2));
            continue;
        }
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "F") {
            Frame frame;
            // The doubles are taken as words first, because reading a hexadecimal double straight
            // from a stream is not dependable across libraries.
            std::string delta, real, horizontal, vertical;
            int space = 0;
            double h = 0.0;
            double v = 0.0;
            words >> delta >> real >> horizontal >> vertical >> frame.touches >> space;
            // The stream is tested first, so a short line fails before any word is converted. The
            // axes are checked against -1 to 1 as doubles, before they are narrowed to float.
            if (!words || !ReadExact(delta, frame.deltaTime) || !ReadExact(real, frame.realTime) ||
                !ReadExact(horizontal, h) || !ReadExact(vertical, v) || frame.deltaTime < 0.0 ||
                std::abs(h) > 1.0 || std::abs(v) > 1.0 || frame.touches < 0 ||
                (space != 0 && space != 1)) {
                fail("a frame is F DT REAL H V TOUCHES SPACE");
            }
            frame.horizontal = static_cast<float>(h);
            frame.vertical = static_cast<float>(v);
            frame.space = space != 0;
            frame.setUps = std::move(setUps);
            // A vector that has been moved from is in an unspecified state, so it is cleared
            // before the next frame's set-ups go in.
            setUps.clear();
            recording.frames.push_back(frame);
        } else if (kind == "T") {
            Tick tick;
            words >> tick.match >> tick.tick >> tick.vertical >> tick.horizontal >> tick.shoot >>
                tick.checksum;
            std::string more;
            // A successful read of one more word means the line is too long, which is refused just
            // like a line that is too short.
            if (!words || (words >> more)) {
                fail("a tick is T MATCH TICK V H SHOOT CHECKSUM");
            }
            recording.ticks.push_back(tick);
        } else if (!line.empty()) {
            // Empty lines are passed over; any other line whose first word is unknown ends the
            // read.
            fail("unknown line kind '" + Shown(kind) + "'");
        }
    }
    if (recording.ticks.empty()) {
        // Given without a line number, since it concerns the recording as a whole and not its last
        // line.
        throw Error("it holds no match tick, so there is nothing to compare");
    }
    return recording;
}

}  // namespace match
