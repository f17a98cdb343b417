// The gem shop and the in-app store: the shop's rows, a purchase through the test store for
// each of its answers with the save read back, the store's report crossing from its worker
// to the frame loop, and the store's own rules on a kit the test drives.

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/NumberText.h"
#include "game/screens/ScreenScenes.h"
#include "game/screens/levelselection/CheckInOffer.h"
#include "game/screens/popups/ShopPopup.h"
#include "tests/game/monetization/OffersFixture.h"
#include "tests/support/WidgetFinder.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;
using SOUND = vocab::SoundPlayer::SOUND;
using KIND_OF_IAP = Kinds::KIND_OF_IAP;
using StoreAnswer = StandInChoice::StoreAnswer;
using ProcessingResult = PurchasingSdk::ProcessingResult;

std::string TextIn(engine::GameObject& root, std::string_view path) {
    engine::Text* text = testing_support::WidgetFinder::Find<engine::Text>(root, path);
    return text ? text->text() : "<none>";
}

TEST(ShopPopup, EachRowShowsItsPackWithTheStoresPriceOnceTheStoreKnowsIt) {
    for (bool storeReady : {false, true}) {
        SCOPED_TRACE(storeReady ? "store ready" : "store starting");
        OffersFixture game;
        game.Start();
        // Without this wait the store has not finished starting, and the rows have to fall back on
        // the catalogue's price.
        if (storeReady) game.world.StepSeconds(TestStore::kInitSeconds + 0.1);
        game.ui().Show(POP_UP::shop);
        game.world.Step();
        engine::GameObject& shop = *game.ui().PopupObject(POP_UP::shop);
        // Row names count from 1 and kPacks from 0, so i = 0 is checked against the row pack_1.
        for (int i = 0; i < 6; ++i) {
            const ShopData& pack = *game.gameCatalogue().GetGemPack(ShopPopup::kPacks[i]);
            std::string row = "pack_" + std::to_string(i + 1) + "/";
            EXPECT_EQ(TextIn(shop, row + "txtName"), pack.strProductName);
            EXPECT_EQ(TextIn(shop, row + "txtValue"), "+" + std::to_string(pack.iValueToAdd));
            // A started store supplies its own price text. Before that the row shows the plain
            // number followed by " $".
            EXPECT_EQ(TextIn(shop, row + "txtPrice"),
                      storeReady ? TestStore::PriceText(pack.fPriceDollar)
                                 : NumberText::Shortest(pack.fPriceDollar) + " $");
            EXPECT_EQ(TextIn(shop, row + "txtSale"),
                      i == 0 ? "<none>" : "+" + std::to_string(pack.iPercentSale) + "%");
        }
        // Written out as literals, so that a mistake in the formatting functions used above cannot
        // hide by appearing on both sides.
        EXPECT_EQ(TextIn(shop, "pack_1/txtPrice"), storeReady ? "US$0.99" : "0.99 $");
    }
}

TEST(ShopPopup, APackTheStoreCreditsShowsOnTheCounterInTheFrameItArrives) {
    OffersFixture game({.ads = {}, .store = StoreAnswer::approve});
    ScreenScenes::Register(game.services());
    game.Start();
    game.GoTo(SCENE::LevelSelection);
    // A new player's map offers the day's check-in first; he puts it aside.
    game.world.StepSeconds(CheckInOffer::kDelay + 0.5);
    game.ui().Hide(POP_UP::check_in);
    engine::GameObject* counter = engine::GameObject::Find("buGem");
    ASSERT_TRUE(counter);
    ASSERT_TRUE(game.Press("buGem"));
    ASSERT_TRUE(game.ui().IsShowing(POP_UP::shop));
    const ShopData& pack = *game.gameCatalogue().GetGemPack(KIND_OF_IAP::pack_3);
    const int gems = game.player().iGem;
    // Forgets the sounds of opening the shop, so the next check hears only the press on the buy
    // button.
    game.ClearSounds();

    ASSERT_TRUE(game.Press("pack_3/buBuy"));
    EXPECT_EQ(game.Sounds(), std::vector<SOUND>{SOUND::ui_click_next}) << "no purchase yet";
    // The test store first answers its own question and then spends time processing, so the credit
    // can be expected after the sum of both.
    const double answered = TestStoreOverlay::kAutoAnswerSeconds + TestStore::kProcessingSeconds;
    for (int frame = 0; frame < static_cast<int>((answered + 0.5) * 60.0); ++frame) {
        game.world.Step();
        // Stops in the very frame the gems change. The counter is then read without another step,
        // so an update that came one frame late would fail the test.
        if (game.player().iGem != gems) break;
    }
    ASSERT_EQ(game.player().iGem, gems + pack.iValueToAdd);
    EXPECT_EQ(TextIn(*counter, "txtValue"), std::to_string(gems + pack.iValueToAdd));
    // The purchase sound must be the last one heard, and the gems must already be on disk in this
    // same frame.
    EXPECT_EQ(game.Sounds().back(), SOUND::ui_purchase);
    EXPECT_EQ(game.SavedGems(), gems + pack.iValueToAdd);
}

