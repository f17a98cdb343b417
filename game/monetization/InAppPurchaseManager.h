#pragma once
// Sells the gem packs through the platform's purchasing kit: it registers every gem-pack
// record as a consumable product, starts a purchase when a shop row asks for one, and adds the
// pack's gems to the player's save when the store reports the purchase.
//
// The gems are credited once for each of the store's transactions, however often the store
// reports it, and with the purchase sound, when they are credited. A purchase whose product
// is none of the gem packs is not confirmed: it stays pending with the store, which reports
// it again later, instead of being closed with nothing credited.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/foundation/Kinds.h"
#include "game/monetization/PurchasingSdk.h"

namespace game {

class GameCatalogue;
class PlayerProgress;
class SoundPlayer;

class InAppPurchaseManager final : public engine::Component {
public:
    using KIND_OF_IAP = Kinds::KIND_OF_IAP;

    // The packs are `game`'s; their gems go to `progress`, with `sound`'s purchase sound.
    InAppPurchaseManager(std::shared_ptr<PurchasingSdk> sdk, PlayerProgress& progress,
                         const GameCatalogue& game, SoundPlayer& sound);

    // First run: starts the store, on the next frame.
    void Start() override;

    void BuyProduct(KIND_OF_IAP id);
    void BuyProductWithId(std::string_view productId);
    [[nodiscard]] bool IsInitialized() const;
    // The store, once it has started (the shop shows its localized prices), or nullptr.
    [[nodiscard]] const PurchasingSdk::StoreController* storeController() const {
        return storeController_.get();
    }

    // The kit's reports, on the frame loop.
    void OnInitialized(std::shared_ptr<PurchasingSdk::StoreController> controller);
    void OnInitializeFailed(PurchasingSdk::InitializationFailureReason reason);
    PurchasingSdk::ProcessingResult ProcessPurchase(const PurchasingSdk::PurchaseEventArgs& args);
    void OnPurchaseFailed(const PurchasingSdk::Product& product,
                          PurchasingSdk::PurchaseFailureReason reason);

private:
    engine::Routine InitializePurchasing();
    [[nodiscard]] PurchasingSdk::Listener Listening();

private:
    std::shared_ptr<PurchasingSdk> sdk_;
    std::shared_ptr<PurchasingSdk::StoreController> storeController_;
    PlayerProgress& progress_;
    const GameCatalogue& game_;
    SoundPlayer& sound_;
    bool initializing_ = false;
    // The store's transactions whose gems have been credited in this run.
    std::set<std::string> credited_;
};

}  // namespace game
