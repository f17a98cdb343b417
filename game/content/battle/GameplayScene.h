#pragma once
// The battle scene, "Gameplay": the camera that shakes, the pools, the zombie spawner, the
// effects, the home at the line and the head-up display with its controller, which places the
// level's battlefield when it first runs. Registered with every battle template.

namespace game {
class DesignerData;
}

namespace game::content {

class GameplayScene {
public:
    static constexpr const char* kName = "Gameplay";

    // The zombie, effect and battlefield templates, and the scene itself.
    static void Register(const DesignerData& data);
    static void Build();
};

}  // namespace game::content
