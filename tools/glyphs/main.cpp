// lastline_glyph_check: stops the build when the game's font cannot draw a character of its
// texts.
//   lastline_glyph_check <stamp> <font> <file.json>...

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tools/common/ToolError.h"
#include "tools/glyphs/GlyphCheck.h"

int main(int argc, char** argv) {
    return tools::RunTool("lastline_glyph_check", [&] {
        if (argc < 4) {
            std::fprintf(stderr, "usage: lastline_glyph_check <stamp> <font> <file.json>...\n");
            return 2;
        }
        std::vector<std::filesystem::path> files(argv + 3, argv + argc);
        if (auto missing = tools::GlyphCheck::FirstMissing(argv[2], files)) {
            std::fprintf(stderr, "error: lastline_glyph_check: %s\n", missing->c_str());
            return 1;
        }
        std::ofstream(argv[1]) << "every glyph drawn\n";
        return 0;
    });
}
