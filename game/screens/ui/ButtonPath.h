#pragma once
// A button as a player names it: NAME, NAME#K the K-th in reading order of several that share
// the name, PARENT/NAME one inside an object named PARENT (A/B/NAME: inside B inside A).

#include <string>
#include <vector>

namespace game {

struct ButtonPath {
    std::vector<std::string> parents;  // enclosing objects' names, outermost first
    std::string name;
    int index = 1;  // the K of NAME#K

    bool operator==(const ButtonPath&) const = default;
};

}  // namespace game
