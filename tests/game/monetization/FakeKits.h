/*
 * Each fake takes the calls the game makes on a kit's interface, counts or keeps what it was
 * given, and goes no further by itself. The test then acts as the kit: it sets plain flags such as
 * loaded and ready, and calls the callbacks that the fakes have stored. A stored callback is empty
 * until the game has handed one over, and calling an empty std::function throws, so the game's
 * call has to come before the test's answer. No field is locked or atomic, so a test that uses a
 * second thread must order its own accesses.
 */
#pragma once
// Kits a test drives by hand: networks whose readiness the test sets and whose reports it
// sends when it likes (from any thread), and a store that reports what the test tells it to.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/monetization/FirstAdNetwork.h"
#include "game/monetization/PurchasingSdk.h"
#include "game/monetization/SecondAdNetwork.h"

namespace game {

class FakeFirstAdNetwork final : public FirstAdNetwork {
public:
    class Ad final : public FullScreenAd, public RewardedVideo {
    public:
        // Forwards to the two-argument overload, so loads rises by one for a request whichever way
        // it came.
        void Load(const AdRequest& request) override { Load(request, {}); }
        void Load(const AdRequest& request, std::string_view) override {
            ++loads;
            lastRequest = request;
        }
        [[nodiscard]] bool IsLoaded() const override { return loaded; }
        void Show() override { ++shows; }
        void Subscribe(AdReports r) override { reports = std::move(r); }

        // Neither Load nor Show touches this flag: an ad counts as loaded from when the test says
        // so until the test takes it back.
        bool loaded = false;
        int loads = 0;
        int shows = 0;
        AdRequest lastRequest;
        AdReports reports;
    };

    // The completion callback is dropped, so code that waits for it before loading will not go on
    // with this fake.
    void Initialize(std::string_view, std::function<void()>) override { initialized = true; }
    [[nodiscard]] std::shared_ptr<Banner> CreateBanner(std::string_view) override {
        return std::make_shared<NoBanner>();
    }
    [[nodiscard]] std::shared_ptr<FullScreenAd> CreateInterstitial(std::string_view) override {
        // The vector shares ownership with the caller, so the test can still inspect an ad after
        // the game has let go of it.
        interstitials.push_back(std::make_shared<Ad>());
        return interstitials.back();
    }
    [[nodiscard]] RewardedVideo& SharedRewardedVideo() override { return video; }

    bool initialized = false;
    Ad video;
    std::vector<std::shared_ptr<Ad>> interstitials;

private:
    struct NoBanner final : Banner {
        void Load(const AdRequest&) override {}
        void Hide() override {}
    };
};

class FakeSecondAdNetwork final : public SecondAdNetwork {
public:
    void Initialize(std::string_view) override { initialized = true; }
    [[nodiscard]] bool IsReady() const override { return ready; }
    void Show(std::string_view shownPlacement, std::function<void(ShowResult)> onResult) override {
        placement = shownPlacement;
        ++shows;
        // Only the latest callback is kept: a second Show replaces one that has not been answered.
        answer = std::move(onResult);
    }

    bool initialized = false;
    bool ready = false;
    int shows = 0;
    std::string placement;
    std::function<void(ShowResult)> answer;
};

// Must be owned by a std::shared_ptr, because ReportInitialized hands itself over through
// shared_from_this, which throws otherwise.
class FakeStore final : public PurchasingSdk,
                        public PurchasingSdk::StoreController,
                        public std::enable_shared_from_this<FakeStore> {
public:
    void Initialize(Listener l, ConfigurationBuilder builder) override {
        listener = std::move(l);
        // Replaced on a second call, whereas products below would grow by another set.
        registered = builder.products;
        for (const ProductDefinition& definition : builder.products)
            products.push_back({definition, true, "¥" + definition.id, {}});
    }
    [[nodiscard]] std::string_view PlatformName() const override { return "Linux"; }
    [[nodiscard]] std::vector<Product> all() const override { return products; }
    [[nodiscard]] const Product* WithID(std::string_view id) const override {
        for (const Product& p : products) {
            // The pointer leads into the products vector, so it stays valid only until that vector
            // changes.
            if (p.definition.id == id) return &p;
        }
        return nullptr;
    }
    void InitiatePurchase(const Product& product) override { started.push_back(product); }

    // The store's reports, as the kit sends them on the frame loop.
    void ReportInitialized() { listener.onInitialized(shared_from_this()); }
    // Builds the product from the id alone without looking it up in products, so a test can report
    // one that was never registered. The listener's answer goes back to the test, which sees
    // whether the purchase was completed or left pending.
    ProcessingResult ReportPurchase(std::string id, std::string transaction) {
        Product product;
        product.definition = {id, id, ProductType::Consumable};
        product.transactionID = std::move(transaction);
        return listener.processPurchase({product});
    }

    Listener listener;
    std::vector<ProductDefinition> registered;
    std::vector<Product> products;
    std::vector<Product> started;
};

}  // namespace game
