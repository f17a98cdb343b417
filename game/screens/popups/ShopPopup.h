#pragma once
// The gem shop: one row for each gem pack sold through the platform's store, with its name,
// its gems, its price (the store's own price once the store knows it) and its bonus, the
// free-gem video, and the close button.
//
// Buying asks the store; the gems, and the purchase sound with them, arrive when the store
// reports the purchase.

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/ShopData.h"
#include "game/screens/UiPopup.h"

namespace game {

class ShopPopup final : public UiPopup {
public:
    using KIND_OF_IAP = Kinds::KIND_OF_IAP;

    // The packs the shop shows, in order (the free-gem video has its own button).
    static constexpr KIND_OF_IAP kPacks[] = {KIND_OF_IAP::pack_1, KIND_OF_IAP::pack_2,
                                             KIND_OF_IAP::pack_3, KIND_OF_IAP::pack_4,
                                             KIND_OF_IAP::pack_5, KIND_OF_IAP::pack_6};
    static constexpr std::size_t kPackCount = std::size(kPacks);

    // One row of the shop.
    struct PackRow {
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> value;
        engine::Ref<engine::Text> price;
        engine::Ref<engine::Text> sale;  // a row may have none
        engine::Ref<engine::Button> buy;
    };
    struct Widgets {
        engine::Ref<engine::Button> back;
        engine::Ref<engine::Text> gems;
        std::array<PackRow, kPackCount> packs;
    };

    static engine::GameObject& Create(engine::Transform& canvas, GameServices& services);

    ShopPopup(GameServices& services, const Widgets& widgets)
        : UiPopup(services, POP_UP::shop), widgets_(widgets) {}

    void Awake() override;
    // First run: the rows are filled, once.
    void Start() override;
    // The player's gems, as they change.
    void Update() override;
    void Pressed(engine::Button& button) override;

private:
    void ShowPack(const PackRow& row, const ShopData& pack);
    void Buy(const ShopData& pack);

private:
    Widgets widgets_;
    std::array<const ShopData*, kPackCount> sold_{};  // by row; none for a pack not on sale
};

}  // namespace game
