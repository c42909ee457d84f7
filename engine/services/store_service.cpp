/*
 * Plays a store locally: it matches the game's product definitions with the catalogue, takes one
 * purchase at a time and reports to a listener. initialize must come first, and purchases are
 * refused until becomeReady has set _ready. purchase only records what is due; poll, run in the
 * Input phase, later settles it through answer and then runs the queued reports. Receipts carry
 * unsettled and owned purchases over to the next start, where replayReceipts reports them again.
 */
#include "engine/services/store_service.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Failure = StoreListener::PurchaseFailure;

bool isConsumable(const StoreProduct& product) { return product.type == ProductType::Consumable; }

}  // namespace

StoreService::StoreService(Engine& engine) : _engine(engine) {
    _engine.addPhaseHandler(FramePhase::Input, [this] { poll(); });
}

StoreService::~StoreService() = default;

void StoreService::poll() {
    // The small tolerance lets a purchase fall due in this frame when rounding leaves the clock a
    // hair short of dueAt.
    if (_inFlight && _engine.clock().realtimeExact() + 1e-9 >= _inFlight->dueAt) {
        const InFlight purchase = *_inFlight;
        // Cleared before the answer, so that the listener can start another purchase from inside
        // its callback without being told that one is in progress.
        _inFlight.reset();
        World::guarded([&] { answer(purchase); });
    }
    _reports.runDue();
}

// The pointer leads into _products; callers that go on to call the listener take a copy first.
const StoreProduct* StoreService::product(std::string_view id) const {
    auto it = std::find_if(_products.begin(), _products.end(), [&](const StoreProduct& p) { return p.id == id; });
    return it == _products.end() ? nullptr : &*it;
}

void StoreService::initialize(std::shared_ptr<StoreListener> listener, std::vector<Definition> definitions) {
    if (_initializeAsked) {
        Log::warning("The store is initialised once per run: this request is ignored");
        return;
    }
    _initializeAsked = true;
    // The listener is held weakly, so the game must keep it alive; if it is gone when the report
    // runs, initialisation ends there without a word.
    _listener = listener;
    _reports.later([this, definitions = std::move(definitions)] {
        auto listener = _listener.lock();
        if (!listener) return;
        // Read when the report runs and not at the request, so the switch can still be changed in
        // between.
        if (_initFails) {
            listener->onInitializeFailed(StoreListener::InitFailure::PurchasingUnavailable, "The store is switched off");
            return;
        }
        becomeReady(definitions);
    });
}

void StoreService::becomeReady(const std::vector<Definition>& definitions) {
    _receipts.open(_engine.persistentDataPath());
    // The result is not needed: a failed load leaves the catalogue empty, every definition is
    // skipped below, and the listener hears NoProductsAvailable.
    _catalogue.load(_catalogueFile.value_or(_engine.resources().root() / StoreCatalogue::resourcePath));
    _products.clear();
    for (const Definition& definition : definitions) {
        if (product(definition.id)) {
            Log::warning("The store is given " + definition.id + " twice: the first stands");
            continue;
        }
        const StoreCatalogue::Entry* entry = _catalogue.find(definition.id);
        if (!entry) {
            Log::warning(definition.id + " is not in the store catalogue: not sold");
            continue;
        }
        StoreProduct product{definition.id, definition.type, entry->priceText, entry->price, entry->isoCode, false};
        product.owned = !isConsumable(product) && _receipts.isOwned(product.id);
        _products.push_back(std::move(product));
    }
    // The closure in initialize holds the listener throughout this call, so the lock succeeds
    // here.
    auto listener = _listener.lock();
    if (_products.empty()) {
        listener->onInitializeFailed(StoreListener::InitFailure::NoProductsAvailable, "No product is sold");
        return;
    }
    // Set before the listener is told, so that it can call purchase from onInitialized. Replays
    // follow, when the game already knows its products.
    _ready = true;
    listener->onInitialized();
    replayReceipts();
}

