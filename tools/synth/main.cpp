// lastline_synth: renders the game's sound effects and music from their recipes.
//   lastline_synth effects <recipe folder> <sounds folder> <the designer's Sounds.json>
//   lastline_synth music <recipe> <track.ogg> [quality]
//       (quality: Vorbis -0.1 to 1; the desktop's by default)
//   lastline_synth one <recipe> <clip.wav>       (one effect, to listen to while writing it)

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/common/ToolError.h"
#include "tools/synth/SoundBank.h"

int main(int argc, char** argv) {
    return tools::RunTool("lastline_synth", [&] {
        std::string mode = argc > 1 ? argv[1] : "";
        if (argc == 5 && mode == "effects") {
            tools::SoundBank::BuildEffects(argv[2], argv[3], argv[4]);
            return 0;
        }
        if (argc == 4 && mode == "one") {
            tools::SoundBank::BuildEffect(argv[2], argv[3]);
            return 0;
        }
        if ((argc == 4 || argc == 5) && mode == "music") {
            float quality = tools::SoundBank::kMusicQuality;
            if (argc == 5) {
                char* end = nullptr;
                quality = std::strtof(argv[4], &end);
                if (end == argv[4] || *end != '\0' || quality < -0.1f || quality > 1.0f)
                    throw tools::ToolError(argv[4], "a music quality is a number from -0.1 to 1");
            }
            tools::SoundBank::BuildMusic(argv[2], argv[3], quality);
            return 0;
        }
        std::fprintf(stderr,
                     "usage: lastline_synth effects <recipe dir> <sounds dir> <Sounds.json>\n"
                     "       lastline_synth music <recipe> <track.ogg> [quality]\n"
                     "       lastline_synth one <recipe> <clip.wav>\n");
        return 2;
    });
}
