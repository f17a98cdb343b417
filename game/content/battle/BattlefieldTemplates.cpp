/*
 * Registers one battlefield template for each level in the designer's data, keyed by the level's
 * number. A template's builder runs later, on an object it is given: it adds the trigger area, two
 * renderers without pictures, the start target and the props, and lastly the driver, which takes
 * the renderers. Depth follows the foot of a thing, so what stands lower on the screen is drawn
 * nearer.
 */
#include "game/content/battle/BattlefieldTemplates.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/LevelDriver.h"
#include "game/battle/StartTarget.h"
#include "game/content/DesignerData.h"
#include "game/content/battle/BattleArt.h"
#include "game/content/battle/BattlefieldLayout.h"

namespace game::content {
namespace {

using engine::GameObject;

constexpr int kBackgroundOrder = -100;
constexpr int kFrameOrder = 70;
constexpr const char* kProps[] = {"battlefield/prop_barrel", "battlefield/prop_crate",
                                  "battlefield/prop_sign", "battlefield/prop_tombstone",
                                  "battlefield/prop_tyres"};

void AddStartTarget(GameObject& level, BattleContext& battle) {
    auto picture = SpriteNamed("battlefield/start_target");
    // The sprite stands on its foot; the target's own position is its middle.
    float half = picture ? picture->LocalBounds().h * 0.5f : 1.5f;
    // The foot serves as the depth: with a half height of 1.5 it is -0.4 - 1.5 = -1.9, so the
    // target sorts by where it touches the ground and not by its middle.
    float foot = kStartTarget.y - half;
    GameObject& target = engine::CreateGameObject("StartLevel", &level.transform());
    target.transform().SetLocalPosition({kStartTarget.x, kStartTarget.y, foot});
    AddSprite(target, "target", picture, {0.0f, -half, 0.0f});
    // The sprite's points are measured from its foot, so half the height is taken off below to
    // reach the target's middle. Without a picture the bar stands at 3.0 - 1.5 + 0.2 = 1.7.
    engine::Vec2 barAt = picture ? picture->PointInUnits("bar").value_or(engine::Vec2{})
                                 : engine::Vec2{0.0f, 2.0f * half};
    auto frameSprite = SpriteNamed("battlefield/start_target_bar_frame");
    auto& frame = AddSprite(target, "bar", frameSprite, {barAt.x, barAt.y - half + 0.2f, 0.0f}, 5);
    // The fill begins about 0.056 units inside the frame's left edge.
    float left = frameSprite ? frameSprite->LocalBounds().x + 6.0f / 108.0f : -0.75f;
    auto& fill = AddSprite(frame.gameObject(), "fill",
                           SpriteNamed("battlefield/start_target_bar_fill"), {left, 0.0f, 0.0f}, 6);
    fill.gameObject().transform().SetLocalScale(StartTarget::kBarScale);
    target.AddComponent<StartTarget>(battle, &fill.gameObject());
}

// Three props along the far edge, chosen and spaced by the level's number.
void AddProps(GameObject& level, int number) {
    for (int i = 0; i < 3; ++i) {
        // Steps of 3 around five pictures never meet within three props, so no level repeats one:
        // level 1 picks 2, 0 and 3, the sign, the barrel and the tombstone.
        int pick = (number * 7 + i * 3) % static_cast<int>(std::size(kProps));
        // The shift is at most 1.8, less than the step of 4.2, so the props stay in order and at
        // least 2.4 apart. Level 1 gets -1.0, 3.5 and 5.9.
        float x =
            -2.5f + static_cast<float>(i) * 4.2f + static_cast<float>((number * 5 + i) % 7) * 0.3f;
        // Between 2.45 and 2.69, just above the band the zombies walk on.
        float y = 2.45f + static_cast<float>((number + i) % 3) * 0.12f;
        // Far away, so smaller.
        AddSprite(level, "prop", SpriteNamed(kProps[pick]), {x, y, y}, 0)
            .transform()
            .SetLocalScale({0.7f, 0.7f});
    }
}

void BuildBattlefield(GameObject& go, BattleContext& battle, int number) {
    // The area covers x from -5.5 to -4.8 and y from -5.4 to 3.0, more than the height of the
    // zombies' band.
    auto& area = go.AddComponent<engine::BoxCollider2D>(kLineAreaSize);
    area.SetTrigger(true);
    area.SetOffset(kLineAreaCentre);
    auto& background = AddSprite(go, "BACKGROUND", nullptr, {0.0f, 0.0f, 100.0f}, kBackgroundOrder);
    auto& frame = AddSprite(go, "BACKGROUND_FRAME", nullptr, {0.0f, 0.0f, -100.0f}, kFrameOrder);
    AddStartTarget(go, battle);
    AddProps(go, number);
    go.AddComponent<LevelDriver>(battle, &background, &frame);
}

}  // namespace

void AddBattlefieldTemplates(BattleTemplates& templates, const DesignerData& data) {
    for (const auto& entry : data.levels) {
        int number = entry.first;
        std::string name = "Level_" + std::to_string(number);
        // The number is captured by value because the builder runs after this loop is over.
        templates.Add("Levels/" + name, name, [number](GameObject& go, BattleContext& battle) {
            BuildBattlefield(go, battle, number);
        });
    }
}

}  // namespace game::content
