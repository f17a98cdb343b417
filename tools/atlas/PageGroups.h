#pragma once
// Which sprites of a sheet share pages, from the sheet folder's pages.json. A page is loaded
// whole, so sprites drawn together belong together: the loading screen's few pieces on a small
// page of their own, the battle's on pages no menu loads. Each group may name the scenes that
// draw it; the game reads its pages while such a scene starts (its loading bar waits on them),
// and a group that names none is read when one of its sprites is first drawn (a popup's).
//
//   {"groups": [
//       {"name": "loading", "scenes": ["Menu"], "sprites": ["bar_loading_frame", "button_round"]},
//       {"name": "battle", "scenes": ["Gameplay"], "sprites": ["bar_hp_frame"]},
//       {"name": "popups"}                       <- no "sprites": every sprite no group names
//   ]}
//
// Sprites are named by their file stem; a greyed copy ("<stem>_gray") goes with its source
// unless a group names it. A sheet without the file is one group that no scene reads ahead.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/atlas/SvgSource.h"

namespace tools {

struct PageGroup {
    std::string name;
    std::vector<std::string> scenes;
    std::vector<std::size_t> sprites;  // indices into the sheet's sprites, in their order
};

class PageGroups {
public:
    // Throws a ToolError naming the file for a name that is no sprite of the sheet, a sprite
    // named twice or by no group, and anything the layout above does not allow.
    static std::vector<PageGroup> Read(const std::filesystem::path& file,
                                       const std::vector<SvgSource>& sprites);
};

}  // namespace tools
