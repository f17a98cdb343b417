#pragma once
// A character built from part sprites, as rigs/<name>.json describes it: the parts with
// their sprites, their parents and rest positions (pivot to pivot, in sprite pixels, y up)
// and their drawing order; named mount points; and the character's animations. Build()
// makes the parts as child objects of a character object, ready for an Animator.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct RigPart {
    std::string name;
    std::string sprite;  // "sheet/stem"
    std::string parent;  // empty: the character's origin (the ground between the feet)
    Vec2 position;       // sprite pixels from the parent's pivot, y up
    int order = 0;       // higher draws in front
};

struct RigPoint {
    std::string part;
    Vec2 position;  // sprite pixels from the part's pivot, y up
};

class Rig {
public:
    static constexpr float kPixelsPerUnit = 108.0f;

    // <asset folder>/rigs/<name>.json; null, with one line naming the file and the fault,
    // when it is missing or broken.
    [[nodiscard]] static std::shared_ptr<Rig> Load(std::string_view name);
    [[nodiscard]] static std::shared_ptr<Rig> Parse(std::string_view json, std::string_view file,
                                                    std::string* error);
    // Lets Resources load rigs by name.
    static void RegisterLoader();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::vector<RigPart>& parts() const { return parts_; }
    [[nodiscard]] const std::map<std::string, RigPoint, std::less<>>& points() const {
        return points_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<const AnimationClip>>& clips() const {
        return clips_;
    }
    [[nodiscard]] std::shared_ptr<const AnimationClip> clip(std::string_view name) const;

    // Makes the parts under `character` (which gets a sorting group so that the character
    // sorts as one piece). Parts whose sprite is missing are made without one.
    void Build(GameObject& character) const;

private:
    std::string name_;
    std::vector<RigPart> parts_;  // parents before their children
    std::map<std::string, RigPoint, std::less<>> points_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace engine
