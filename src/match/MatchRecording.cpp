#include "match/MatchRecording.hpp"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace match {

namespace {

using Json = nlohmann::json;

// Doubles travel as their exact hexadecimal form, so a replay steps by the very same amounts.
std::string Exact(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

double ReadExact(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

void MatchRecording::WriteHeader(std::ostream& out) const {
    Json header;
    header["seed"] = std::to_string(seed);
    header["firstScene"] = firstScene;
    header["numPlayers"] = numPlayers;
    header["dailyChallenge"] = dailyChallenge;
    header["segundaHabilidad"] = segundaHabilidad;
    header["noInterstitial"] = noInterstitial;
    header["ints"] = ints;
    header["texts"] = texts;
    out << kMagic << '\n' << header.dump() << '\n';
}

void MatchRecording::WriteFrame(std::ostream& out, const Frame& frame) {
    out << "F " << Exact(frame.deltaTime) << ' ' << Exact(frame.realTime) << ' '
        << Exact(frame.horizontal) << ' ' << Exact(frame.vertical) << ' ' << frame.touches << ' '
        << (frame.space ? 1 : 0) << '\n';
}

void MatchRecording::WritePress(std::ostream& out, const std::string& path) {
    out << "P " << path << '\n';
}

void MatchRecording::WriteTick(std::ostream& out, const Tick& tick) {
    out << "T " << tick.match << ' ' << tick.tick << ' ' << tick.vertical << ' ' << tick.horizontal
        << ' ' << tick.shoot << ' ' << tick.checksum << '\n';
}

MatchRecording MatchRecording::Read(std::istream& in) {
    MatchRecording recording;
    std::string line;
    int number = 0;
    auto fail = [&number](const std::string& why) {
        throw Error("line " + std::to_string(number) + ": " + why);
    };
    if (!std::getline(in, line) || line.rfind(kMagicPrefix, 0) != 0) {
        throw Error("not a Tovenyx recording");
    }
    if (line != kMagic) {
        const std::string_view version = std::string_view(line).substr(std::strlen(kMagicPrefix));
        int found = 0;
        const auto [end, error] =
            std::from_chars(version.data(), version.data() + version.size(), found);
        if (error != std::errc{} || end != version.data() + version.size() || found < 1) {
            throw Error("not a Tovenyx recording");
        }
        throw Error("recording format " + std::string(version) + ", but this game reads format " +
                    std::to_string(kVersion) +
                    (found < kVersion ? " only: its checksums were made another way; record the "
                                        "match again"
                                      : " only: it comes from a newer version of the game"));
    }
    ++number;
    if (!std::getline(in, line)) {
        fail("the header is missing");
    }
    ++number;
    try {
        const Json header = Json::parse(line);
        recording.seed = std::stoull(header.at("seed").get<std::string>());
        recording.firstScene = header.at("firstScene").get<std::string>();
        recording.numPlayers = header.at("numPlayers").get<int>();
        recording.dailyChallenge = header.at("dailyChallenge").get<bool>();
        recording.segundaHabilidad = header.at("segundaHabilidad").get<bool>();
        recording.noInterstitial = header.at("noInterstitial").get<bool>();
        recording.ints = header.at("ints").get<std::map<std::string, std::int32_t>>();
        recording.texts = header.at("texts").get<std::map<std::string, std::string>>();
    } catch (const std::exception& error) {
        fail(std::string("bad header: ") + error.what());
    }
    while (std::getline(in, line)) {
        ++number;
        if (line.rfind("P ", 0) == 0) {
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
            std::string delta, real, horizontal, vertical;
            int space = 0;
            words >> delta >> real >> horizontal >> vertical >> frame.touches >> space;
            frame.deltaTime = ReadExact(delta);
            frame.realTime = ReadExact(real);
            frame.horizontal = static_cast<float>(ReadExact(horizontal));
            frame.vertical = static_cast<float>(ReadExact(vertical));
            frame.space = space != 0;
            if (!words) {
                fail("a frame is F DT REAL H V TOUCHES SPACE");
            }
            recording.frames.push_back(frame);
        } else if (kind == "T") {
            Tick tick;
            words >> tick.match >> tick.tick >> tick.vertical >> tick.horizontal >> tick.shoot >>
                tick.checksum;
            if (!words) {
                fail("a tick is T MATCH TICK V H SHOOT CHECKSUM");
            }
            recording.ticks.push_back(tick);
        } else if (!line.empty()) {
            fail("unknown line kind '" + kind + "'");
        }
    }
    return recording;
}

}  // namespace match
