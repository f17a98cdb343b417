#pragma once
// The desktop's test store behind the purchasing kit's interface. It lists the game's packs
// at their designer prices, asks the player in its window before every purchase, and answers
// from a worker thread of its own, as a phone's store answers from its servers: the worker
// writes the report and hands it to the frame loop (MainThread::Post). The report reaches the
// game a fixed time after the answer, so a recorded run replays frame for frame. No money
// moves and nothing leaves the machine.
//
// In a browser there are no other threads: the report is written on the frame loop and handed
// over the same way, at the same moment.

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"
#include "game/monetization/PurchasingSdk.h"
#include "game/monetization/standins/StandInChoice.h"
#include "game/monetization/standins/TestStoreOverlay.h"

namespace game {

class TestStore final : public PurchasingSdk,
                        public PurchasingSdk::StoreController,
                        public std::enable_shared_from_this<TestStore> {
public:
    // A product the test store sells.
    struct Listing {
        std::string id;
        std::string title;
        float priceDollars = 0.0f;
    };

    static constexpr float kInitSeconds = 0.5f;
    // From the player's answer to the store's report.
    static constexpr float kProcessingSeconds = 0.6f;
    // Whether the store's worker runs on a thread of its own here.
    static constexpr bool kHasWorkerThread =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        false;
#else
        true;
#endif

    // Runs work on the frame loop once some real seconds have passed.
    using After = std::function<void(float seconds, std::function<void()> work)>;

    TestStore(std::vector<Listing> listings, After after, engine::Ref<TestStoreOverlay> overlay);
    ~TestStore() override;
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    // The kit.
    void Initialize(Listener listener, ConfigurationBuilder builder) override;
    [[nodiscard]] std::string_view PlatformName() const override;
    // The controller.
    [[nodiscard]] std::vector<Product> all() const override;
    [[nodiscard]] const Product* WithID(std::string_view id) const override;
    void InitiatePurchase(const Product& product) override;

    // Purchases the game left open (it did not know the product), oldest first.
    [[nodiscard]] const std::vector<Product>& pending() const {
        return pending_;
    }

    // The price as the store writes it ("US$1.99").
    [[nodiscard]] static std::string PriceText(float dollars);

private:
    // What the worker writes: a purchase, or why there is none.
    struct Report {
        Product product;
        bool purchased = false;
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
        bool closesPurchase = false;  // the answer to the purchase the window asked about
    };

    [[nodiscard]] static Report Write(Product product, StandInChoice::StoreAnswer answer,
                                      std::string transaction);
    void Answered(const Product& product, StandInChoice::StoreAnswer answer);
    void DeliverReports();
    void Deliver(const Report& report);
    void JoinWorker();

private:
    std::vector<Listing> listings_;
    After after_;
    engine::Ref<TestStoreOverlay> overlay_;
    Listener listener_;
    std::vector<Product> products_;
    std::vector<Product> pending_;
    // Reports handed over by the worker and not yet delivered (frame loop only).
    std::vector<Report> inbox_;
    std::thread worker_;
    int transactions_ = 0;
    bool purchasing_ = false;
};

}  // namespace game
