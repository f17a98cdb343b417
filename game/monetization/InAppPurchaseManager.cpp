/*
 * Runs a gem purchase from the shop's request to the credited save. Start registers the
 * catalogue's packs with the kit, and the controller that OnInitialized stores is what opens the
 * way for purchases. Buying only asks the store; the gems are added later, in ProcessPurchase,
 * whose answer tells the store whether to close the transaction. The pack's store id ties these
 * steps together, since registration, buying and crediting all use it.
 */
#include "game/monetization/InAppPurchaseManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/audio/SoundPlayer.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"

namespace game {

namespace {

// Returns a pointer into the catalogue's own list, so the loop must go by reference; a copy would
// leave it dangling. If two packs share an id, the first one wins.
const ShopData* PackOfStoreId(const GameCatalogue& game, std::string_view id) {
    for (const ShopData& pack : game.LIST_IAP_CONFIG_FILE) {
        if (pack.strIdOfStore == id) return &pack;
    }
    return nullptr;
}

}  // namespace

InAppPurchaseManager::InAppPurchaseManager(std::shared_ptr<PurchasingSdk> sdk,
                                           PlayerProgress& progress, const GameCatalogue& game,
                                           SoundPlayer& sound)
    : sdk_(std::move(sdk)), progress_(progress), game_(game), sound_(sound) {}

void InAppPurchaseManager::Start() {
    if (!storeController_) StartRoutine(InitializePurchasing());
}

engine::Routine InAppPurchaseManager::InitializePurchasing() {
    // The frame after the run's first: the first screen is up and the save read by then.
    co_await engine::NextFrame{};
    // Checked after the wait, since a frame has passed since Start looked. Without a kit the
    // routine ends here, and every later purchase stops at the IsInitialized test.
    if (IsInitialized() || initializing_ || !sdk_) co_return;
    // Set before the kit is called, because a kit may report before Initialize returns, and either
    // report clears the flag.
    initializing_ = true;
    PurchasingSdk::ConfigurationBuilder builder;
    for (const ShopData& pack : game_.LIST_IAP_CONFIG_FILE) {
        // Both ids are the store's, so the id that comes back in a purchase report is the one
        // PackOfStoreId searches for.
        builder.products.push_back(
            {pack.strIdOfStore, pack.strIdOfStore, PurchasingSdk::ProductType::Consumable});
    }
    sdk_->Initialize(Listening(), std::move(builder));
}

bool InAppPurchaseManager::IsInitialized() const {
    return storeController_ != nullptr;
}

// ---- buying ---------------------------------------------------------------------------

void InAppPurchaseManager::BuyProduct(KIND_OF_IAP id) {
    const ShopData* pack = game_.GetGemPack(id);
    if (!pack) {
        engine::Log::Error("BuyProduct: FAIL. No gem pack is sold as ", EnumName(id));
        return;
    }
    BuyProductWithId(pack->strIdOfStore);
}

void InAppPurchaseManager::BuyProductWithId(std::string_view productId) {
    if (!IsInitialized()) {
        engine::Log::Error("BuyProductID FAIL. Not initialized.");
        return;
    }
    const PurchasingSdk::Product* product = storeController_->WithID(productId);
    if (!product || !product->availableToPurchase) {
        engine::Log::Error(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
        return;
    }
    engine::Log::Info("Purchasing product asychronously: '", product->definition.id, "'");
    // Returning from here means only that the purchase was asked for; ProcessPurchase or
    // OnPurchaseFailed hears how it ended.
    storeController_->InitiatePurchase(*product);
}

// ---- the store's reports --------------------------------------------------------------

void InAppPurchaseManager::OnInitialized(
    std::shared_ptr<PurchasingSdk::StoreController> controller) {
    engine::Log::Info("OnInitialized: PASS");
    initializing_ = false;
    storeController_ = std::move(controller);
}

void InAppPurchaseManager::OnInitializeFailed(PurchasingSdk::InitializationFailureReason reason) {
    initializing_ = false;
    engine::Log::Error("OnInitializeFailed InitializationFailureReason:", EnumName(reason));
}

PurchasingSdk::ProcessingResult InAppPurchaseManager::ProcessPurchase(
    const PurchasingSdk::PurchaseEventArgs& args) {
    const PurchasingSdk::Product& product = args.purchasedProduct;
    const std::string& id = product.definition.id;
    const std::string& transaction = product.transactionID;
    // A repeated report is answered Complete, so the store stops sending it, but adds nothing:
    // with 50 gems saved and a pack of 100, the first report makes 150 and a second of the same
    // transaction leaves 150. An empty transaction id cannot tell purchases apart, so it is
    // neither looked up nor remembered.
    if (!transaction.empty() && credited_.contains(transaction)) {
        engine::Log::Warning("ProcessPurchase: '", id, "' of the transaction ", transaction,
                             " was credited already");
        return PurchasingSdk::ProcessingResult::Complete;
    }
    const ShopData* pack = PackOfStoreId(game_, id);
    if (!pack) {
        // Bought, but not something this game sells (or not yet): the store keeps it, so that
        // a version that knows the product can still credit it.
        engine::Log::Error("ProcessPurchase: FAIL. Unrecognized product: '", id,
                           "'; it stays pending");
        return PurchasingSdk::ProcessingResult::Pending;
    }
    // Remembered only once the pack is known; marked any earlier, a pending purchase would be
    // taken for a credited one when the store reports it again.
    if (!transaction.empty()) credited_.insert(transaction);
    progress_.Record().iGem += pack->iValueToAdd;
    engine::Log::Info("ProcessPurchase: PASS. Product: '", id, "', +", pack->iValueToAdd, " gems");
    sound_.PlaySound(vocab::SoundPlayer::SOUND::ui_purchase);
    // Comes after the gems are added, so that whoever reacts to the change or to the board event
    // finds the new total in the record.
    progress_.ProgressChanged();
    EventHub::PostUpdatedBoard();
    return PurchasingSdk::ProcessingResult::Complete;
}

// Nothing is taken back here, because no gems are given before ProcessPurchase.
void InAppPurchaseManager::OnPurchaseFailed(const PurchasingSdk::Product& product,
                                            PurchasingSdk::PurchaseFailureReason reason) {
    engine::Log::Error("OnPurchaseFailed: FAIL. Product: '", product.definition.storeSpecificId,
                       "', PurchaseFailureReason: ", EnumName(reason));
}

PurchasingSdk::Listener InAppPurchaseManager::Listening() {
    // Each callback holds its own copy of this reference and tests it first, since the kit may
    // keep the listener longer than the manager lives.
    engine::Ref<InAppPurchaseManager> self(this);
    PurchasingSdk::Listener listener;
    listener.onInitialized = [self](auto controller) {
        if (self) self->OnInitialized(std::move(controller));
    };
    listener.onInitializeFailed = [self](auto reason) {
        if (self) self->OnInitializeFailed(reason);
    };
    // With no manager left to credit it, a purchase stays with the store.
    listener.processPurchase = [self](const PurchasingSdk::PurchaseEventArgs& args) {
        return self ? self->ProcessPurchase(args) : PurchasingSdk::ProcessingResult::Pending;
    };
    listener.onPurchaseFailed = [self](const auto& product, auto reason) {
        if (self) self->OnPurchaseFailed(product, reason);
    };
    return listener;
}

}  // namespace game
