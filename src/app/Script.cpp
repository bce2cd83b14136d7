/*
 * Turns the text of an automation script into Command values without touching the engine. Parse
 * takes the text line by line, Words cuts a line into words, and ParseLine finds the Form for the
 * command's one or two leading words. That Form's decode checks the arguments and fills in the
 * Command, which the script driver carries out later. A problem found on the way is thrown as a
 * ScriptError with its line number, so a caller gets either the whole script or none of it. A new
 * command needs an entry in Forms, and a new two-word family also needs its first word in
 * ParseLine.
 */
#include "app/Script.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>

#include "app/ScriptError.hpp"
#include "shell/escenarios.hpp"

namespace app {

namespace {

using Kind = Command::Kind;

// Splits a line into words, honouring quotes and stopping at a comment.
std::vector<std::string> Words(std::string_view line, int number) {
    // A line such as type Menu/Name "Ann B" # note gives three words: type, Menu/Name and Ann B. A
    // blank line or one with only a comment gives none, which Parse takes as nothing to do.
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // The carriage return counts as a blank, so lines that end in CR LF read the same as lines
        // that end in LF.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') {
            break;
        }
        std::string word;
        if (c != '"') {
            // A bare word also ends at a #, so tap A#b asks for A. A quote inside a bare word is
            // an ordinary character; it opens a quoted text only at the start of a word.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '#') {
                word += line[i++];
            }
            words.push_back(std::move(word));
            continue;
        }
        // Steps over the opening quote. Two quotes with nothing between them still make a word, an
        // empty one, which is how a script writes an empty text for pref or expect text.
        ++i;
        bool closed = false;
        while (i < line.size()) {
            const char q = line[i++];
            if (q == '"') {
                closed = true;
                break;
            }
            if (q != '\\') {
                word += q;
                continue;
            }
            // A backslash at the very end of the line has nothing to escape; leaving the loop here
            // reports the text as not closed.
            if (i == line.size()) {
                break;
            }
            const char escaped = line[i++];
            if (escaped == 'n') {
                word += '\n';
            } else if (escaped == '"' || escaped == '\\') {
                word += escaped;
            } else {
                throw ScriptError(number,
                                  std::string("unknown escape \\") + escaped + " in a quoted text");
            }
        }
        if (!closed) {
            throw ScriptError(number, "a quoted text is not closed");
        }
        // Catches a word glued to the closing quote, which would otherwise silently become a
        // separate argument. A # right after the quote is refused as well, since only a blank may
        // follow.
        if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            throw ScriptError(number, "a quoted text must be followed by a blank");
        }
        words.push_back(std::move(word));
    }
    return words;
}

// The words of one line after its command words, with the checks every argument needs.
class Arguments {
  public:
    // first is the number of command words, 1 or 2, and the argument indexes below count from
    // there: in expect text P T, argument 0 is P.
    Arguments(std::vector<std::string> words, std::size_t first, int line, std::string usage)
        : words_(std::move(words)), first_(first), line_(line), usage_(std::move(usage)) {}

    // Text indexes the words without a bounds check, so a decoder calls this, or tests size(),
    // before it reads an argument.
    void ExpectCount(std::size_t count) const {
        if (size() != count) {
            Fail("expects " + usage_);
        }
    }
    std::size_t size() const { return words_.size() - first_; }
    const std::string& Text(std::size_t i) const { return words_[first_ + i]; }

