#pragma once
// A prefab is a named recipe that fills a fresh object with components and children.
// Instantiate calls it; a pool makes another copy by calling it again.

#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;

    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
