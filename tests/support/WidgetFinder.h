#pragma once
// Finds a widget of a built screen, popup or window by its object's name, for tests that look
// at what the player sees (a label's text, a button's tint); the game itself keeps its widgets
// as it builds them.

#include <string_view>

#include "engine/core/GameObject.h"

namespace testing_support {

class WidgetFinder {
public:
    // The first object named `name` below `root` (root itself included), shown or hidden;
    // `name` may be a path "parent/child".
    [[nodiscard]] static engine::GameObject* FindObject(engine::GameObject& root,
                                                        std::string_view name);
    // Its component T, or nullptr.
    template <class T>
    [[nodiscard]] static T* Find(engine::GameObject& root, std::string_view name) {
        engine::GameObject* object = FindObject(root, name);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

}  // namespace testing_support
