/*
 * Feeds script text to Script::Parse and checks the commands that come out, or the ScriptError
 * thrown instead. Lines checked alone go through Only, which expects one command and hands it
 * back; the tests of line numbers and of refusals parse several lines at once, because the
 * position in the script is part of what they check. The tables of cases put the input line into
 * their failure messages, so a broken row can be told from its neighbours. No scene or match is
 * needed, since the parser is given plain strings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/Script.hpp"
#include "app/ScriptError.hpp"

namespace {

using app::Command;
using app::Script;
using Kind = Command::Kind;

// Uses EXPECT and not ASSERT because a fatal assertion returns without a value, which a function
// returning a Command cannot do. The command is returned by value, as the script that owns it ends
// with this call.
Command Only(const std::string& line) {
    const Script script = Script::Parse(line);
    EXPECT_EQ(script.commands().size(), 1U) << line;
    // front() on an empty list is undefined, so a line that yields nothing gives a default
    // Command; the size check above has already failed the test by then.
    return script.commands().empty() ? Command{} : script.commands().front();
}

// One Command type serves all kinds, so fields are shared: count carries the number of frames,
// fingers, expect count and mode players alike. A new kind that reuses a field should get a line
// here.
TEST(ScriptTest, EveryCommandDecodesItsWords) {
    // 1.5, like 40.5 and -0.25 below, is exact in binary, so plain equality on the parsed number
    // holds.
    EXPECT_EQ(Only("wait 1.5").seconds, 1.5);
    EXPECT_EQ(Only("frames 12").count, 12);
    EXPECT_EQ(Only("scene Second").name, "Second");
    EXPECT_EQ(Only("tap Canvas/Next").path, "Canvas/Next");

    // Inside quotes blanks and the # are ordinary characters, and the bytes of the ë come through
    // unchanged; the quotes themselves are dropped.
    const Command type = Only("type Form/Name \"Zoë # 1\"");
    EXPECT_EQ(type.kind, Kind::Type);
    EXPECT_EQ(type.path, "Form/Name");
    EXPECT_EQ(type.text, "Zoë # 1");

    const Command drag = Only("drag -120 40.5");
    EXPECT_EQ(drag.kind, Kind::Drag);
    EXPECT_EQ(drag.x, -120.0);
    EXPECT_EQ(drag.y, 40.5);

    // The 1 lies on the edge of the allowed range -1 to 1, so the limits themselves must be
    // accepted.
    const Command stick = Only("stick 1 -0.25");
    EXPECT_EQ(stick.kind, Kind::Stick);
    EXPECT_EQ(stick.y, -0.25);

    EXPECT_EQ(Only("fingers 2").count, 2);

    const Command key = Only("key Space up");
    EXPECT_EQ(key.name, "Space");
    EXPECT_FALSE(key.flag);

    EXPECT_EQ(Only("video skipped").video, Command::VideoResult::Skipped);
    EXPECT_EQ(Only("expect scene Home").kind, Kind::ExpectScene);

    // In the raw literal \n is still a backslash and a letter, so the newline expected below comes
    // from the parser's own unescaping. A path may be quoted too, which is how one with a blank is
    // written.
    const Command text = Only(R"(expect text "Panel/Cash Label" "say \"hi\"\n\\")");
    EXPECT_EQ(text.path, "Panel/Cash Label");
    EXPECT_EQ(text.text, "say \"hi\"\n\\");

    const Command active = Only("expect active Popup false");
    EXPECT_EQ(active.kind, Kind::ExpectActive);
    EXPECT_FALSE(active.flag);
    EXPECT_TRUE(Only("expect interactable Next true").flag);

    const Command count = Only("expect count CanvasUI/RivalIcon 4");
    EXPECT_EQ(count.kind, Kind::ExpectCount);
    EXPECT_EQ(count.path, "CanvasUI/RivalIcon");
    EXPECT_EQ(count.count, 4);

    // The second word of a mode line selects the kind, leaving just the value as argument: a
    // number for players, true or false for the other two.
    const Command players = Only("mode players 4");
    EXPECT_EQ(players.kind, Kind::ModePlayers);
    EXPECT_EQ(players.count, 4);
    const Command daily = Only("mode daily true");
    EXPECT_EQ(daily.kind, Kind::ModeDaily);
    EXPECT_TRUE(daily.flag);
    const Command second = Only("mode second-skill false");
    EXPECT_EQ(second.kind, Kind::ModeSecondSkill);
    EXPECT_FALSE(second.flag);

    // The path of dump is optional, so both forms have to parse.
    EXPECT_EQ(Only("dump").path, "");
    EXPECT_EQ(Only("dump Canvas").path, "Canvas");
    EXPECT_EQ(Only("screenshot out/home.png").path, "out/home.png");
    EXPECT_EQ(Only("quit").kind, Kind::Quit);
}

// Setting and expecting a saved value share the words int|text KEY VALUE. The key lands in name
// and the value in count or text, depending on the type word; the field not used must keep its
// default, which is why each row states both.
TEST(ScriptTest, SavedValuesAreWrittenAndCheckedWithTheSameWords) {
    struct Case {
        const char* line;
        Kind kind;
        const char* key;
        std::int64_t number;
        const char* text;
    };
    // The int rows use the two ends of the 32-bit range, which must still be accepted. The LL
    // suffix makes the literals 64 bits wide, like the number field.
    const Case cases[] = {
        {"expect pref int user_cash -2147483648", Kind::ExpectPrefInt, "user_cash", -2147483648LL,
         ""},
        {"expect pref text user_name \"\"", Kind::ExpectPrefText, "user_name", 0, ""},
        {"pref int primeraPartida 2147483647", Kind::PrefInt, "primeraPartida", 2147483647LL, ""},
        {"pref text user_name \"Zoë Ann\"", Kind::PrefText, "user_name", 0, "Zoë Ann"},
    };
    for (const Case& c : cases) {
        const Command command = Only(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.name, c.key) << c.line;
        EXPECT_EQ(command.count, c.number) << c.line;
        EXPECT_EQ(command.text, c.text) << c.line;
    }
}

TEST(ScriptTest, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    // The last line ends in a carriage return and newline; the return must neither become part of
    // the text nor count as something after the closing quote.
    const Script script = Script::Parse(
        "# a journey\n"
        "\n"
        "   tap Next   # the button\n"
        "expect text Title \"# not a comment\"\r\n");
    // Fatal, because the checks below index both commands.
    ASSERT_EQ(script.commands().size(), 2U);
    EXPECT_EQ(script.commands()[0].line, 3);
    EXPECT_EQ(script.commands()[0].path, "Next");
    EXPECT_EQ(script.commands()[1].line, 4);
    EXPECT_EQ(script.commands()[1].text, "# not a comment");
}

// The whole message is compared, so rewording one in the parser means changing its row here.
TEST(ScriptTest, MalformedLinesAreNamedWithWhatIsWrong) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Most messages name the command and then the problem; faults of quoting name no command. A
    // bare group word such as expect lists its choices, while a wrong second word is quoted
    // together with the first. NaN compares false with both limits of a range, so it must be
    // refused as no number. 3000000000 must be read in more than 32 bits to be reported as outside
    // the range.
    const Case cases[] = {
        {"tapp Next", "line 2: unknown command 'tapp'"},
        {"expect",
         "line 2: expect: expects scene, text, active, interactable, sounding, state, count, pref, "
         "near, scale, color, material, picture or fits"},
        {"expect colour Next red", "line 2: unknown command 'expect colour'"},
        {"network 5", "line 2: network: expects nothing more"},
        {"expect picture avatarImage", "line 2: expect picture: expects PATH NAME|none"},
        {"wait", "line 2: wait: expects S (seconds)"},
        {"wait -1", "line 2: wait: '-1' is outside 0 to 86400"},
        {"wait soon", "line 2: wait: 'soon' is not a number"},
        {"wait nan", "line 2: wait: 'nan' is not a number"},
        {"frames 2.5", "line 2: frames: '2.5' is not a whole number"},
        {"stick 1.5 0", "line 2: stick: '1.5' is outside -1 to 1"},
        {"fingers 11", "line 2: fingers: '11' is outside 0 to 10"},
        {"key Space pressed", "line 2: key: 'pressed' is neither down nor up"},
        {"video watched", "line 2: video: 'watched' is not finished, skipped or failed"},
        {"expect active Next yes", "line 2: expect active: 'yes' is neither true nor false"},
        {"expect pref int cash 3000000000",
         "line 2: expect pref: '3000000000' is outside -2147483648 to 2147483647"},
        {"expect pref float cash 1", "line 2: expect pref: 'float' is neither int nor text"},
        {"expect count bot(Clone)", "line 2: expect count: expects PATH N"},
        {"expect count bot(Clone) -1", "line 2: expect count: '-1' is outside 0 to 2147483647"},
        {"pref int primeraPartida 2147483648",
         "line 2: pref: '2147483648' is outside -2147483648 to 2147483647"},
        {"pref int primeraPartida one", "line 2: pref: 'one' is not a whole number"},
        {"pref bool sound 1", "line 2: pref: 'bool' is neither int nor text"},
        {"pref text user_name", "line 2: pref: expects int|text KEY VALUE"},
        {"mode", "line 2: mode: expects players, daily, second-skill or hold-bots"},
        {"mode size 2", "line 2: unknown command 'mode size'"},
        {"mode players 0", "line 2: mode players: '0' is outside 1 to 4"},
        {"mode players 5", "line 2: mode players: '5' is outside 1 to 4"},
        {"mode players two", "line 2: mode players: 'two' is not a whole number"},
        {"mode daily yes", "line 2: mode daily: 'yes' is neither true nor false"},
        {"mode second-skill", "line 2: mode second-skill: expects true|false"},
        {"expect text Title \"open", "line 2: a quoted text is not closed"},
        {"expect text Title \"a\"b", "line 2: a quoted text must be followed by a blank"},
        {"expect text Title \"\\t\"", "line 2: unknown escape \\t in a quoted text"},
        {"expect near Ball 1 2", "line 2: expect near: expects PATH X Y R (world units)"},
        {"expect near Ball 1 2 -1", "line 2: expect near: '-1' is outside 0 to 100000"},
        {"expect scale Ball big", "line 2: expect scale: 'big' is not a number"},
        {"expect color Joystick white",
         "line 2: expect color: 'white' is not a colour like FFFFFF40"},
        {"expect color Joystick FFFFFF",
         "line 2: expect color: 'FFFFFF' is not a colour like FFFFFF40"},
        {"expect color Joystick", "line 2: expect color: expects PATH RRGGBBAA"},
        {"tap Next Back", "line 2: tap: expects PATH"},
        {"dump A B", "line 2: dump: expects [PATH]"},
        {"screenshot shot.jpg", "line 2: screenshot: 'shot.jpg' does not end in .png"},
        {"quit now", "line 2: quit: expects nothing more"},
    };
    for (const Case& c : cases) {
        try {
            Script::Parse(std::string("wait 1\n") + c.line + "\nquit\n");
            // Reached only when Parse did not throw. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << c.line << " was accepted";
        } catch (const app::ScriptError& e) {
            EXPECT_EQ(e.line(), 2) << c.line;
            // what() returns a character pointer, so the texts need EXPECT_STREQ; EXPECT_EQ would
            // compare addresses.
            EXPECT_STREQ(e.what(), c.message) << c.line;
        }
    }
}

}  // namespace