TEST(ShopPopup, APurchaseThroughTheTestStoreIsSavedOnlyWhenApproved) {
    // An answer comes either from the chosen setting, with press null, or from a button press when
    // the setting leaves the question to the player.
    struct Case {
        StoreAnswer chosen;  // answered by itself...
        const char* press;   // ...or by the player
        bool credited;
        const char* log;
    };
    // Approve, decline and fail are each reached both ways, and only approval credits the pack. A
    // decline is reported as UserCancelled and a failure as PaymentDeclined.
    const Case cases[] = {
        {StoreAnswer::approve, nullptr, true,
         "ProcessPurchase: PASS. Product: 'org.lastline.gems.pack_2'"},
        {StoreAnswer::player, "buApprove", true,
         "TEST STORE: org.lastline.gems.pack_2 (test-1) complete"},
        {StoreAnswer::decline, nullptr, false,
         "OnPurchaseFailed: FAIL. Product: 'org.lastline.gems.pack_2', PurchaseFailureReason: "
         "UserCancelled"},
        {StoreAnswer::player, "buDecline", false, "PurchaseFailureReason: UserCancelled"},
        {StoreAnswer::fail, nullptr, false, "PurchaseFailureReason: PaymentDeclined"},
        {StoreAnswer::player, "buFail", false, "PurchaseFailureReason: PaymentDeclined"},
    };
    // Each case builds a new game, so neither gems nor log lines carry over from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press ? c.press : std::string(EnumName(c.chosen)));
        OffersFixture game({.ads = {}, .store = c.chosen});
        // Besides the videos, this waits for the store to start, since a purchase made earlier
        // would be refused.
        game.StartAndWaitForVideos();
        const int gems = game.player().iGem;
        const int pack = game.gameCatalogue().GetGemPack(KIND_OF_IAP::pack_2)->iValueToAdd;
        game.ui().Show(POP_UP::shop);
        game.world.Step();
        game.ClearSounds();
        ASSERT_TRUE(game.Press("pack_2/buBuy"));
        TestStoreOverlay& question = *game.standIns().store;
        ASSERT_TRUE(question.open());
        EXPECT_EQ(game.Sounds(), std::vector<SOUND>{SOUND::ui_click_next}) << "no purchase yet";
        if (c.press) {
            ASSERT_TRUE(game.Press(c.press));
        } else {
            // Exactly the time of the automatic answer, with nothing added, so the next check
            // falls between the answer and the end of processing.
            game.world.StepSeconds(TestStoreOverlay::kAutoAnswerSeconds);
        }
        EXPECT_EQ(game.player().iGem, gems) << "the store has not answered yet";
        game.world.StepSeconds(TestStore::kProcessingSeconds + 0.1);
        EXPECT_FALSE(question.open());
        EXPECT_EQ(game.player().iGem, gems + (c.credited ? pack : 0));
        // Memory and file must agree in every case: a refused purchase leaves both at the old
        // number.
        EXPECT_EQ(game.SavedGems(), gems + (c.credited ? pack : 0));
        // Without a credit the last sound is still the click of a button, so a failed purchase
        // makes no purchase sound.
        EXPECT_EQ(game.Sounds().back(), c.credited ? SOUND::ui_purchase : SOUND::ui_click_next);
        EXPECT_TRUE(game.Logged(c.log));
        EXPECT_TRUE(game.ui().IsShowing(POP_UP::shop));
    }
}

