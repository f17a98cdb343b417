#pragma once
// One gun slot of the battle's bottom panel: it shows the icon and the ammunition of the
// equipped gun its index names (nothing for the starting gun, whose ammunition is never
// counted) and chooses that gun when pressed. The first slot chooses the first gun a moment
// after the battle starts; a slot without a gun hides itself. The chosen gun's slot stands
// out: full size on its selected plate, the others a little smaller.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class BattleContext;
class GunData;

class GunSlotButton : public engine::Component {
public:
    static constexpr float kFirstChoice = 0.2f;
    static constexpr float kOtherScale = 0.9f;

    // What the layout built: the slot's button, its icon and its count, and its two plates
    // (its own, and the plate of the gun in hand).
    struct Widgets {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> ammo;
        std::shared_ptr<const engine::Sprite> plate;
        std::shared_ptr<const engine::Sprite> chosenPlate;
    };

    // The slot of the equipped gun number `index` (from 0).
    GunSlotButton(BattleContext& battle, int index, Widgets widgets);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Choose();
    void HandleWeaponShot(GunData& gun);
    void HandleChangedWeapon(GunData& gun);

    // The gun it takes, once the battle has begun (nullptr for a slot without one).
    [[nodiscard]] const GunData* gun() const { return gun_; }
    [[nodiscard]] const engine::Button* button() const { return widgets_.button.Get(); }
    [[nodiscard]] const Widgets& widgets() const { return widgets_; }

private:
    void ShowAmmo();

private:
    std::shared_ptr<BattleContext> battle_;
    int index_;
    Widgets widgets_;
    GunData* gun_ = nullptr;
};

}  // namespace game