    double Number(std::size_t i, double min, double max) const {
        const std::string& word = Text(i);
        double value = 0.0;
        // from_chars ignores the locale, so the decimal mark is a point everywhere. It stops at
        // the first character it cannot use, hence the test that it reached the end: 1.5s is
        // refused rather than read as 1.5. It also accepts inf and nan, which isfinite turns away.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
            Fail("'" + word + "' is not a number");
        }
        // Both bounds are allowed values: stick 1 -1 passes, stick 1.01 0 does not.
        if (value < min || value > max) {
            std::ostringstream range;
            range << "'" << word << "' is outside " << min << " to " << max;
            Fail(range.str());
        }
        return value;
    }

    std::int64_t Whole(std::size_t i, std::int64_t min, std::int64_t max) const {
        const std::string& word = Text(i);
        std::int64_t value = 0;
        // Reading stops at a decimal point, so 2.5 fails the end test instead of being cut to 2. A
        // number too large for 64 bits comes back as an error and gets the same message.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || end != word.data() + word.size()) {
            Fail("'" + word + "' is not a whole number");
        }
        if (value < min || value > max) {
            Fail("'" + word + "' is outside " + std::to_string(min) + " to " + std::to_string(max));
        }
        return value;
    }

    // One of two words, as the first (true) or the second (false).
    bool Choice(std::size_t i, std::string_view yes, std::string_view no) const {
        if (Text(i) == yes) {
            return true;
        }
        if (Text(i) != no) {
            Fail("'" + Text(i) + "' is neither " + std::string(yes) + " nor " + std::string(no));
        }
        return false;
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        // Puts the command's own words before the problem, both of them for a family: a bare tap
        // gives "tap: expects PATH", and a bare expect scene gives "expect scene: expects NAME".
        throw ScriptError(line_, words_[0] + (first_ > 1 ? " " + words_[1] : "") + ": " + problem);
    }

  private:
    std::vector<std::string> words_;
    std::size_t first_;
    int line_;
    std::string usage_;
};

// One entry of the command table. usage is the wording of the "expects" message; decode receives a
// Command that has only its line set, checks the arguments and fills in the kind and the fields
// that kind uses.
struct Form {
    std::string usage;
    std::function<void(const Arguments&, Command&)> decode;
};

// Forms that only copy their words into fields of the command.
Form Texts(Kind kind, std::string usage, std::string Command::*first,
           std::string Command::*second = nullptr) {
    // The lambda is stored in the table and runs long after this call, so it captures the kind and
    // the member pointers by value. The pointers say where each word lands: for type, the first
    // goes to path and the second to text.
    return {std::move(usage), [=](const Arguments& a, Command& c) {
                a.ExpectCount(second == nullptr ? 1 : 2);
                c.kind = kind;
                c.*first = a.Text(0);
                if (second != nullptr) {
                    c.*second = a.Text(1);
                }
            }};
}

Form PathAndFlag(Kind kind) {
    return {"PATH true|false", [=](const Arguments& a, Command& c) {
                a.ExpectCount(2);
                c.kind = kind;
                c.path = a.Text(0);
                c.flag = a.Choice(1, "true", "false");
            }};
}

Form Pair(Kind kind, std::string usage, double limit) {
    return {std::move(usage), [=](const Arguments& a, Command& c) {
                a.ExpectCount(2);
                c.kind = kind;
                // The limit holds in both directions and for each axis on its own: with 1.0, the
                // pair 1 1 is accepted although it is longer than 1.
                c.x = a.Number(0, -limit, limit);
                c.y = a.Number(1, -limit, limit);
            }};
}

Form Count(Kind kind, std::string usage, std::int64_t min, std::int64_t max) {
    return {std::move(usage), [=](const Arguments& a, Command& c) {
                a.ExpectCount(1);
                c.kind = kind;
                c.count = a.Whole(0, min, max);
            }};
}

// A saved value, an integer as wide as the store keeps or any text.
Form Pref(Kind intKind, Kind textKind) {
    // The word after the command picks the kind, and with it how the value is read: int coins 5
    // stores 5 in count, text coins 5 stores the character 5 in text. An int beyond 32 bits, such
    // as 3000000000, is refused here, which lets the driver narrow count without losing anything.
    return {"int|text KEY VALUE", [=](const Arguments& a, Command& c) {
                a.ExpectCount(3);
                c.name = a.Text(1);
                if (a.Choice(0, "int", "text")) {
                    c.kind = intKind;
                    c.count = a.Whole(2, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max());
                } else {
                    c.kind = textKind;
                    c.text = a.Text(2);
                }
            }};
}

Form Flag(Kind kind) {
    return {"true|false", [=](const Arguments& a, Command& c) {
                a.ExpectCount(1);
                c.kind = kind;
                c.flag = a.Choice(0, "true", "false");
            }};
}

