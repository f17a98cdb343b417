#pragma once
// The asset files a browser fetches after the first frame (the music, the pictures no menu
// shows): the web page loads the menu's assets before the game starts and these while the
// menu shows, so that a phone shows the menu seconds sooner. They are listed, one path a line
// from the asset folder, in its later.txt; until one arrives it counts as present for the
// start-up check, and where it is wanted it is waited for, silently (a picture not drawn yet,
// a track that starts when it is there), never holding a frame up. A desktop install has no
// such list: everything is there from the start.

#include <filesystem>
#include <string>

namespace engine {

class LaterAssets {
public:
    static constexpr const char* kListFile = "later.txt";

    // Listed as coming and not there yet.
    [[nodiscard]] static bool IsComing(const std::filesystem::path& file);
    // Listed as coming (there by now or not).
    [[nodiscard]] static bool IsListed(const std::filesystem::path& file);
};

}  // namespace engine
