#include "game/screens/popups/ShopPopup.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/EventHub.h"
#include "game/monetization/InAppPurchaseManager.h"
#include "game/progress/PlayerProgress.h"
#include "game/scenario/NumberText.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/ui/PlusText.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/screens/widgets/Board.h"
#include "game/screens/widgets/FreeGem.h"

namespace game {

namespace {

constexpr engine::Vec2 kCard{340, 290};

// The row of one pack: its card, and the bonus tag where the pack has a bonus.
ui::UiNode PackRow(int index, engine::Vec2 at, bool bonus) {
    using namespace ui;
    std::string number = std::to_string(index + 1);
    std::vector<UiNode> parts{
        Picture("card", "ui/board_inset", {}, kCard).Sliced(),
        Label("txtName", "", {0, 112}, {320, 46}, kBodySize),
        Picture("icon", "icons/gem_pack_" + number, {bonus ? -45.0f : 0.0f, 35}, {110, 110}),
        Label("txtValue", "", {0, -40}, {300, 46}, kBodySize + 4.0f).Ink(kGold),
        Press("buBuy", "ui/button_gold", {0, -100}, {250, 80})
            .Sliced()
            .With({Label("txtPrice", "", {0, 2}, {230, 60}, kBodySize).Ink(kInk, 0.0f)}),
    };
    if (bonus) {
        parts.push_back(Picture("tag", "ui/sale_tag", {85, 45}, {130, 58})
                            .Rotated(-12.0f)
                            .With({Label("txtSale", "", {0, 2}, {120, 50}, kSmallSize)}));
    }
    return Group("pack_" + number, at, kCard).With(std::move(parts));
}

}  // namespace

engine::GameObject& ShopPopup::Create(engine::Transform& canvas) {
    using namespace ui;
    std::vector<UiNode> nodes{
        Dim(),
        ui::Board("board", "ui/board_large", {1300, 900}),
        Ribbon("title", "ui/board_title", {0, 430}, "宝石商店"),
        Press("buBack", "ui/button_close", {590, 380}),
        // The player's gems stay in sight while the shop covers the screen's counter.
        Picture("gem", "ui/gem", {-540, 372}, {72, 72}),
        Label("txtGem", "", {-400, 372}, {200, 60}, kButtonSize)
            .Ink(kGold)
            .Align(engine::HorizontalAlign::Left),
    };
    for (int i = 0; i < static_cast<int>(std::size(kPacks)); ++i) {
        engine::Vec2 at{-370.0f + 370.0f * static_cast<float>(i % 3), i < 3 ? 200.0f : -110.0f};
        // The smallest pack carries no bonus.
        nodes.push_back(PackRow(i, at, i > 0));
    }
    nodes.push_back(FreeGem::Layout({0, -330}));
    nodes.push_back(Label("txtNotice", "这里的商店和视频都是测试服务: 不扣钱, 不连网络。",
                          {0, -415}, {1100, 40}, kSmallSize));
    engine::GameObject& root = UiBuilder::Build(&canvas, Group("shop").Hidden().With(nodes));
    UiBuilder::FindObject(root, "buThis")->AddComponent<FreeGem>();
    root.AddComponent<ShopPopup>();
    return root;
}

void ShopPopup::Awake() {
    buBack = BindButton("buBack");
    SetKeys(buBack.Get(), nullptr);
    txtGem = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtGem");
    LIST_IAP_GEM.clear();
    for (std::size_t i = 0; i < std::size(kPacks); ++i) {
        std::string row = "pack_" + std::to_string(i + 1) + "/";
        IAP_GEM gem;
        gem.txtName = ui::UiBuilder::Find<engine::Text>(gameObject(), row + "txtName");
        gem.txtValue = ui::UiBuilder::Find<engine::Text>(gameObject(), row + "txtValue");
        gem.txtPrice = ui::UiBuilder::Find<engine::Text>(gameObject(), row + "txtPrice");
        gem.txtSale = ui::UiBuilder::Find<engine::Text>(gameObject(), row + "txtSale");
        gem.buBuy = ui::UiBuilder::Find<engine::Button>(gameObject(), row + "buBuy");
        LIST_IAP_GEM.push_back(gem);
    }
}

void ShopPopup::Start() {
    Init_ListIapGem();
}

void ShopPopup::Update() {
    Board::ShowGems(txtGem.Get());
}

void ShopPopup::Init_ListIapGem() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    for (std::size_t i = 0; i < LIST_IAP_GEM.size(); ++i) {
        IAP_GEM& gem = LIST_IAP_GEM[i];
        gem.DATA = data ? data->GetIAPConfigFile(kPacks[i]) : nullptr;
        if (!gem.DATA) {
            engine::Log::Error("SHOP: no gem pack ", EnumName(kPacks[i]), "; its row stays empty");
            if (gem.buBuy) gem.buBuy->SetInteractable(false);
            continue;
        }
        gem.Init();
        if (gem.buBuy) {
            gem.buBuy->onClick.AddListener([self = engine::Ref<ShopPopup>(this), i] {
                if (self) self->LIST_IAP_GEM[i].Buy();
            });
        }
    }
}

void ShopPopup::SetButton(engine::Button& _bu) {
    if (&_bu != buBack.Get()) return;
    Sound(SOUND::ui_click_back);
    Hide();
}

void ShopPopup::IAP_GEM::Init() {
    if (txtName) txtName->SetText(DATA->strProductName);
    std::string price = NumberText::Shortest(DATA->fPriceDollar) + " $";
    // The store's own price, in the player's money, once the store knows the product; until
    // then (or for a product it does not list) the designer's dollars stay.
    if (InAppPurchaseManager* store = InAppPurchaseManager::Instance.Get();
        store && store->storeController) {
        const PurchasingSdk::Product* product =
            store->storeController->WithID(DATA->strIdOfStore);
        if (product && !product->localizedPriceString.empty())
            price = product->localizedPriceString;
    }
    if (txtPrice) txtPrice->SetText(price);
    if (txtValue) txtValue->SetText(ui::PlusText(DATA->iValueToAdd));
    if (txtSale) txtSale->SetText(ui::PlusText(DATA->iPercentSale, "%"));
}

void ShopPopup::IAP_GEM::Buy() {
    if (!DATA) return;
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (InAppPurchaseManager* store = InAppPurchaseManager::Instance.Get()) {
        // A press, not yet a purchase: the purchase sound comes with the gems.
        UiPanel::Sound(SOUND::ui_click_next);
        store->BuyProduct(DATA->eKindOfIap);
        return;
    }
    if (!data) return;
    UiPanel::Sound(SOUND::ui_purchase);
    data->Record().iGem += DATA->iValueToAdd;
    data->ProgressChanged();
    EventHub::PostUpdatedBoard();
}

}  // namespace game