void StoreService::replayReceipts() {
    // Works on a copy, as complete removes pending entries while the loop below runs. Pending
    // repeats are kept and owned ids join once: pending "coins_1" twice and owned "no_ads" make
    // three reports.
    std::vector<std::string> replays = _receipts.pending();
    for (const std::string& id : _receipts.owned()) {
        const StoreProduct* owned = product(id);
        if (owned && isConsumable(*owned)) {
            Log::error("The store receipts own the consumable " + id + ": ignored");
            continue;
        }
        if (std::find(replays.begin(), replays.end(), id) == replays.end()) replays.push_back(id);
    }
    for (const std::string& id : replays) {
        const StoreProduct* sold = product(id);
        if (!sold) {
            Log::warning("The store receipts hold " + id + ", which is not sold: kept, not replayed");
            continue;
        }
        const StoreProduct copy = *sold;  // the listener may reach back into the list
        // True also for ids that are merely owned; removePending then finds no entry and changes
        // nothing.
        complete(copy, true);
    }
}

// Returns at once; refusals arrive through the listener later. The checks run in order, so an
// unknown product is reported as unavailable even while another purchase is in flight.
void StoreService::purchase(std::string_view id) {
    StoreProduct asked;
    asked.id = std::string(id);
    if (!_ready) return fail(asked, Failure::PurchasingUnavailable, "The store is not ready");
    const StoreProduct* sold = product(id);
    if (!sold) return fail(asked, Failure::ProductUnavailable, "The product is not sold");
    if (_inFlight) return fail(*sold, Failure::ExistingPurchasePending, "Another purchase is in progress");
    _inFlight = InFlight{asked.id, _engine.clock().realtimeExact() + purchaseSeconds};
}

void StoreService::answer(const InFlight& purchase) {
    const StoreProduct* sold = product(purchase.id);
    if (!sold) return;
    const StoreProduct copy = *sold;
    // The answer is the one set when the purchase falls due, so a change made while it was in
    // flight counts.
    switch (_answer) {
        case PurchaseAnswer::Success:
            // On disk before the game hears of it, so a grant that never happens is replayed.
            if (isConsumable(copy)) _receipts.addPending(copy.id);
            complete(copy, isConsumable(copy));
            break;
        case PurchaseAnswer::Cancelled: fail(copy, Failure::UserCancelled, "The player cancelled the purchase"); break;
        case PurchaseAnswer::Failed: fail(copy, Failure::PaymentDeclined, "The payment was declined"); break;
        case PurchaseAnswer::Never:
            Log::info("The store took the purchase of " + copy.id + " and does not answer");
            // Any product type goes to pending here. At the next start the replay reports it, and
            // complete then makes a non-consumable owned.
            _receipts.addPending(copy.id);
            break;
    }
}

// Ownership is recorded before the listener is called. A pending entry goes only after the
// listener returns Complete; if it answers Pending, throws or no longer exists, the entry stays
// for the next start.
void StoreService::complete(const StoreProduct& product, bool wasPending) {
    StoreProduct reported = product;
    if (!isConsumable(product)) {
        _receipts.addOwned(product.id);
        reported.owned = true;
        // The argument may be a copy, so the list's own entry is marked too; restoreTransactions
        // reads the flag from there.
        auto it = std::find_if(_products.begin(), _products.end(), [&](const StoreProduct& p) { return p.id == product.id; });
        if (it != _products.end()) it->owned = true;
    }
    auto listener = _listener.lock();
    if (!listener) return;
    const StoreListener::Answer settled = listener->onPurchaseCompleted(reported);
    if (wasPending && settled == StoreListener::Answer::Complete) _receipts.removePending(product.id);
}

void StoreService::fail(const StoreProduct& product, StoreListener::PurchaseFailure reason, const std::string& message) {
    // Captures copies, since the caller's product and message may be gone when the report runs.
    _reports.later([this, product, reason, message] {
        if (auto listener = _listener.lock()) listener->onPurchaseFailed(product, reason, message);
    });
}

void StoreService::restoreTransactions(std::function<void(bool, const std::string&)> onDone) {
    _reports.later([this, onDone = std::move(onDone)] {
        if (!_ready) {
            if (onDone) onDone(false, "The store is not ready");
            return;
        }
        auto listener = _listener.lock();
        // Copied out first, so the loop does not depend on _products while the listener runs. Its
        // answers are ignored here because nothing pending is being settled.
        std::vector<StoreProduct> owned;
        for (const StoreProduct& p : _products) {
            if (p.owned) owned.push_back(p);
        }
        if (listener) {
            for (const StoreProduct& p : owned) listener->onPurchaseCompleted(p);
        }
        // Comes after the restored products have been reported, and also when the listener is gone
        // or nothing is owned.
        if (onDone) onDone(true, "");
    });
}

}  // namespace engine