TEST(ShopPopup, TheStoresWorkerAnswersButOnlyTheFrameLoopChangesTheGems) {
    OffersFixture game({.ads = {}, .store = StoreAnswer::approve});
    game.StartAndWaitForVideos();
    std::vector<std::thread::id> changedOn;
    // A small listener that notes the thread on which each board update reaches it. It lives on
    // the stack, so it must be unsubscribed before the test ends.
    struct Watch {
        std::vector<std::thread::id>* on;
        void Heard() { on->push_back(std::this_thread::get_id()); }
    } watch{&changedOn};
    // Subscribed after the start-up, so that only updates caused by the purchase are noted.
    EventHub::OnUpdatedBoard.Subscribe(&watch, &Watch::Heard);
    game.store().BuyProduct(KIND_OF_IAP::pack_1);
    game.world.StepSeconds(TestStoreOverlay::kAutoAnswerSeconds + TestStore::kProcessingSeconds +
                           0.1);
    // Comes before the assertions, because a failing ASSERT returns at once and would leave the
    // hub with a pointer to a dead object.
    EventHub::OnUpdatedBoard.Unsubscribe(&watch, &Watch::Heard);
    // One purchase must give one update. The next line reads element 0, so this has to stop the
    // test when the list is empty.
    ASSERT_EQ(changedOn.size(), 1u);
    EXPECT_EQ(changedOn[0], std::this_thread::get_id());
    EXPECT_EQ(game.SavedGems(), 200 + 100);
}

TEST(ShopPopup, ASecondPurchaseWhileTheStoreAsksIsRefused) {
    OffersFixture game;
    game.StartAndWaitForVideos();
    game.store().BuyProduct(KIND_OF_IAP::pack_1);
    // The first purchase is still waiting for its answer, so this one must fail with
    // ExistingPurchasePending and leave the open question alone.
    game.store().BuyProduct(KIND_OF_IAP::pack_2);
    game.world.Step(2);
    EXPECT_TRUE(
        game.Logged("Product: 'org.lastline.gems.pack_2', PurchaseFailureReason: "
                    "ExistingPurchasePending"));
    EXPECT_TRUE(game.standIns().store->open()) << "the first question still stands";
}

// The store's own rules, on a kit the test drives.
struct DrivenStore : ::testing::Test {
    // Declared before the game, which copies the pointer into its kits. The test keeps this one to
    // send reports and to see what was started.
    std::shared_ptr<FakeStore> kit = std::make_shared<FakeStore>();
    OffersFixture game{{}, {.adNetwork1 = {}, .adNetwork2 = {}, .store = kit, .host = {}}};

    // One frame after Start, the store manager has called the kit's Initialize, but the kit has
    // not reported back: each test chooses when, or whether, it does.
    void SetUp() override {
        game.Start();
        game.world.Step();
    }
    // The reference points into the catalogue's own entry, so it lasts only as long as that entry
    // does. The kind must have a pack, since the result is not checked for null.
    [[nodiscard]] const std::string& IdOf(KIND_OF_IAP kind) {
        return game.gameCatalogue().GetGemPack(kind)->strIdOfStore;
    }
};

