/*
 * Parses a state log line by line and keeps the lines whose keys match one fixed, ordered list. A
 * bad line becomes a test failure but reading goes on, so one run reports every bad line.
 */
#include "tests/support/StateLines.h"

#include <gtest/gtest.h>

#include <fstream>

namespace testing_support {

const std::vector<std::string>& StateLines::Fields() {
    static const std::vector<std::string> fields{
        "t",     "gameTime", "timeScale", "scene", "status", "wave",        "totalWaves",
        "alive", "lineHp",   "lineHpMax", "gems",  "popups", "startTarget", "zombies"};
    return fields;
}

std::vector<StateLine> StateLines::Read(const std::filesystem::path& file) {
    std::vector<StateLine> lines;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "no state log " << file;
        return lines;
    }
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // With exceptions off, broken JSON comes back as a discarded value for the check below.
        StateLine line = StateLine::parse(text, nullptr, false);
        std::vector<std::string> names;
        // For an array or a number `names` stays empty, so it cannot equal Fields().
        if (line.is_object()) {
            for (const auto& field : line.items())
                names.push_back(field.key());
        }
        if (line.is_discarded() || names != Fields()) {
            ADD_FAILURE() << file.string() << ":" << number
                          << ": not a state line with the log's fields: " << text;
            continue;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace testing_support
