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

class GunData;

class GunSlotButton : public engine::Component {
public:
    static constexpr float kFirstChoice = 0.2f;
    static constexpr float kOtherScale = 0.9f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Choose();
    void HandleWeaponShot(GunData& _gundata);
    void HandleChangedWeapon(GunData& _gundata);

public:
    GunData* GUN_DATA = nullptr;
    engine::Ref<engine::Button> buChoose;
    engine::Ref<engine::Text> txtAmmo;
    engine::Ref<engine::Image> imaIcon;
    int iIndexOfWeapon = 0;
    // The slot's plate, and the plate of the gun in hand.
    std::shared_ptr<const engine::Sprite> sprSlot;
    std::shared_ptr<const engine::Sprite> sprSlotSelected;

private:
    void ShowAmmo();
};

}  // namespace game
