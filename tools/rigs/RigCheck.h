#pragma once
// A character rig must name only sprites that are drawn and parts that it has, or the
// animator would show a hole or hang a part on nothing. Checked once at build time.

#include <filesystem>

namespace tools {

class RigCheck {
public:
    // Throws a ToolError naming the rig file and the first fault found.
    static void Check(const std::filesystem::path& rig, const std::filesystem::path& artDir);
};

}  // namespace tools