TEST_F(DrivenStore, EveryPackIsRegisteredAndNothingIsBoughtBeforeTheStoreIsReady) {
    std::vector<std::string> ids;
    for (const PurchasingSdk::ProductDefinition& product : kit->registered) {
        EXPECT_EQ(product.type, PurchasingSdk::ProductType::Consumable);
        ids.push_back(product.id);
    }
    std::vector<std::string> packs;
    for (const ShopData& pack : game.gameCatalogue().LIST_IAP_CONFIG_FILE)
        packs.push_back(pack.strIdOfStore);
    // Compares whole lists, so packs must be registered in the catalogue's order, none missing and
    // none twice.
    EXPECT_EQ(ids, packs);

    // Asked before the store has reported itself ready, so it must only be logged.
    game.store().BuyProduct(KIND_OF_IAP::pack_1);
    EXPECT_TRUE(game.Logged("BuyProductID FAIL. Not initialized."));
    kit->ReportInitialized();
    EXPECT_TRUE(game.Logged("OnInitialized: PASS"));
    game.store().BuyProduct(KIND_OF_IAP::pack_1);
    // Exactly one start shows that the early request was dropped and not queued until the store
    // was ready.
    ASSERT_EQ(kit->started.size(), 1u);
    EXPECT_EQ(kit->started[0].definition.id, IdOf(KIND_OF_IAP::pack_1));
    EXPECT_TRUE(
        game.Logged("Purchasing product asychronously: '" + IdOf(KIND_OF_IAP::pack_1) + "'"));
}

TEST_F(DrivenStore, ATransactionIsCreditedOnceAndAnUnknownProductStaysPending) {
    kit->ReportInitialized();
    const int gems = game.player().iGem;
    const int pack = game.gameCatalogue().GetGemPack(KIND_OF_IAP::pack_4)->iValueToAdd;
    EXPECT_EQ(kit->ReportPurchase(IdOf(KIND_OF_IAP::pack_4), "t-1"), ProcessingResult::Complete);
    // The same transaction reported again is answered Complete, so that the store can stop sending
    // it, but it adds no gems: the total stays at gems + pack.
    EXPECT_EQ(kit->ReportPurchase(IdOf(KIND_OF_IAP::pack_4), "t-1"), ProcessingResult::Complete);
    EXPECT_EQ(game.player().iGem, gems + pack);
    // A new transaction for the same product is a separate purchase and pays again, which makes 2
    // * pack in all.
    EXPECT_EQ(kit->ReportPurchase(IdOf(KIND_OF_IAP::pack_4), "t-2"), ProcessingResult::Complete);
    game.world.Step();  // the frame's end saves
    EXPECT_EQ(game.SavedGems(), gems + 2 * pack);

    // Complete would tell the store that the purchase had been delivered. Pending keeps it open,
    // because no pack is known to credit for this id.
    EXPECT_EQ(kit->ReportPurchase("org.example.not_a_pack", "t-3"), ProcessingResult::Pending);
    EXPECT_TRUE(game.Logged("Unrecognized product: 'org.example.not_a_pack'; it stays pending"));
    EXPECT_EQ(game.player().iGem, gems + 2 * pack);
}

TEST_F(DrivenStore, TheFirstPackOfAStoreIdIsCreditedAndAKindWithoutAPackIsNotBought) {
    kit->ReportInitialized();
    std::vector<ShopData>& packs = game.gameCatalogue().LIST_IAP_CONFIG_FILE;
    // Two packs now share one store id, so a report of that id is ambiguous, and the pack that
    // stands first in the list must win.
    packs[1].strIdOfStore = packs[0].strIdOfStore;
    const int gems = game.player().iGem;
    kit->ReportPurchase(packs[0].strIdOfStore, "t-1");
    EXPECT_EQ(game.player().iGem, gems + packs[0].iValueToAdd);

    // Takes the pack out after the store was set up, so the kit still lists the product while the
    // catalogue no longer sells it. The purchase must stop at the catalogue, before the kit is
    // asked.
    std::erase_if(packs, [](const ShopData& p) { return p.eKindOfIap == KIND_OF_IAP::pack_6; });
    game.store().BuyProduct(KIND_OF_IAP::pack_6);
    EXPECT_TRUE(game.Logged("BuyProduct: FAIL. No gem pack is sold as pack_6"));
    EXPECT_TRUE(kit->started.empty());
}

TEST_F(DrivenStore, AStoreThatFailsToStartSaysWhy) {
    // The test calls the listener directly in the kit's place, and the reason must reach the log
    // by name.
    kit->listener.onInitializeFailed(PurchasingSdk::InitializationFailureReason::AppNotKnown);
    EXPECT_TRUE(game.Logged("OnInitializeFailed InitializationFailureReason:AppNotKnown"));
}

}  // namespace
}  // namespace game
