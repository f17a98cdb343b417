/*
 * Lays out the gem shop, fills a row for each pack and passes purchases to the store service.
 * Create builds six empty rows; Start then looks up each pack, remembers it in sold_ under the
 * row's index and connects its buy button. Those buttons call Buy through their own listeners, so
 * Pressed deals only with closing. Nothing here adds gems: the counter simply follows the player's
 * progress on every Update.
 */
#include "game/screens/popups/ShopPopup.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/NumberText.h"
#include "game/monetization/InAppPurchaseManager.h"
#include "game/screens/ui/PlusText.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/screens/widgets/Board.h"
#include "game/screens/widgets/FreeGem.h"
#include "game/services/GameServices.h"

namespace game {

namespace {

// Sets both the card picture and the group around it. The grid in Create steps by 370 across and
// 310 down, leaving gaps of 30 and 20 between cards, so a larger card needs wider steps.
constexpr engine::Vec2 kCard{340, 290};

// The row of one pack: its card, and the bonus tag where the pack has a bonus.
ui::UiNode PackNode(std::size_t index, engine::Vec2 at, bool bonus, ShopPopup::PackRow& out) {
    using namespace ui;
    // Names and icons count from one: index 0 gives "pack_1" and "icons/gem_pack_1".
    std::string number = std::to_string(index + 1);
    std::vector<UiNode> parts{
        Picture("card", "ui/board_inset", {}, kCard).Sliced(),
        Label("txtName", "", {0, 112}, {320, 46}, kBodySize).Keep(out.name),
        Picture("icon", "icons/gem_pack_" + number, {bonus ? -45.0f : 0.0f, 35}, {110, 110}),
        Label("txtValue", "", {0, -40}, {300, 46}, kBodySize + 4.0f).Ink(kGold).Keep(out.value),
        Press("buBuy", "ui/button_gold", {0, -100}, {250, 80})
            .Sliced()
            .With({Label("txtPrice", "", {0, 2}, {230, 60}, kBodySize)
                       .Ink(kInk, 0.0f)
                       .Keep(out.price)})
            .Keep(out.buy),
    };
    // Without a bonus the tag is never built and out.sale stays empty, which ShowPack checks for.
    if (bonus) {
        parts.push_back(
            Picture("tag", "ui/sale_tag", {85, 45}, {130, 58})
                .Rotated(-12.0f)
                .With({Label("txtSale", "", {0, 2}, {120, 50}, kSmallSize).Keep(out.sale)}));
    }
    return Group("pack_" + number, at, kCard).With(std::move(parts));
}

}  // namespace

engine::GameObject& ShopPopup::Create(engine::Transform& canvas, GameServices& services) {
    using namespace ui;
    Widgets w;
    std::vector<UiNode> nodes{
        Dim(),
        ui::Board("board", "ui/board_large", {1300, 900}),
        Ribbon("title", "ui/board_title", {0, 430}, "宝石商店"),
        Press("buBack", "ui/button_close", {590, 380}).Keep(w.back),
        // The player's gems stay in sight while the shop covers the screen's counter.
        Picture("gem", "ui/gem", {-540, 372}, {72, 72}),
        Label("txtGem", "", {-400, 372}, {200, 60}, kButtonSize)
            .Ink(kGold)
            .Align(engine::HorizontalAlign::Left)
            .Keep(w.gems),
    };
    for (std::size_t i = 0; i < kPackCount; ++i) {
        // Three cards to a row. For i = 4 the column is 4 % 3 = 1, so x = -370 + 370 = 0, and y is
        // -110, the lower row.
        engine::Vec2 at{-370.0f + 370.0f * static_cast<float>(i % 3), i < 3 ? 200.0f : -110.0f};
        // The smallest pack carries no bonus.
        nodes.push_back(PackNode(i, at, i > 0, w.packs[i]));
    }
    FreeGem::Widgets gift;
    nodes.push_back(FreeGem::Layout({0, -330}, gift));
    nodes.push_back(Label("txtNotice", "这里的商店和视频都是测试服务: 不扣钱, 不连网络。",
                          {0, -415}, {1100, 40}, kSmallSize));
    engine::GameObject& root = UiBuilder::Build(&canvas, Group("shop").Hidden().With(nodes));
    // The gift's button can be reached only after Build has made it, so its component is added
    // here and not beside its layout.
    gift.button->gameObject().AddComponent<FreeGem>(services, gift);
    root.AddComponent<ShopPopup>(services, w);
    return root;
}

void ShopPopup::Awake() {
    Bind(*widgets_.back);
    SetKeys(widgets_.back.Get(), nullptr);
}

void ShopPopup::Start() {
    for (std::size_t i = 0; i < kPackCount; ++i) {
        const PackRow& row = widgets_.packs[i];
        const ShopData* pack = services().gameCatalogue().GetGemPack(kPacks[i]);
        // Stored even when null, so the row and its entry always agree.
        sold_[i] = pack;
        if (!pack) {
            engine::Log::Error("SHOP: no gem pack ", EnumName(kPacks[i]), "; its row stays empty");
            // The other rows are still filled; one missing pack does not stop the shop.
            row.buy->SetInteractable(false);
            continue;
        }
        ShowPack(row, *pack);
        // The index is captured by value because the loop is long over when a click comes. The
        // popup reference and the pack are both tested before use.
        row.buy->onClick.AddListener([self = engine::Ref<ShopPopup>(this), i] {
            if (self && self->sold_[i]) self->Buy(*self->sold_[i]);
        });
    }
}

void ShopPopup::Update() {
    Board::ShowGems(services().progress(), *widgets_.gems);
}

void ShopPopup::Pressed(engine::Button& button) {
    if (&button != widgets_.back.Get()) return;
    Sound(SOUND::ui_click_back);
    Hide();
}

void ShopPopup::ShowPack(const PackRow& row, const ShopData& pack) {
    row.name->SetText(pack.strProductName);
    std::string price = NumberText::Shortest(pack.fPriceDollar) + " $";
    // The store's own price, in the player's money, once the store knows the product; until
    // then (or for a product it does not list) the designer's dollars stay.
    if (const PurchasingSdk::StoreController* store = services().store().storeController()) {
        // The dollar text is replaced only if the store is there, lists the product and has a
        // price text that is not empty.
        const PurchasingSdk::Product* product = store->WithID(pack.strIdOfStore);
        if (product && !product->localizedPriceString.empty())
            price = product->localizedPriceString;
    }
    row.price->SetText(price);
    row.value->SetText(ui::PlusText(pack.iValueToAdd));
    if (row.sale) row.sale->SetText(ui::PlusText(pack.iPercentSale, "%"));
}

void ShopPopup::Buy(const ShopData& pack) {
    // A press, not yet a purchase: the purchase sound comes with the gems.
    Sound(SOUND::ui_click_next);
    // The store is asked by kind of purchase; its own product id serves only for the price lookup.
    services().store().BuyProduct(pack.eKindOfIap);
}

}  // namespace game
