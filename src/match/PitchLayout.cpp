/*
 * Turns the JSON text of the pitch into a PitchLayout and keeps the last result for reuse. Small
 * readers each convert one shape of value and throw when it does not fit; Parse calls them field
 * by field and then checks the counts. Load fetches the text and parses it again only when it
 * differs from the text last parsed on the same thread.
 */
#include "match/PitchLayout.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/JsonText.hpp"
#include "engine/Resources.hpp"

namespace match {

namespace {

using Json = nlohmann::json;

// Takes exactly two numbers, so [3, 4, 5] is refused rather than cut to its first two. An element
// that is not a number makes get throw a Json exception, which Parse turns into its own Error.
engine::Vector2 Point(const Json& value) {
    if (!value.is_array() || value.size() != 2) {
        throw PitchLayout::Error("a point is written [x, y]");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

// Keeps the order of the text and sets no minimum; an empty array gives an empty list, so Parse
// checks the counts where they matter.
std::vector<engine::Vector2> Points(const Json& value) {
    std::vector<engine::Vector2> points;
    for (const Json& point : value) {
        points.push_back(Point(point));
    }
    return points;
}

std::vector<PitchLayout::Segment> Segments(const Json& value) {
    std::vector<PitchLayout::Segment> segments;
    for (const Json& segment : value) {
        if (!segment.is_array() || segment.size() != 2) {
            throw PitchLayout::Error("a segment is written [[x, y], [x, y]]");
        }
        segments.push_back({Point(segment[0]), Point(segment[1])});
    }
    return segments;
}

PitchLayout::Box BoxOf(const Json& value) {
    return {Point(value.at("center")), Point(value.at("halfExtents"))};
}

PitchLayout::Body BodyOf(const Json& value) {
    PitchLayout::Body body;
    body.radius = value.at("radius").get<float>();
    body.mass = value.at("mass").get<float>();
    body.damping = value.at("damping").get<float>();
    body.friction = value.at("friction").get<float>();
    body.bounciness = value.at("bounciness").get<float>();
    return body;
}

// Every key is required, since at throws on a missing one; the defaults in the header do not fill
// gaps in the text.
PitchLayout::Goal GoalOf(const Json& value) {
    PitchLayout::Goal goal;
    goal.tag = value.at("tag").get<std::string>();
    goal.reference = Point(value.at("reference"));
    const Json& posts = value.at("posts");
    if (posts.size() != 2) {
        throw PitchLayout::Error("a goal has a top and a bottom post");
    }
    // The order in the text decides which post is which: the first is taken as the top one, and
    // nothing compares their heights.
    goal.posts = {Point(posts[0]), Point(posts[1])};
    goal.postRadius = value.at("postRadius").get<float>();
    goal.frame = Segments(value.at("frame"));
    goal.frameRadius = value.at("frameRadius").get<float>();
    goal.trigger = BoxOf(value.at("trigger"));
    return goal;
}

}  // namespace

// Builds the whole layout or throws, so a caller never receives a half-filled one. Errors of the
// JSON reader and of the library both leave as PitchLayout::Error.
PitchLayout PitchLayout::Parse(std::string_view text) {
    try {
        const Json json = engine::JsonText::Parse(text);
        PitchLayout layout;
        layout.halfSize = {json.at("pitch").at("halfLength").get<float>(),
                           json.at("pitch").at("halfWidth").get<float>()};
        const Json& walls = json.at("walls");
        layout.walls = Segments(walls.at("segments"));
        layout.wallRadius = walls.at("radius").get<float>();
        layout.wallFriction = walls.at("friction").get<float>();
        layout.wallBounciness = walls.at("bounciness").get<float>();
        layout.leftGoal = GoalOf(json.at("goals").at("left"));
        layout.rightGoal = GoalOf(json.at("goals").at("right"));
        layout.ballStart = Point(json.at("ball").at("start"));
        // The ball's start point and its body values sit side by side in the same "ball" object.
        layout.ball = BodyOf(json.at("ball"));
        layout.player = BodyOf(json.at("player"));
        layout.bot = BodyOf(json.at("bot"));
        layout.leftSpawnPoints = Points(json.at("leftSpawnPoints"));
        layout.rightSpawnPoints = Points(json.at("rightSpawnPoints"));
        layout.multiplySpawnPoints = Points(json.at("multiplySpawnPoints"));
        layout.dailyRespawn = Point(json.at("dailyRespawn"));
        layout.centerOfField = Point(json.at("centerOfField"));
        layout.leftBotCorner = Point(json.at("leftBotCorner"));
        layout.rightBotCorner = Point(json.at("rightBotCorner"));
        layout.tutorialZone = BoxOf(json.at("tutorialZone"));
        const Json& limits = json.at("cameraLimits");
        layout.abajoIzquierda = Point(limits.at("abajo_izquierda"));
        layout.abajoDerecha = Point(limits.at("abajo_derecha"));
        layout.arribaDerecha = Point(limits.at("arriba_derecha"));
        const Json& camera = json.at("camera");
        layout.cameraSize = camera.at("orthographicSize").get<float>();
        layout.followSize = camera.at("followSize").get<float>();
        layout.stoppageSize = camera.at("stoppageSize").get<float>();
        layout.leftZones = Points(json.at("zones").at("left"));
        layout.rightZones = Points(json.at("zones").at("right"));
        // These are minimums: a list of five points passes and keeps all five. The Error thrown
        // here, like those of the readers above, matches neither catch below and leaves without
        // the "pitch layout: " prefix.
        if (layout.leftSpawnPoints.size() < 4 || layout.rightSpawnPoints.size() < 4 ||
            layout.multiplySpawnPoints.size() < 4) {
            throw Error("four spawn points a side and four for the clones are needed");
        }
        if (layout.leftZones.empty()) {
            throw Error("at least one zone on the left is needed");
        }
        return layout;
    } catch (const engine::JsonText::Error& error) {
        // The offset counts from 0 and the message from 1, so a fault at the very first byte is
        // told as byte 1.
        throw Error("pitch layout: " + std::string(error.what()) + " at byte " +
                    std::to_string(error.offset() + 1));
    } catch (const Json::exception& error) {
        throw Error(std::string("pitch layout: ") + error.what());
    }
}

// Reads the text on every call, so an edited file is noticed; only the parsing is saved. The
// result is a copy, and a caller may change it without touching the kept layout.
PitchLayout PitchLayout::Load() {
    const std::optional<std::string> text = engine::Resources::LoadText(kResourcePath);
    if (!text) {
        throw Error("the pitch layout \"pitch\" is missing from the data folder");
    }
    // Every match builds its pitch anew, from the same text as a rule: the layout of the text
    // last read is kept.
    struct Parsed {
        std::string text;
        PitchLayout layout;
    };
    // Each thread keeps its own last layout, so no lock is needed.
    thread_local std::optional<Parsed> last;
    if (!last || last->text != *text) {
        // Parsed into a local first: if Parse throws, the earlier text and its layout stay
        // together as they were.
        PitchLayout layout = Parse(*text);
        last = Parsed{*text, std::move(layout)};
    }
    return last->layout;
}

}  // namespace match