const std::map<std::string, Form>& Forms() {
    // Waits are bounded by a day, which no journey needs and which keeps a typo from spinning
    // for ever; drags by what fits many screens over.
    constexpr double kLongestWait = 86400.0;
    // The same day counted in frames at 60 a second: 5184000.
    constexpr std::int64_t kMostFrames = 86400LL * 60;
    constexpr double kFarthestDrag = 100000.0;
    constexpr double kFarthestPlace = 100000.0;
    // Built on the first call and shared by all later ones. The key is the full command, so a
    // family member is listed with both its words and a single blank between them.
    static const std::map<std::string, Form> forms = {
        {"wait",
         {"S (seconds)",
          [](const Arguments& a, Command& c) {
              a.ExpectCount(1);
              c.kind = Kind::Wait;
              c.seconds = a.Number(0, 0.0, kLongestWait);
          }}},
        {"frames", Count(Kind::Frames, "N (frames)", 0, kMostFrames)},
        {"scene", Texts(Kind::Scene, "NAME", &Command::name)},
        {"tap", Texts(Kind::Tap, "PATH", &Command::path)},
        {"type", Texts(Kind::Type, "PATH TEXT", &Command::path, &Command::text)},
        {"drag", Pair(Kind::Drag, "DX DY (pixels)", kFarthestDrag)},
        {"stick", Pair(Kind::Stick, "X Y (each -1 to 1)", 1.0)},
        {"fingers", Count(Kind::Fingers, "N (0 to 10)", 0, 10)},
        {"key",
         {"NAME down|up",
          [](const Arguments& a, Command& c) {
              a.ExpectCount(2);
              c.kind = Kind::Key;
              c.name = a.Text(0);
              c.flag = a.Choice(1, "down", "up");
          }}},
        // The arrow keys, one at a time, toward a control until the keys' focus is on it.
        {"arrows-to", Texts(Kind::ArrowsTo, "PATH", &Command::path)},
        {"video",
         {"finished|skipped|failed",
          [](const Arguments& a, Command& c) {
              a.ExpectCount(1);
              c.kind = Kind::Video;
              static const std::map<std::string, Command::VideoResult> results = {
                  {"finished", Command::VideoResult::Finished},
                  {"skipped", Command::VideoResult::Skipped},
                  {"failed", Command::VideoResult::Failed}};
              const auto it = results.find(a.Text(0));
              if (it == results.end()) {
                  a.Fail("'" + a.Text(0) + "' is not finished, skipped or failed");
              }
              c.video = it->second;
          }}},
        {"pref", Pref(Kind::PrefInt, Kind::PrefText)},
        // The local date and time the game reads from here on, running on with the virtual
        // time, so that a script can stand on a given day of the calendar.
        {"clock",
         {"YYYY-MM-DD HH:MM[:SS]",
          [](const Arguments& a, Command& c) {
              a.ExpectCount(2);
              c.kind = Kind::Clock;
              // second must start at 0, because the short form HH:MM never sets it.
              int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
              char end = 0;
              const std::string time = a.Text(1);
              // The extra %c shows whether anything follows the last number: 2027-01-05 converts 3
              // fields, 2027-01-05x converts 4 and is refused. A time is tried with seconds first;
              // 18:30 converts only 2 fields there and goes on to the form without them. The
              // pattern checks only the shape, and FromCivil decides whether the numbers make a
              // moment.
              const bool read =
                  std::sscanf(a.Text(0).c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) == 3 &&
                  (std::sscanf(time.c_str(), "%2d:%2d:%2d%c", &hour, &minute, &second, &end) == 3 ||
                   (std::count(time.begin(), time.end(), ':') == 1 &&
                    std::sscanf(time.c_str(), "%2d:%2d%c", &hour, &minute, &end) == 2));
              const auto moment =
                  read ? engine::LocalDateTime::FromCivil(year, month, day, hour, minute, second)
                       : std::nullopt;
              if (!moment) {
                  a.Fail("'" + a.Text(0) + " " + time + "' is not a date and time on the calendar");
              }
              c.moment = *moment;
          }}},
        // The match sizes the home screen offers: 1 to 4 players a side.
        {"mode players", Count(Kind::ModePlayers, "N (1 to 4)", 1, 4)},
        {"mode daily", Flag(Kind::ModeDaily)},
        {"mode second-skill", Flag(Kind::ModeSecondSkill)},
        // Keeps the computer players where the kick-offs put them, so that a script can stage
        // a goal of its own whatever the rivals would have done.
        {"mode hold-bots", Flag(Kind::ModeHoldBots)},
        // The scenery of the matches to come in place of its draws: day or night, dry, rain or
        // snow, the pitch picture; what is not named is still drawn, and "random" draws all.
        {"weather",
         {"WORD... (day, night, dry, rain, snow, pitch N, random)",
          [](const Arguments& a, Command& c) {
              if (a.size() == 0) {
                  a.Fail("expects " +
                         std::string("day, night, dry, rain, snow, pitch N or random"));
              }
              c.kind = Kind::Weather;
              // Joins the words with single blanks whatever spacing the line had, because the
              // scenery reader takes one text: night and pitch 2 arrive as "night pitch 2".
              for (std::size_t i = 0; i < a.size(); ++i) {
                  c.text += (i == 0 ? "" : " ") + a.Text(i);
              }
              std::string problem;
              // The result is thrown away and only the text is kept. Reading it now reports a bad
              // word with its line number, and it is what allows the driver to read the same text
              // again later and use the result unchecked.
              if (!shell::escenarios::Read(c.text, &problem)) {
                  a.Fail(problem);
              }
          }}},
        {"expect scene", Texts(Kind::ExpectScene, "NAME", &Command::name)},
        {"expect focus", Texts(Kind::ExpectFocus, "NAME|none", &Command::name)},
        {"expect text", Texts(Kind::ExpectText, "PATH \"TEXT\"", &Command::path, &Command::text)},
        {"expect active", PathAndFlag(Kind::ExpectActive)},
        // Active and drawn: no group above it fades it out entirely.
        {"expect shown", PathAndFlag(Kind::ExpectShown)},
        {"expect interactable", PathAndFlag(Kind::ExpectInteractable)},
        {"expect sounding", PathAndFlag(Kind::ExpectSounding)},
        // The state a character's animator plays.
        {"expect state", Texts(Kind::ExpectState, "PATH NAME", &Command::path, &Command::text)},
        {"expect count",
         {"PATH N",
          [](const Arguments& a, Command& c) {
              a.ExpectCount(2);
              c.kind = Kind::ExpectCount;
              c.path = a.Text(0);
              c.count = a.Whole(1, 0, std::numeric_limits<std::int32_t>::max());
          }}},
        {"expect pref", Pref(Kind::ExpectPrefInt, Kind::ExpectPrefText)},
        {"expect near",
         {"PATH X Y R (world units)",
          [](const Arguments& a, Command& c) {
              a.ExpectCount(4);
              c.kind = Kind::ExpectNear;
              c.path = a.Text(0);
              c.x = a.Number(1, -kFarthestPlace, kFarthestPlace);
              c.y = a.Number(2, -kFarthestPlace, kFarthestPlace);
              c.tolerance = a.Number(3, 0.0, kFarthestPlace);
          }}},
        {"expect scale",
         {"PATH S",
          [](const Arguments& a, Command& c) {
              a.ExpectCount(2);
              c.kind = Kind::ExpectScale;
              c.path = a.Text(0);
              c.x = a.Number(1, -kFarthestPlace, kFarthestPlace);
          }}},
        {"expect material",
         {"PATH NAME [N]",
          [](const Arguments& a, Command& c) {
              if (a.size() != 2 && a.size() != 3) {
                  a.Fail("expects PATH NAME [N]");
              }
              c.kind = Kind::ExpectMaterial;
              c.path = a.Text(0);
              c.text = a.Text(1);
              // The value -1 stands for no N given and makes the driver look at a single object. 0
              // is a real demand, that none of the objects wears the material, so it cannot serve
              // as the mark.
              c.count =
                  a.size() == 3 ? a.Whole(2, 0, std::numeric_limits<std::int32_t>::max()) : -1;
          }}},
        {"expect color",
         {"PATH RRGGBBAA",
          [](const Arguments& a, Command& c) {
              a.ExpectCount(2);
              c.kind = Kind::ExpectColor;
              c.path = a.Text(0);
              c.text = a.Text(1);
              // Without a leading #, which would start a comment.
              const bool hex =
                  c.text.size() == 8 && std::all_of(c.text.begin(), c.text.end(), [](char ch) {
                      // The character class functions accept only values of unsigned char (or
                      // EOF); a plain char from a non-ASCII byte may be negative, hence the cast
                      // here and below.
                      return std::isxdigit(static_cast<unsigned char>(ch)) != 0;
                  });
              if (!hex) {
                  a.Fail("'" + c.text + "' is not a colour like FFFFFF40");
              }
              // The driver compares colours as text, so both ways of writing a hex digit have to
              // become one: ffffff40 is kept as FFFFFF40.
              std::transform(c.text.begin(), c.text.end(), c.text.begin(), [](char ch) {
                  return static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
              });
          }}},
        {"expect fits",
         {"nothing more",
          [](const Arguments& a, Command& c) {
              a.ExpectCount(0);
              c.kind = Kind::ExpectFits;
          }}},
        {"expect picture",
         Texts(Kind::ExpectPicture, "PATH NAME|none", &Command::path, &Command::text)},
        // Holds the frames until every web request on its way has its answer, so that a script
        // meets a service's answers at the same frame however fast the service is.
        {"network",
         {"nothing more",
          [](const Arguments& a, Command& c) {
              a.ExpectCount(0);
              c.kind = Kind::Network;
          }}},
        {"dump",
         {"[PATH]",
          [](const Arguments& a, Command& c) {
              c.kind = Kind::Dump;
              if (a.size() > 1) {
                  a.Fail("expects [PATH]");
              }
              // Without an argument path stays empty, which the driver takes as a request for the
              // whole scene.
              if (a.size() == 1) {
                  c.path = a.Text(0);
              }
          }}},
        {"screenshot",
         {"FILE.png",
          [](const Arguments& a, Command& c) {
              a.ExpectCount(1);
              c.kind = Kind::Screenshot;
              c.path = a.Text(0);
              // The comparison is exact, so shot.PNG is refused. Checking now stops the script
              // before any frame runs instead of at the moment of the picture.
              if (!c.path.ends_with(".png")) {
                  a.Fail("'" + c.path + "' does not end in .png");
              }
          }}},
        {"quit",
         {"nothing more",
          [](const Arguments& a, Command& c) {
              a.ExpectCount(0);
              c.kind = Kind::Quit;
          }}},
    };
    return forms;
}

