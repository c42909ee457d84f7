/*
 * Runs the chest screen from its arrival to the payout. Init makes or reuses the one live screen
 * and Show gives it the chest's look; after that the two buttons drive it. The open tap plays the
 * opening, drops prizes that are not to be paid, spawns the cards and flies them out, and the
 * claim tap pays, starts the prize flights and removes the screen. Prizes and cards are matched by
 * index, so prizes must be dropped before the cards are spawned.
 */
#include "game/progression/chests/chest_ui.h"

#include <algorithm>
#include <functional>

#include "core/ext_task.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/signals/chest_signals.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/chests/chest_prize_flight.h"
#include "game/progression/chests/chest_reward_spell_card.h"

namespace hexring {
namespace {

const engine::ComponentType<ChestUI> componentType("ChestUI");

using Click = engine::Delegate<void()>;

void setShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject().setActive(shown);
}

// Init reaches the new screen through _instance, not through this result, so awake must have run
// by the time this returns.
ChestUI* createScreen() {
    auto* source = engine::Engine::current().resources().load<engine::Template>(ConstValues::ChestCanvasPath);
    if (!source) {
        engine::Log::error(std::string("No chest screen template at ") + ConstValues::ChestCanvasPath);
        return nullptr;
    }
    engine::GameObject& object = engine::ObjectDocument::instantiate(source->document());
    auto* screen = object.getComponentInChildren<ChestUI>(true);
    if (!screen) {
        engine::Log::error(std::string(ConstValues::ChestCanvasPath) + " has no chest screen");
        // Without the component nothing would ever remove the new object, so it goes before null
        // is returned.
        engine::Engine::current().destroy(object);
    }
    return screen;
}

}  // namespace

void ChestUI::awake() {
    _instance = *this;
    if (engine::Button* b = btnTapToOpen.get()) b->onClick().addListener(Click::bind<&ChestUI::OnTapToOpenClick>(*this));
    if (engine::Button* b = btnTapToClaim.get()) b->onClick().addListener(Click::bind<&ChestUI::OnClaimClick>(*this));
    // Claiming stays hidden until Opening has brought the cards out.
    setShown(btnTapToClaim, false);
    setShown(btnTapToOpen, true);
}

void ChestUI::onDestroy() {
    // Claiming clears the reference early, so another screen may already be registered when this
    // one is destroyed; that one must stay.
    if (_instance.get() == this) _instance.reset();
}

void ChestUI::Init(std::vector<ChestRewardResult> results, ChestType chestType, const std::string& chestId) {
    if (!_instance) {
        if (!createScreen()) return;
        // Raised for a newly created screen, not for a reused one, and before the results are
        // moved into Show.
        if (!ChestSignals::OnChestAnimationSpawned.empty()) ChestSignals::OnChestAnimationSpawned.raise(results);
    }
    if (ChestUI* screen = _instance.get()) screen->Show(std::move(results), chestType, chestId);
}

void ChestUI::Show(std::vector<ChestRewardResult> results, ChestType chestType, const std::string& chestId) {
    _rewardsResults = std::move(results);
    const ChestSkeletonPair* pair = nullptr;
    for (const ChestSkeletonPair& candidate : chestPairs) {
        if (candidate.chestType == chestType) {
            pair = &candidate;
            break;
        }
    }
    if (!pair) {
        // It still opens and pays, in the first chest's looks.
        engine::Log::error("The chest screen has no view of chest type " + std::string(ToString(chestType)) +
                           (chestPairs.empty() ? "" : "; it shows the first"));
        if (!chestPairs.empty()) pair = &chestPairs.front();
    }
    // Stored before the early return, so a claim can still find the chest in the queue when there
    // is no view to show.
    _chestId = chestId;
    if (!pair) return;
    _chestSkeleton = pair->chestSkeleton;
    _chestSpawn = pair->chestSpawn;
    _chestIdle = pair->chestIdle;
    _chestOpening = pair->chestOpening;
    _chestOpenIdle = pair->chestOpenIdle;
    if (engine::SkeletonView* view = _chestSkeleton.get()) {
        view->gameObject().setActive(true);
        view->setAnimation(0, _chestSpawn, false);
        // The looping idle is queued behind the one-shot spawn on the same track.
        view->addAnimation(0, _chestIdle, true);
    }
}

bool ChestUI::CheckIfShouldIncludeCardReward(UpgradeCardType type) {
    for (const SpellInventorySlotInfo& slot : SpellSignals::InventorySlots()) {
        if (slot.upgradeCardType == type) return !slot.isLocked;
    }
    return false;
}

void ChestUI::OnTapToOpenClick() { kelvaro::ExtTask::NoWait(Opening()); }

engine::Task<> ChestUI::Opening() {
    if (!ChestSignals::OnChestAnimationStarted.empty()) ChestSignals::OnChestAnimationStarted.raise();
    // Stays 0 without a view, so the cards then come out with no wait for an animation.
    float opening = 0.0f;
    if (engine::SkeletonView* view = _chestSkeleton.get()) {
        view->setAnimation(0, _chestOpening, false);
        view->addAnimation(0, _chestOpenIdle, true);
        opening = view->duration(_chestOpening);
    }
    setShown(btnTapToOpen, false);
    // The cards appear halfway through the opening: after 1 s when the animation lasts 2 s.
    co_await kelvaro::ExtTask::WaitSeconds(opening * 0.5f);
    DropUnpaidCards();
    SpawnCards();
    co_await kelvaro::ExtTask::WaitFrames(1);
    // The layout has placed the cards; they keep those places while they fly there.
    if (TriangleLayout* layout = rewardParent.get()) layout->setEnabled(false);
    FlyCardsOut();
    // The size is made signed before 1 is taken off, as an unsigned 0 would wrap round. No prizes
    // give -0.15 and one gives 0, both without a wait; four give 0.45 s.
    const float wait = static_cast<float>(static_cast<int>(_rewardsResults.size()) - 1) * ClaimButtonStep;
    if (wait > 0.0f) co_await kelvaro::ExtTask::WaitSeconds(wait);
    setShown(btnTapToClaim, true);
}

