#pragma once

#include <cstdint>
#include <string>

#include "engine/LocalDateTime.hpp"
#include "engine/RewardedVideoPresenter.hpp"

namespace app {

// One line of an automation script, checked and decoded. Each kind reads only the fields its
// words fill; the others keep their defaults.
struct Command {
    enum class Kind {
        Wait,                // wait S: seconds
        Frames,              // frames N: count
        Scene,               // scene NAME: name
        Tap,                 // tap PATH: path
        Type,                // type PATH TEXT: path, text
        Drag,                // drag DX DY: x, y
        Stick,               // stick X Y: x, y
        Fingers,             // fingers N: count
        Key,                 // key NAME down|up: name, flag (down)
        ArrowsTo,            // arrows-to PATH: path
        Video,               // video finished|skipped|failed: video
        PrefInt,             // pref int KEY VALUE: name, count
        PrefText,            // pref text KEY VALUE: name, text
        Clock,               // clock YYYY-MM-DD HH:MM[:SS]: moment
        ModePlayers,         // mode players N: count
        ModeDaily,           // mode daily true|false: flag
        ModeSecondSkill,     // mode second-skill true|false: flag
        ModeHoldBots,        // mode hold-bots true|false: flag
        Weather,             // weather WORD...: text, the words of the scenery to show
        ExpectScene,         // expect scene NAME: name
        ExpectFocus,         // expect focus NAME|none: name
        ExpectText,          // expect text PATH "TEXT": path, text
        ExpectActive,        // expect active PATH true|false: path, flag
        ExpectShown,         // expect shown PATH true|false: path, flag
        ExpectInteractable,  // expect interactable PATH true|false: path, flag
        ExpectSounding,      // expect sounding PATH true|false: path, flag
        ExpectCount,         // expect count PATH N: path, count
        ExpectPrefInt,       // expect pref int KEY VALUE: name, count
        ExpectPrefText,      // expect pref text KEY VALUE: name, text
        ExpectNear,          // expect near PATH X Y R: path, x, y, tolerance
        ExpectScale,         // expect scale PATH S: path, x
        ExpectMaterial,      // expect material PATH NAME [N]: path, text, count (-1 without N)
        ExpectColor,         // expect color PATH RRGGBBAA: path, text
        ExpectState,         // expect state PATH NAME: path, text
        ExpectFits,          // expect fits: every shown text inside its box
        ExpectPicture,       // expect picture PATH NAME|none: path, text
        Network,             // network
        Dump,                // dump [PATH]: path, empty for the whole scene
        Screenshot,          // screenshot FILE.png: path
        Quit,                // quit
    };
    using VideoResult = engine::RewardedVideoPresenter::Result;

    Kind kind = Kind::Quit;
    // Where the command stands in its script, from 1.
    int line = 0;
    std::string path;
    std::string name;
    std::string text;
    double seconds = 0.0;
    double x = 0.0;
    double y = 0.0;
    double tolerance = 0.0;
    std::int64_t count = 0;
    bool flag = false;
    VideoResult video = VideoResult::Finished;
    engine::LocalDateTime moment;
};

}  // namespace app
