/*
 * Simulates a purchasing kit from registration to report. A purchase goes from InitiatePurchase to
 * the window's question, and the answer is turned into a report, on a worker thread where there is
 * one. The report is posted to the frame loop's inbox and delivered after the processing time.
 * Only the frame loop touches the inbox, the products and the purchasing flag, so they need no
 * lock. Callbacks hold weak pointers, so the store must be owned by a shared_ptr, and work that
 * arrives after its end does nothing.
 */
#include "game/monetization/standins/TestStore.h"

#include <cstdio>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"

namespace game {

namespace {

using StoreAnswer = StandInChoice::StoreAnswer;

}  // namespace

TestStore::TestStore(std::vector<Listing> listings, After after,
                     engine::Ref<TestStoreOverlay> overlay)
    : listings_(std::move(listings)), after_(std::move(after)), overlay_(std::move(overlay)) {}

// A std::thread destroyed while still joinable ends the program, so the worker is waited for
// first.
TestStore::~TestStore() {
    JoinWorker();
}

// Rounds to two decimals: 5 becomes "US$5.00". Text longer than the buffer is cut off, not written
// past its end.
std::string TestStore::PriceText(float dollars) {
    char text[32];
    std::snprintf(text, sizeof text, "US$%.2f", static_cast<double>(dollars));
    return text;
}

// ---- the kit --------------------------------------------------------------------------

void TestStore::Initialize(Listener listener, ConfigurationBuilder builder) {
    listener_ = std::move(listener);
    // Registering again starts the list over, which invalidates pointers handed out by WithID.
    products_.clear();
    for (ProductDefinition& definition : builder.products) {
        Product product;
        for (const Listing& listing : listings_) {
            // A definition with no matching listing is still registered, but stays unavailable
            // with no price. If several listings share an id, the last one sets the price.
            if (listing.id != definition.id) continue;
            product.availableToPurchase = true;
            product.localizedPriceString = PriceText(listing.priceDollars);
        }
        // The definition is moved only after the loop above has finished comparing its id.
        product.definition = std::move(definition);
        products_.push_back(std::move(product));
    }
    engine::Log::Info("TEST STORE: ", products_.size(),
                      " products registered; this store takes no money");
    if (!after_) return;
    // The listener hears of the start later and from the clock, after Initialize has returned. It
    // receives the store itself as its controller.
    after_(kInitSeconds, [weak = weak_from_this()] {
        std::shared_ptr<TestStore> self = weak.lock();
        if (self && self->listener_.onInitialized) self->listener_.onInitialized(self);
    });
}

std::string_view TestStore::PlatformName() const {
#if defined(__EMSCRIPTEN__)
    return "Web";
#else
    return "Linux";
#endif
}

// ---- the controller -------------------------------------------------------------------

std::vector<PurchasingSdk::Product> TestStore::all() const {
    return products_;
}

// Returns a pointer into `products_`, or null for an unknown id; it holds only until the next
// Initialize.
const PurchasingSdk::Product* TestStore::WithID(std::string_view id) const {
    for (const Product& product : products_) {
        if (product.definition.id == id) return &product;
    }
    return nullptr;
}

void TestStore::InitiatePurchase(const Product& product) {
    // Refusals take the same road as answers, through the frame loop, but without the processing
    // time. The report copies the product because the caller's reference may be gone by then. It
    // leaves `closesPurchase` false, so refusing a second purchase does not close the window of
    // the first.
    auto refuse = [this, &product](PurchaseFailureReason reason) {
        Report report;
        report.product = product;
        report.reason = reason;
        engine::MainThread::Post([weak = weak_from_this(), report] {
            if (std::shared_ptr<TestStore> self = weak.lock()) self->Deliver(report);
        });
    };
    const Product* known = WithID(product.definition.id);
    if (!known || !known->availableToPurchase)
        return refuse(PurchaseFailureReason::ProductUnavailable);
    if (purchasing_) return refuse(PurchaseFailureReason::ExistingPurchasePending);
    TestStoreOverlay* overlay = overlay_.Get();
    // The id stands in as the title until the matching listing is found.
    std::string title = known->definition.id;
    for (const Listing& listing : listings_) {
        if (listing.id == known->definition.id) title = listing.title;
    }
    // Copies the product, since `known` points into a list that another Initialize would clear.
    auto answered = [weak = weak_from_this(), chosen = *known](StoreAnswer answer) {
        if (std::shared_ptr<TestStore> self = weak.lock()) self->Answered(chosen, answer);
    };
    if (!overlay || !overlay->Ask({title, known->localizedPriceString}, answered))
        return refuse(PurchaseFailureReason::PurchasingUnavailable);
    // Set only once the window has taken the question, so a refused purchase does not block the
    // next one. Deliver clears it.
    purchasing_ = true;
}

// ---- answering ------------------------------------------------------------------------

TestStore::Report TestStore::Write(Product product, StoreAnswer answer, std::string transaction) {
    // Static and working only on its own copies, so it can run on the worker without touching the
    // store.
    Report report;
    report.product = std::move(product);
    report.closesPurchase = true;
    switch (answer) {
        case StoreAnswer::approve:
            report.purchased = true;
            report.product.transactionID = std::move(transaction);
            break;
        case StoreAnswer::decline:
            report.reason = PurchaseFailureReason::UserCancelled;
            break;
        case StoreAnswer::fail:
            report.reason = PurchaseFailureReason::PaymentDeclined;
            break;
        // `player` means that the choice is left to the player and is no answer in itself; the
        // case keeps the switch complete.
        case StoreAnswer::player:
            report.reason = PurchaseFailureReason::Unknown;
            break;
    }
    return report;
}

void TestStore::Answered(const Product& product, StoreAnswer answer) {
    // Every answer uses up a number, but only an approval keeps it: approve, decline, approve
    // gives the purchases test-1 and test-3.
    std::string transaction = "test-" + std::to_string(++transactions_);
    // The report crosses to the frame loop into the inbox; the store delivers it when its
    // processing time is over.
    auto handOver = [weak = weak_from_this()](Report report) {
        engine::MainThread::Post([weak, report = std::move(report)] {
            if (std::shared_ptr<TestStore> self = weak.lock()) self->inbox_.push_back(report);
        });
    };
    bool onWorker = false;
    if constexpr (kHasWorkerThread) {
        // Assigning to a std::thread that is still joinable ends the program, so an earlier worker
        // is joined first.
        JoinWorker();
        try {
            worker_ = std::thread([handOver, product, answer, transaction] {
                handOver(Write(product, answer, transaction));
            });
            onWorker = true;
        } catch (const std::system_error& e) {
            engine::Log::Warning("TEST STORE: no worker thread (", e.what(),
                                 "); the report is written here");
        }
    }
    // Reached in builds without threads and when starting the thread failed; the report still goes
    // through Post, so the rest runs the same.
    if (!onWorker) handOver(Write(product, answer, transaction));
    if (!after_) return;
    after_(kProcessingSeconds, [weak = weak_from_this()] {
        std::shared_ptr<TestStore> self = weak.lock();
        if (!self) return;
        // The worker has long handed its report over; waiting for it here fixes the frame at
        // which the game hears it: the next one.
        self->JoinWorker();
        // Posted behind the worker's own Post, which the join above has seen completed, so the
        // report is in the inbox before DeliverReports looks there.
        engine::MainThread::Post([weak] {
            if (std::shared_ptr<TestStore> store = weak.lock()) store->DeliverReports();
        });
    });
}

void TestStore::DeliverReports() {
    // The inbox is emptied before any listener runs, so the loop walks a list that nothing called
    // from it can change.
    std::vector<Report> reports = std::move(inbox_);
    inbox_.clear();
    for (const Report& report : reports)
        Deliver(report);
}

void TestStore::Deliver(const Report& report) {
    // The flag and the window are released before the listener is called, so the game may start
    // another purchase from inside its callback.
    if (report.closesPurchase) {
        purchasing_ = false;
        if (TestStoreOverlay* overlay = overlay_.Get()) overlay->Close();
    }
    const std::string& id = report.product.definition.id;
    if (!report.purchased) {
        if (listener_.onPurchaseFailed) listener_.onPurchaseFailed(report.product, report.reason);
        return;
    }
    // Without a handler the purchase counts as pending, so it is kept in `pending_` and not taken
    // as complete.
    ProcessingResult result = listener_.processPurchase
                                  ? listener_.processPurchase({report.product})
                                  : ProcessingResult::Pending;
    if (result == ProcessingResult::Complete) {
        engine::Log::Info("TEST STORE: ", id, " (", report.product.transactionID,
                          ") complete; no money moved");
        return;
    }
    engine::Log::Warning("TEST STORE: ", id, " (", report.product.transactionID,
                         ") stays open until the game confirms it");
    pending_.push_back(report.product);
}

void TestStore::JoinWorker() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace game
