#pragma once
// The gem shop: one row for each gem pack sold through the platform's store, with its name,
// its gems, its price (the store's own price once the store knows it) and its bonus, the
// free-gem video, and the close button.
//
// Buying asks the store; the gems, and the purchase sound with them, arrive when the store
// reports the purchase. In a game without a store the pack's gems are added at once.

#include <vector>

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

    // One row of the shop.
    class IAP_GEM {
    public:
        // Fills the row from its pack (the shop wires its buy button to Buy).
        void Init();
        void Buy();

    public:
        const ShopData* DATA = nullptr;
        engine::Ref<engine::Text> txtName;
        engine::Ref<engine::Text> txtValue;
        engine::Ref<engine::Text> txtPrice;
        engine::Ref<engine::Text> txtSale;  // a row may have none
        engine::Ref<engine::Button> buBuy;
    };

    // The packs the shop shows, in order (the free-gem video has its own button).
    static constexpr KIND_OF_IAP kPacks[] = {KIND_OF_IAP::pack_1, KIND_OF_IAP::pack_2,
                                             KIND_OF_IAP::pack_3, KIND_OF_IAP::pack_4,
                                             KIND_OF_IAP::pack_5, KIND_OF_IAP::pack_6};

    static engine::GameObject& Create(engine::Transform& canvas);

    ShopPopup() : UiPopup(POP_UP::shop) {}

    void Awake() override;
    // First run: the rows are filled, once.
    void Start() override;
    // The player's gems, as they change.
    void Update() override;
    void SetButton(engine::Button& _bu) override;

    void Init_ListIapGem();

public:
    engine::Ref<engine::Button> buBack;
    std::vector<IAP_GEM> LIST_IAP_GEM;
    engine::Ref<engine::Text> txtGem;
};

}  // namespace game
