// The command line: every flag, and one clear line for anything odd.

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// Feeds argument lists to CommandLine::Parse as a shell would and checks which side of the
// returned variant comes back: filled Options or a CommandLineError. The helper puts a program
// name in front, since argv[0] is not an argument, and takes the vector by value so that it can do
// so. The vector has no closing null pointer as main's argv does, so the count alone marks the
// end.
std::variant<Options, CommandLineError> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "lastline");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, FlagsAndValuesInEitherSpelling) {
    auto parsed = Parse({"--headless", "--frames", "600", "--seconds=2.5", "--scene", "Sandbox",
                         "--seed=7", "--data-dir", "/tmp/d", "--screenshot", "s.png", "--ads",
                         "skip", "--store=decline", "--verbose", "--windowed", "--windowed"});
    // An ASSERT, because std::get on the wrong alternative would throw instead of failing with a
    // clear message.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options& o = std::get<Options>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    // 2.5 is exact in binary, so plain equality is enough.
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.scene, "Sandbox");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.ads, "skip");
    EXPECT_EQ(o.store, "decline");
    EXPECT_TRUE(o.verbose);
    // The field has three states: an empty optional does not equal false, so this also proves that
    // the flag was recorded.
    EXPECT_EQ(o.fullscreen, false) << "--windowed, said twice";
    EXPECT_TRUE(o.command.empty());
    EXPECT_EQ(std::get<Options>(Parse({"--fullscreen"})).fullscreen, true);
    EXPECT_EQ(std::get<Options>(Parse({})).fullscreen, std::nullopt) << "as the window was left";
}

TEST(CommandLineTest, ScenarioFlags) {
    auto parsed = Parse({"--script", "s.txt", "--state-log=l.jsonl", "--state-every", "0.25",
                         "--record", "r.txt", "--replay", "p.txt", "--today", "2031-05-06"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options& o = std::get<Options>(parsed);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.stateLog, "l.jsonl");
    EXPECT_EQ(o.stateEvery, 0.25);
    EXPECT_EQ(o.record, "r.txt");
    EXPECT_EQ(o.replay, "p.txt");
    EXPECT_EQ(o.today, (engine::Date{2031, 5, 6}));
}

TEST(CommandLineTest, WordsThatAreNotFlagsFormTheCommand) {
    auto parsed = Parse({"save", "export", "--data-dir", "D", "out.xml"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    // "D" is missing because --data-dir takes it as its value; the words around the pair keep
    // their order.
    EXPECT_EQ(std::get<Options>(parsed).command,
              (std::vector<std::string>{"save", "export", "out.xml"}));
}

TEST(CommandLineTest, BadInputNamesTheFlagOrTheValue) {
    struct Case {
        std::vector<const char*> args;
        const char* mentions;
    };
    // Numbers are tried at their edges: 4294967296 is 2^32, one more than 32 unsigned bits hold,
    // and 1e999 is beyond a double. "--scene=" gives an empty value, which is a different
    // complaint from a flag with nothing after it.
    for (const Case& c :
         {Case{{"--bogus"}, "'--bogus'"}, Case{{"--frames"}, "--frames needs a value"},
          Case{{"--frames", "ten"}, "'ten'"}, Case{{"--frames", "-1"}, "'-1'"},
          Case{{"--seconds", "nan"}, "'nan'"}, Case{{"--seconds", "1e999"}, "'1e999'"},
          Case{{"--seed", "4294967296"}, "'4294967296'"},
          Case{{"--headless=yes"}, "--headless takes no value"},
          Case{{"--screenshot", "shot.bmp"}, "'shot.bmp'"},
          Case{{"--scene="}, "--scene needs a scene name"}, Case{{"--state-every", "0"}, "'0'"},
          Case{{"--state-every", "inf"}, "'inf'"}, Case{{"--today", "2031-2-3"}, "'2031-2-3'"},
          Case{{"--script="}, "--script needs a file"},
          Case{{"--replay"}, "--replay needs a value"}, Case{{"--ads", "later"}, "'later'"},
          Case{{"--store", "free"}, "'free'"},
          Case{{"--fullscreen", "--windowed"}, "--fullscreen and --windowed ask for two things"}}) {
        auto parsed = Parse(c.args);
        // A failure here ends the whole test, leaving later cases untried; the EXPECTs below let
        // the loop go on.
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << c.args[0];
        const std::string& message = std::get<CommandLineError>(parsed).message;
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
    }
}

}  // namespace
