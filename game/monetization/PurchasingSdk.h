#pragma once
// What the in-app store needs of the platform's purchasing kit: consumable products registered
// by store id, the store's own product list with localized prices, purchases, and the reports
// that answer them. The phone's kit, or the desktop's test store, sits behind it.
//
// The kit calls its listener on the frame loop only: a kit whose store answers on a thread of
// its own hands each report over (MainThread::Post) before the listener hears it, because the
// listener changes and saves the player's data.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/EnumNames.h"

namespace game {

// clang-format off
#define LASTLINE_INITIALIZATION_FAILURE(X) \
    X(PurchasingUnavailable) X(NoProductsAvailable) X(AppNotKnown)
#define LASTLINE_PURCHASE_FAILURE(X) \
    X(PurchasingUnavailable) X(ExistingPurchasePending) X(ProductUnavailable) \
    X(SignatureInvalid) X(UserCancelled) X(PaymentDeclined) X(DuplicateTransaction) X(Unknown)
// clang-format on

class PurchasingSdk {
public:
    LASTLINE_DECLARE_ENUM(InitializationFailureReason, LASTLINE_INITIALIZATION_FAILURE);
    LASTLINE_DECLARE_ENUM(PurchaseFailureReason, LASTLINE_PURCHASE_FAILURE);
    enum class ProductType { Consumable };
    // What the listener answers for a purchase: Complete ends the store's transaction;
    // Pending keeps it open, and the store reports it again later.
    enum class ProcessingResult { Complete, Pending };

    struct ProductDefinition {
        std::string id;               // the game's product id
        std::string storeSpecificId;  // the id in the platform's store
        ProductType type = ProductType::Consumable;
    };

    struct Product {
        ProductDefinition definition;
        bool availableToPurchase = false;
        std::string localizedPriceString;  // empty when the store has no price for it
        std::string transactionID;         // the purchase being reported, if any
    };

    // The products to register, in order.
    struct ConfigurationBuilder {
        std::vector<ProductDefinition> products;
    };

    struct PurchaseEventArgs {
        Product purchasedProduct;
    };

    // What the store controller offers once the kit has initialised.
    class StoreController {
    public:
        virtual ~StoreController() = default;
        [[nodiscard]] virtual std::vector<Product> all() const = 0;
        // The product with that id, or nothing.
        [[nodiscard]] virtual const Product* WithID(std::string_view id) const = 0;
        virtual void InitiatePurchase(const Product& product) = 0;
    };

    struct Listener {
        std::function<void(std::shared_ptr<StoreController>)> onInitialized;
        std::function<void(InitializationFailureReason)> onInitializeFailed;
        std::function<ProcessingResult(const PurchaseEventArgs&)> processPurchase;
        std::function<void(const Product&, PurchaseFailureReason)> onPurchaseFailed;
    };

    virtual ~PurchasingSdk() = default;

    virtual void Initialize(Listener listener, ConfigurationBuilder builder) = 0;
    // The platform's name, as the store's messages give it.
    [[nodiscard]] virtual std::string_view PlatformName() const = 0;
};

LASTLINE_DESCRIBE_ENUM(PurchasingSdk::InitializationFailureReason, LASTLINE_INITIALIZATION_FAILURE);
LASTLINE_DESCRIBE_ENUM(PurchasingSdk::PurchaseFailureReason, LASTLINE_PURCHASE_FAILURE);

}  // namespace game
