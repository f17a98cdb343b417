// A recording's extra lines: what a run writes reads back as the same start and frames, and a
// damaged recording is refused with the line that is wrong.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/scenario/Recording.h"

namespace game {
namespace {

// Checks Recording in both directions: text built by FormatHeader and FramesWord must read back
// through Recording::Read with equal values, and damaged text must give a ScriptProblem with the
// right line. Start supplies the filled-in header that both tests build on. Read returns a
// variant, so each test checks which alternative it holds before taking it out.
Recording Start() {
    Recording r;
    r.version = "0.1.0";
    // The largest 32-bit unsigned value, which a signed 32-bit number on the way through text
    // could not hold.
    r.seed = 4294967295u;
    r.today = {2031, 5, 6};
    r.scene = "Gameplay";
    r.level = 12;
    r.difficulty = "nightmare";
    r.ads = "skip";
    r.store = "decline";
    r.stateEvery = 0.1;
    r.settings = "# lastline settings 1\ni firsttime 1\ns Sound off\n";
    // Indented lines, an empty line and a '#' inside the document all survive.
    r.save = "<?xml version=\"1.0\"?>\n<ThePlayerData>\n\n  <iGem>#200</iGem>\n</ThePlayerData>\n";
    return r;
}

// One "#: frames" line of `runs`, as the recorder writes it.
std::string FramesLine(const std::vector<Recording::Run>& runs) {
    std::string line;
    // FramesWord is told whether a run is the first on its line, so runs must be passed in order.
    for (std::size_t i = 0; i < runs.size(); ++i)
        line += Recording::FramesWord(runs[i], i == 0);
    return line;
}

TEST(RecordingTest, WhatARunWritesReadsBackTheSame) {
    Recording start = Start();
    std::string text = "# a recording\n" + Recording::FormatHeader(start);
    // 120 frames of 1/60 s make 2 s, and one more of 0.016712 s gives 2.016712, the time of the
    // tap below.
    text += FramesLine({{1.0 / 60.0, 120}, {0.016712, 1}}) + '\n';
    text += "at 2.016712 tap 1 2\n";
    text += FramesLine({{0.016712, 2}, {0.1, 1}}) + '\n';
    text += "at 2.2 quit\n";

    auto read = Recording::Read(text);
    ASSERT_TRUE(std::holds_alternative<Recording>(read))
        << std::get<ScriptProblem>(read).what << "\n"
        << text;
    const Recording& r = std::get<Recording>(read);
    EXPECT_EQ(r.version, start.version);
    EXPECT_EQ(r.seed, start.seed);
    EXPECT_EQ(r.today, start.today);
    EXPECT_EQ(r.scene, start.scene);
    EXPECT_EQ(r.level, start.level);
    EXPECT_EQ(r.difficulty, start.difficulty);
    EXPECT_EQ(r.ads, start.ads);
    EXPECT_EQ(r.store, start.store);
    EXPECT_EQ(r.stateEvery, start.stateEvery);
    EXPECT_EQ(r.settings, start.settings);
    EXPECT_EQ(r.save, start.save);
    // Lengths are exact, and alike frames across lines join up.
    EXPECT_EQ(r.frames, (std::vector<Recording::Run>{{1.0 / 60.0, 120}, {0.016712, 3}, {0.1, 1}}));
    // 120 + 3 + 1 frames, where the 3 joins one frame before the tap with two after it.
    EXPECT_EQ(r.frameCount(), 124);
    // Only the tap and the quit are inputs; the "#:" lines do not enter the script.
    ASSERT_EQ(r.script.size(), 2u);
    EXPECT_EQ(r.script[0].at, 2.016712);

    start.save.reset();
    auto fresh = Recording::Read(Recording::FormatHeader(start));
    ASSERT_TRUE(std::holds_alternative<Recording>(fresh));
    EXPECT_EQ(std::get<Recording>(fresh).save, std::nullopt) << "a new player has no save";
}

TEST(RecordingTest, ADamagedRecordingIsRefusedAtItsLine) {
    const std::string header = Recording::FormatHeader(Start());
    // The number of the first line after the header. The settings and save text span several
    // lines, so it is counted from the newlines and not fixed.
    const int next = static_cast<int>(std::count(header.begin(), header.end(), '\n')) + 1;
    struct Case {
        std::string text;
        // Counts from 1; 0 means the problem belongs to no single line, as with a missing seed.
        int line;
        const char* mentions;
    };
    // The count of twenty nines is too large for a 64-bit integer, so it must be refused and not
    // wrapped.
    const Case cases[] = {
        {header + "#: frames 0.1*0\n", next, "\"0.1*0\""},
        {header + "#: frames -0.1\n", next, "\"-0.1\""},
        {header + "#: frames 0.1 x\n", next, "\"x\""},
        {header + "#: frames 0.1*99999999999999999999\n", next, "\"0.1*99999999999999999999\""},
        {header + "#: seed 7\n", next, "seed twice"},
        {header + "#: colour red\n", next, "\"colour\""},
        {header + "#:seed 1\n", next, "'#: KEY VALUE'"},
        {"#: version 1\n#: seed -1\n", 2, "\"-1\""},
        {"#: today 2031-02-30\n", 1, "\"2031-02-30\""},
        {"#: state-every 0\n", 1, "\"0\""},
        {"#: level 0\n", 1, "\"0\""},
        {"#: ads sometimes\n", 1, "\"sometimes\""},
        {"#: store maybe\n", 1, "\"maybe\""},
        {"#: version 1\n#: today 2031-01-01\n#: scene Menu\n", 0, "no '#: seed' line"},
        {header + "at 1 hop\n", next, "\"hop\""},
    };
    for (const Case& c : cases) {
        auto read = Recording::Read(c.text);
        ASSERT_TRUE(std::holds_alternative<ScriptProblem>(read)) << c.text;
        const ScriptProblem& problem = std::get<ScriptProblem>(read);
        EXPECT_EQ(problem.line, c.line) << c.text;
        EXPECT_NE(problem.what.find(c.mentions), std::string::npos) << problem.what;
    }
}

}  // namespace
}  // namespace game
