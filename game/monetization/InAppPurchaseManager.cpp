#include "game/monetization/InAppPurchaseManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/catalogue/PersistentInstance.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"

namespace game {

engine::Ref<InAppPurchaseManager> InAppPurchaseManager::Instance;

namespace {

const ShopData* PackOfStoreId(const PlayerProgress& data, std::string_view id) {
    for (const ShopData& pack : data.LIST_IAP_CONFIG_FILE) {
        if (pack.strIdOfStore == id) return &pack;
    }
    return nullptr;
}

}  // namespace

InAppPurchaseManager::InAppPurchaseManager(std::shared_ptr<PurchasingSdk> sdk)
    : sdk_(std::move(sdk)) {}

void InAppPurchaseManager::Start() {
    if (!TakePersistentInstance(Instance, *this)) return;
    if (!storeController) StartRoutine(InitializePurchasing());
}

void InAppPurchaseManager::OnDisable() {
    if (Instance.Get() == this) Instance.Reset();
}

void InAppPurchaseManager::OnDestroy() {
    OnDisable();
}

engine::Routine InAppPurchaseManager::InitializePurchasing() {
    co_await engine::WaitUntil{[] { return static_cast<bool>(PlayerProgress::Instance); }};
    if (IsInitialized() || initializing_ || !sdk_) co_return;
    initializing_ = true;
    PurchasingSdk::ConfigurationBuilder builder;
    for (const ShopData& pack : PlayerProgress::Instance->LIST_IAP_CONFIG_FILE) {
        builder.products.push_back(
            {pack.strIdOfStore, pack.strIdOfStore, PurchasingSdk::ProductType::Consumable});
    }
    sdk_->Initialize(Listening(), std::move(builder));
}

bool InAppPurchaseManager::IsInitialized() const {
    return storeController && extensions_;
}

// ---- buying ---------------------------------------------------------------------------

void InAppPurchaseManager::BuyProduct(KIND_OF_IAP _id) {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    const ShopData* pack = data ? data->GetIAPConfigFile(_id) : nullptr;
    if (!pack) {
        engine::Log::Error("BuyProduct: FAIL. No gem pack is sold as ", EnumName(_id));
        return;
    }
    BuyProductWithId(pack->strIdOfStore);
}

void InAppPurchaseManager::BuyProductWithId(std::string_view productId) {
    if (!IsInitialized()) {
        engine::Log::Error("BuyProductID FAIL. Not initialized.");
        return;
    }
    const PurchasingSdk::Product* product = storeController->WithID(productId);
    if (!product || !product->availableToPurchase) {
        engine::Log::Error(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
        return;
    }
    engine::Log::Info("Purchasing product asychronously: '", product->definition.id, "'");
    storeController->InitiatePurchase(*product);
}

void InAppPurchaseManager::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Log::Error("RestorePurchases FAIL. Not initialized.");
        return;
    }
    if (!extensions_->CanRestoreTransactions()) {
        engine::Log::Error("RestorePurchases FAIL. Not supported on this platform. Current = ",
                           sdk_ ? sdk_->PlatformName() : std::string_view("unknown"));
        return;
    }
    engine::Log::Info("RestorePurchases started ...");
    extensions_->RestoreTransactions([](bool result) {
        engine::Log::Info("RestorePurchases continuing: ", result ? "true" : "false",
                          ". If no further messages, no purchases available to restore.");
    });
}

// ---- the store's reports --------------------------------------------------------------

void InAppPurchaseManager::OnInitialized(
    std::shared_ptr<PurchasingSdk::StoreController> controller,
    std::shared_ptr<PurchasingSdk::ExtensionProvider> extensions) {
    engine::Log::Info("OnInitialized: PASS");
    initializing_ = false;
    storeController = std::move(controller);
    extensions_ = std::move(extensions);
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
    if (!transaction.empty() && credited_.contains(transaction)) {
        engine::Log::Warning("ProcessPurchase: '", id, "' of the transaction ", transaction,
                             " was credited already");
        return PurchasingSdk::ProcessingResult::Complete;
    }
    PlayerProgress* data = PlayerProgress::Instance.Get();
    const ShopData* pack = data ? PackOfStoreId(*data, id) : nullptr;
    if (!pack) {
        // Bought, but not something this game sells (or not yet): the store keeps it, so that
        // a version that knows the product can still credit it.
        engine::Log::Error("ProcessPurchase: FAIL. Unrecognized product: '", id,
                           "'; it stays pending");
        return PurchasingSdk::ProcessingResult::Pending;
    }
    if (!transaction.empty()) credited_.insert(transaction);
    data->Record().iGem += pack->iValueToAdd;
    engine::Log::Info("ProcessPurchase: PASS. Product: '", id, "', +", pack->iValueToAdd, " gems");
    if (data->LINKS.playSound) data->LINKS.playSound(vocab::SoundPlayer::SOUND::ui_purchase);
    data->ProgressChanged();
    EventHub::PostUpdatedBoard();
    return PurchasingSdk::ProcessingResult::Complete;
}

void InAppPurchaseManager::OnPurchaseFailed(const PurchasingSdk::Product& product,
                                            PurchasingSdk::PurchaseFailureReason reason) {
    engine::Log::Error("OnPurchaseFailed: FAIL. Product: '", product.definition.storeSpecificId,
                       "', PurchaseFailureReason: ", EnumName(reason));
}

PurchasingSdk::Listener InAppPurchaseManager::Listening() {
    engine::Ref<InAppPurchaseManager> self(this);
    PurchasingSdk::Listener listener;
    listener.onInitialized = [self](auto controller, auto extensions) {
        if (self) self->OnInitialized(std::move(controller), std::move(extensions));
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
