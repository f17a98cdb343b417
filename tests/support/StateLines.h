#pragma once
// A state log as a run of the program wrote it (one JSON object a line), read back as JSON:
// fields by name, numbers as numbers, null as null. Each line must hold the log's fields in
// the log's order and nothing else, since tools read them so; a line that does not fails the
// test that reads it, naming the line.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/Json.h"

namespace testing_support {

using StateLine = nlohmann::ordered_json;

class StateLines {
public:
    // The fields of every line, in order.
    static const std::vector<std::string>& Fields();

    // The lines of the file; none (and a failure) when it cannot be read.
    [[nodiscard]] static std::vector<StateLine> Read(const std::filesystem::path& file);

    // Whether any line holds what `holds` asks.
    template <class Holds>
    [[nodiscard]] static bool Any(const std::vector<StateLine>& lines, Holds&& holds) {
        for (const StateLine& line : lines) {
            if (holds(line)) return true;
        }
        return false;
    }

    // What `of` says of each line, each value once for as long as it stays the same: the
    // screens and popups a run went through, the gems as they changed.
    template <class Of>
    [[nodiscard]] static std::vector<StateLine> Steps(const std::vector<StateLine>& lines,
                                                      Of&& of) {
        std::vector<StateLine> steps;
        for (const StateLine& line : lines) {
            StateLine step = of(line);
            if (steps.empty() || steps.back() != step) steps.push_back(std::move(step));
        }
        return steps;
    }
};

}  // namespace testing_support
