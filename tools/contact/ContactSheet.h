#pragma once
// One picture of every packed sprite with its name, size and scale, sheet by sheet, so the
// artists can check at a glance that everything is there, in one style, the right way up.
// The pivot shows as a red cross and the named points as blue dots.

#include <filesystem>

namespace tools {

class ContactSheet {
public:
    static void Write(const std::filesystem::path& atlasDir, const std::filesystem::path& font,
                      const std::filesystem::path& out);
};

}  // namespace tools
