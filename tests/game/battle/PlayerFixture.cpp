/*
 * Lets a test play the battle as a player would, by turning world points and gun buttons into
 * injected screen touches. The constructor only starts the fixture, so a test can set guns and
 * defences before BeginWithGun begins the fight and waits for a gun in hand. Down and Choose leave
 * the finger's place in fingerAt_, where Up lifts it, while Landings records the shots and
 * supports the hub reports as completed.
 */
#include "tests/game/battle/PlayerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/foundation/EventHub.h"

namespace game {
namespace {

engine::Vec2 ScreenOf(engine::Vec2 world) {
    return engine::Camera::main()->WorldToScreen({world.x, world.y, 0.0f});
}

engine::Vec2 CentreOf(const engine::Button& button) {
    auto* area = button.gameObject().GetComponent<engine::UiElement>();
    // A button without a UiElement gives the zero point, so the touch lands there instead of
    // crashing.
    return area ? area->screenBounds().center() : engine::Vec2{};
}

}  // namespace

void Landings::OnEnable() {
    EventHub::OnBulletCompleted.Subscribe(this, &Landings::HandleShot);
    EventHub::OnSupportCompleted.Subscribe(this, &Landings::HandleSupport);
}

void Landings::OnDisable() {
    EventHub::OnBulletCompleted.Unsubscribe(this, &Landings::HandleShot);
    EventHub::OnSupportCompleted.Unsubscribe(this, &Landings::HandleSupport);
}

void Landings::HandleShot(Kinds::WEAPON weapon, engine::Vec2 at, float range, int damage) {
    shots.push_back({weapon, at, range, damage});
}

void Landings::HandleSupport(Kinds::SUPPORT support, engine::Vec2 at) {
    supports.push_back({support, at});
}

PlayerFixture::PlayerFixture(int level, E::DIFFICUFT difficulty,
                             testing_support::TestWorld::Options options)
    : BattleFixture(level, difficulty, options) {
    Start();
}

void PlayerFixture::Equip(const std::vector<E::WEAPON>& guns) {
    for (GunData& gun : weapons().LIST_WEAPON) {
        bool wanted = std::find(guns.begin(), guns.end(), gun.State().eWeapon) != guns.end();
        gun.State().bEquipped = wanted;
        // Unlocking is one way: a gun left out of the list loses its place but stays unlocked if
        // it was.
        if (wanted) gun.State().bUnlocked = true;
    }
    weapons().ListEquippedGuns();
}

void PlayerFixture::EquipLine(const std::vector<E::DEFENSE>& defenses, E::ITEM_LEVEL level) {
    for (DefenseData& defense : weapons().LIST_DEFENSE) {
        bool wanted =
            std::find(defenses.begin(), defenses.end(), defense.State().eDefense) != defenses.end();
        defense.State().bEquipped = wanted;
        if (wanted) {
            defense.State().bUnlocked = true;
            // Only the chosen pieces take the level; the others keep theirs.
            defense.State().eLevel = level;
        }
    }
}

void PlayerFixture::BeginWithGun() {
    Begin();
    landings = &engine::CreateGameObject("landings").AddComponent<Landings>();
    world.StepSeconds(0.3);
    // A failed ASSERT leaves only this function, so the calling test still runs on.
    ASSERT_TRUE(soldier().guns().currentHand()) << "the first slot chose a gun";
}

int PlayerFixture::Stock(E::SUPPORT support) {
    return weapons().GetSupport(support)->State().iCurrentValue;
}

void PlayerFixture::Down(engine::Vec2 at) {
    fingerAt_ = ScreenOf(at);
    engine::Input::InjectFingerDown(fingerAt_);
    world.Step();
}

void PlayerFixture::Up() {
    engine::Input::InjectFingerUp(fingerAt_);
    world.Step();
}

void PlayerFixture::Tap(engine::Vec2 at) {
    Down(at);
    Up();
}

void PlayerFixture::Choose(E::WEAPON gun) {
    const engine::Button* slot = hud().GunButton(*weapons().GetWeapon(gun));
    if (!slot) {
        ADD_FAILURE() << "no slot holds the gun";
        return;
    }
    // The centre is already in screen coordinates, so the touch is injected here; Down would
    // convert it again as a world point.
    fingerAt_ = CentreOf(*slot);
    engine::Input::InjectFingerDown(fingerAt_);
    world.Step();
    Up();
}

}  // namespace game
