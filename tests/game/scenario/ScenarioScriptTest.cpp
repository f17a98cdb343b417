// The script format: every input read as written and written back as read, and one clear
// line for each way a line can be wrong.

#include <gtest/gtest.h>

#include "game/scenario/Recording.h"
#include "game/scenario/ScenarioScript.h"

namespace game {
namespace {

using Action = ScriptStep::Action;

// ADD_FAILURE does not stop the calling test: a refused script is reported with its line and
// reason, and an empty Script comes back. A caller must therefore assert the size before it
// indexes a step.
Script Read(std::string_view text) {
    auto read = ScenarioScript::Read(text);
    if (auto* problem = std::get_if<ScriptProblem>(&read)) {
        ADD_FAILURE() << "line " << problem->line << ": " << problem->what;
        return {};
    }
    return std::get<Script>(read);
}

TEST(ScenarioScriptTest, ReadsEveryInputAndWritesItBackTheSame) {
    // Besides each kind of input, the text mixes what the reader must put up with: a trailing
    // comment, a CRLF ending, a leading tab, doubled spaces, equal times, and a last line with no
    // newline.
    const Script script = Read(
        "# a whole-line comment\n"
        "\n"
        "at 0 tap 3.2 -1.5   # shoot the target\r\n"
        "at 0.5 down 1 2\n"
        "\tat 0.5  move -0.25 4\n"
        "at 0.75 up\n"
        "at 1 press buPause\n"
        "at 1 press LevelMap/buLevel#12\n"
        "at 1 press odd##1\n"
        "at 1.25 key space\n"
        "at 1.25 key enter\n"
        "at 1.25 key p\n"
        "at 1.5 wheel 0 -3\n"
        "at 2 focus lost\n"
        "at 2.000001 focus gained\n"
        "at 30 quit\n"
        "at 1e60 quit");
    ASSERT_EQ(script.size(), 15u);
    EXPECT_EQ(script[0].action, Action::Tap);
    EXPECT_EQ(script[0].point, (engine::Vec2{3.2f, -1.5f}));
    EXPECT_EQ(script[0].line, 3);
    EXPECT_EQ(script[2].point, (engine::Vec2{-0.25f, 4.0f}));
    // With no '/' the list of parents is empty, and with no '#' the count is 1.
    EXPECT_EQ(script[4].button, (ButtonPath{{}, "buPause", 1}));
    EXPECT_EQ(script[5].button, (ButtonPath{{"LevelMap"}, "buLevel", 12}))
        << "a '#' inside a word is part of the name";
    EXPECT_EQ(script[6].button, (ButtonPath{{}, "odd#", 1}))
        << "the last '#' counts; written back, the name keeps its count";
    EXPECT_EQ(script[8].key, engine::Key::Return);
    EXPECT_EQ(script[9].key, engine::Key::P);
    EXPECT_EQ(script[10].point, (engine::Vec2{0.0f, -3.0f}));
    EXPECT_FALSE(script[11].focus);
    EXPECT_TRUE(script[12].focus);
    // Compared exactly as a double. Printed with six significant digits this time would become 2,
    // and the comparison after the second read would fail.
    EXPECT_EQ(script[12].at, 2.000001);
    // A quit does not end the reading: the step after it is kept as well.
    EXPECT_EQ(script[13].action, Action::Quit);
    EXPECT_EQ(script[14].at, 1e60) << "written back with every digit";

    std::string written;
    for (const ScriptStep& step : script)
        written += ScenarioScript::Format(step) + '\n';
    // Format gives no line ending, so the loop above adds one per step. The result has no comments
    // or blank lines.
    Script again = Read(written);
    ASSERT_EQ(again.size(), script.size());
    for (std::size_t i = 0; i < script.size(); ++i) {
        ScriptStep expected = script[i];
        expected.line = static_cast<int>(i) + 1;
        EXPECT_EQ(again[i], expected) << written;
    }
}

TEST(ScenarioScriptTest, ABadLineIsNamedWithWhatIsWrong) {
    struct Case {
        const char* text;
        int line;
        const char* mentions;
    };
    const Case cases[] = {
        {"tap 1 2", 1, "\"tap\""},
        {"at", 1, "needs a time and an input"},
        {"at 1", 1, "needs a time and an input"},
        {"at -1 up", 1, "\"-1\""},
        {"at nan up", 1, "\"nan\""},
        {"at 1s up", 1, "\"1s\""},
        {"# fine\nat 2 up\nat 1 up", 3, "comes before 2 of line 2"},
        {"at 1 jump", 1, "\"jump\""},
        {"at 1 tap 1", 1, "tap takes X Y"},
        {"at 1 tap 1 2 3", 1, "\"3\""},
        {"at 1 tap x 2", 1, "\"x\""},
        {"at 1 move 1 1e39", 1, "\"1e39\""},
        {"at 1 up now", 1, "\"now\""},
        {"at 1 quit please", 1, "\"please\""},
        {"at 1 press", 1, "press takes the name of a button"},
        {"at 1 press a b", 1, "\"b\""},
        {"at 1 press \r ", 1, "press takes the name of a button"},  // no name survives a write
        {"at 1 press a//b", 1, "empty name"},
        {"at 1 press /b", 1, "empty name"},
        {"at 1 press bu#0", 1, "K a count from 1"},
        {"at 1 press bu#x", 1, "K a count from 1"},
        {"at 1 press pause/#3", 1, "K a count from 1"},
        {"at 1 press #3", 1, "press takes the name of a button"},  // a comment
        {"at 1 key f12", 1, "\"f12\" is not one of space, escape, f11, enter, 1, 2"},
        {"at 1 key R", 1, "\"R\""},
        {"at 1 focus away", 1, "\"away\""},
        {"at 1 wheel 1", 1, "wheel takes DX DY"},
    };
    for (const Case& c : cases) {
        // The class's own Read is called, since the helper above would record each expected
        // problem as a failure.
        auto read = ScenarioScript::Read(c.text);
        ASSERT_TRUE(std::holds_alternative<ScriptProblem>(read)) << c.text;
        const ScriptProblem& problem = std::get<ScriptProblem>(read);
        EXPECT_EQ(problem.line, c.line) << c.text;
        EXPECT_NE(problem.what.find(c.mentions), std::string::npos)
            << c.text << " -> " << problem.what;
    }
}

TEST(ScenarioScriptTest, AnOddWordStaysOneShortLine) {
    std::string junk = "at 1 \x01\x1b[2J";
    // The odd word is now 205 characters long, so a message under 200 can't hold it whole.
    junk += std::string(200, 'z');
    auto read = ScenarioScript::Read(junk);
    ASSERT_TRUE(std::holds_alternative<ScriptProblem>(read));
    const std::string& what = std::get<ScriptProblem>(read).what;
    // Control bytes must not reach the message as they are: an escape sequence would act on the
    // terminal that prints it, and a newline would break the one line in two.
    EXPECT_EQ(what.find_first_of("\x01\x1b\n"), std::string::npos) << what;
    EXPECT_LT(what.size(), 200u) << what;
}

}  // namespace
}  // namespace game