// Removes spell cards whose slot is locked or absent; prizes of other classes fail the cast and
// stay.
void ChestUI::DropUnpaidCards() {
    std::erase_if(_rewardsResults, [](const ChestRewardResult& prize) {
        const auto* card = dynamic_cast<const ChestRewardSpellCard*>(prize.reward.get());
        return card && !CheckIfShouldIncludeCardReward(card->upgradeCardType);
    });
}

void ChestUI::SpawnCards() {
    engine::GameObject* prefab = chestRewardUIPrefab.get();
    TriangleLayout* layout = rewardParent.get();
    if (!prefab || !layout) {
        engine::Log::error("The chest screen has no prize card template or no place for the cards; none is shown");
        return;
    }
    for (const ChestRewardResult& prize : _rewardsResults) {
        engine::GameObject& copy = engine::Engine::current().pool().spawn(*prefab, engine::Vector3::zero(),
                                                                          engine::Quaternion::identity(), &layout->gameObject());
        // Invisible while the layout places it; FlyCardsOut grows it to full size.
        copy.transform().setLocalScale(engine::Vector3::zero());
        auto* card = copy.getComponent<ChestRewardUI>();
        if (card && prize.reward) card->Init(*prize.reward, prize.count);
        // An empty reference is kept for a copy without the card component, so later cards still
        // line up with their prizes.
        _chestRewardResultUI.emplace_back(card ? engine::Ref<ChestRewardUI>(*card) : engine::Ref<ChestRewardUI>());
    }
}

void ChestUI::FlyCardsOut() {
    engine::GameObject* chest = _chestSkeleton ? &_chestSkeleton->gameObject() : nullptr;
    const engine::Vector3 from = chest ? chest->transform().position() : engine::Vector3::zero();
    engine::Sequence sequence = engine::Tweens::sequence();
    for (const auto& ref : _chestRewardResultUI) {
        ChestRewardUI* card = ref.get();
        if (!card) continue;
        engine::GameObject& object = card->gameObject();
        // The layout's place is read before the card is put at the chest, since it is the target
        // of the flight.
        const engine::Vector3 place = object.transform().position();
        object.transform().setPosition(from);
        sequence.join(engine::Tweens::scale(object, 1.0f, CardSeconds));
        sequence.join(engine::Tweens::move(object, place, CardSeconds));
        if (chest) {
            sequence.join(engine::Tweens::punchScale(*chest, {ChestPunch, ChestPunch, ChestPunch}, ChestPunchSeconds, 10, 1.0f));
        }
        sequence.appendInterval(CardInterval);
    }
    sequence.setEase(engine::Ease::OutSine).setTarget(gameObject());
}

void ChestUI::OnClaimClick() {
    // One claim pays once, whatever presses the button again before the screen goes.
    if (_claimed) return;
    _claimed = true;
    if (engine::SkeletonView* view = _chestSkeleton.get()) engine::Tweens::scale(view->gameObject(), 0.0f, ChestShrinkSeconds);
    if (engine::Image* image = background.get()) image->setEnabled(false);
    setShown(btnTapToClaim, false);
    OsprelSignals::OsprelEvent.raise(UnlockEvent, {CustomParams(ChestIdParam, _chestId)});
    // Paying finishes before Claiming starts its wait, so the screen's removal cannot cut it
    // short.
    PayAndFly();
    kelvaro::ExtTask::NoWait(Claiming());
}

// Paid, saved, and only then off the queue: a stop before this reopens the chest, a stop after
// finds it gone and paid.
void ChestUI::PayAndFly() {
    for (std::size_t i = 0; i < _rewardsResults.size(); ++i) {
        const ChestRewardResult& prize = _rewardsResults[i];
        if (ChestRewardBaseSo* reward = prize.reward.get()) reward->GiveReward(prize.count);
        // When no cards could be spawned the list is empty; each prize is still paid and just its
        // flight is left out.
        ChestRewardUI* card = i < _chestRewardResultUI.size() ? _chestRewardResultUI[i].get() : nullptr;
        if (card) ChestPrizeFlight::Start(prize, card->gameObject());
    }
    engine::Engine::current().preferences().save();
    const ChestSo* oldest = ChestManager::PeekChestReward();
    // The ids are compared so that a chest shown without being at the front of the queue does not
    // remove another one. When the same id is queued twice, one claim takes off one entry.
    if (oldest && oldest->chestId == _chestId) ChestManager::DequeueChestReward();
}

engine::Task<> ChestUI::Claiming() {
    // Leaves time for the coin and tome pops to play out before their cards go with the screen.
    co_await kelvaro::ExtTask::WaitSeconds(ClaimSettleSeconds);
    engine::GameObject& screen = gameObject().root();
    // Cleared before the finished signal, so a listener that calls Init for the next chest gets a
    // new screen instead of this dying one.
    _instance.reset();
    engine::Engine::current().destroy(screen);
    // Nothing of this object is used after the destroy call; the signal is static.
    if (!ChestSignals::OnChestAnimationFinished.empty()) ChestSignals::OnChestAnimationFinished.raise();
}

}  // namespace hexring