Command ParseLine(std::vector<std::string> words, int line) {
    // Commands whose second word says what they are about.
    static const std::map<std::string, std::string> families = {
        {"expect",
         "scene, text, active, interactable, sounding, state, count, pref, near, scale, color, "
         "material, picture or fits"},
        {"mode", "players, daily, second-skill or hold-bots"},
    };
    // Needs at least one word, which Parse makes sure of by skipping empty lines.
    const auto& forms = Forms();
    std::string head = words[0];
    std::size_t first = 1;
    // For a family the key is made of two words and the arguments begin one further on: expect
    // text P T looks up "expect text" with first at 2. A family word on its own is answered with
    // the members it may have.
    if (const auto family = families.find(head); family != families.end()) {
        if (words.size() < 2) {
            throw ScriptError(line, head + ": expects " + family->second);
        }
        head += " " + words[1];
        first = 2;
    }
    const auto it = forms.find(head);
    if (it == forms.end()) {
        throw ScriptError(line, "unknown command '" + head + "'");
    }
    Command command;
    command.line = line;
    // The words are moved away here, so nothing below may read them; head is a copy for that
    // reason. The usage is passed along so that ExpectCount can quote it.
    it->second.decode(Arguments(std::move(words), first, line, it->second.usage), command);
    return command;
}

}  // namespace

Script Script::Parse(std::istream& in) {
    Script script;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        // Counted before the line is looked at, blank and comment lines included, so the numbers
        // match what an editor shows, starting at 1.
        ++line;
        auto words = Words(text, line);
        if (!words.empty()) {
            script.commands_.push_back(ParseLine(std::move(words), line));
        }
    }
    return script;
}

Script Script::Parse(std::string_view text) {
    // The view need not end in a null character, so its characters are copied into a string that
    // the stream can own.
    std::istringstream in{std::string(text)};
    return Parse(in);
}

}  // namespace app
