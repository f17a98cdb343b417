/*
 * Searches depth first, an object before its children, and resolves a path one segment at a time.
 */
#include "tests/support/WidgetFinder.h"

namespace testing_support {

engine::GameObject* WidgetFinder::FindObject(engine::GameObject& root, std::string_view name) {
    // Only the first match of a segment is followed: if two objects are named "row", "row/icon"
    // never looks under the second.
    if (std::size_t slash = name.find('/'); slash != std::string_view::npos) {
        engine::GameObject* parent = FindObject(root, name.substr(0, slash));
        return parent ? FindObject(*parent, name.substr(slash + 1)) : nullptr;
    }
    if (root.name() == name) return &root;
    for (const engine::Transform* child : root.transform().children()) {
        if (engine::GameObject* found = FindObject(child->gameObject(), name)) return found;
    }
    return nullptr;
}

}  // namespace testing_support
