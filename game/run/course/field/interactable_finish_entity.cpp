/*
 * Runs one block from its setup to its payout. FinishLayerAdjuster sets the reward fields and then
 * calls Init, which shows the matching pickup and fills the health. Shots lower the health through
 * InteractWithBullet until the model disappears and the pickup drops. The player's touch then goes
 * by health: above 0 it reports the high score and ends the run, otherwise Collect pays the reward
 * and switches the block off. Tomes and chests are also entered in the collected history, under
 * the row and lane given to the block.
 */
#include "game/run/course/field/interactable_finish_entity.h"

#include <cstdio>
#include <functional>

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/tween/tweens.h"
#include "game/foundation/fx/particle_manager.h"
#include "game/foundation/fx/sound_manager.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/tome_currency_manager.h"
#include "game/run/cameras/camera_manager.h"
#include "game/run/course/field/level_end_collected_history_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<InteractableFinishEntity> componentType("InteractableFinishEntity");

constexpr float punchSeconds = 0.2f;
// One leg of the flash: there and back takes 2 * 0.1 = 0.2 seconds, as long as the punch it runs
// beside.
constexpr float flashSeconds = 0.1f;
constexpr float landSeconds = 0.3f;
constexpr float flyDelay = 0.05f;

engine::Vector2 ScreenPoint(engine::Vector3 world) {
    const CameraManager* cameras = CameraManager::Instance();
    // Without a camera manager the effect starts from the canvas point (0, 0) and the payout still
    // goes ahead.
    return cameras ? cameras->WorldToCanvasPoint(world) : engine::Vector2{};
}

void PlayAt(const char* particle, engine::Vector3 at) {
    at.y = InteractableFinishEntity::EffectHeight;
    if (ParticleManager* particles = ParticleManager::Instance()) particles->PlayParticle(particle, at);
}

void PlayCoinSound() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SoundType::InteractCoin, 0, true);
}

}  // namespace

engine::GameObject* InteractableFinishEntity::objRoot() const {
    // The reward type's number is the index into rewardVisuals, so the list must follow the enum's
    // order. A negative value becomes a huge index and fails the bounds test too.
    const auto index = static_cast<std::size_t>(rewardType);
    return index < rewardVisuals.size() ? rewardVisuals[index].get() : nullptr;
}

void InteractableFinishEntity::Init(float startHealth, int prize) {
    // A pooled block may still show the pickup of its last reward, so every visual is hidden
    // before one is chosen.
    for (const auto& visual : rewardVisuals) {
        if (engine::GameObject* v = visual.get()) v->setActive(false);
    }
    engine::GameObject* pickup = objRoot();
    if (pickup) pickup->setActive(true);
    else engine::Log::error(gameObject().name() + " has no pickup for its reward " + std::to_string(static_cast<int>(rewardType)));
    health = startHealth;
    // This replaces the 0 from BuildRows and is set for tome and chest blocks as well, though
    // Collect pays it out for the DEFAULT type alone.
    rewardCoin = prize;
    if (engine::GameObject* body = model.get()) body->setActive(true);
    // An earlier break left the pickup on the ground, so a reused block has to lift it again.
    if (pickup) pickup->transform().setLocalPosition({0.0f, PickupHeight, 0.0f});
    AdjustVisuals();
}

void InteractableFinishEntity::AdjustVisuals() {
    engine::Text* label = txtHealth.get();
    if (!label) return;
    const engine::TweenId id(label->transform());
    // A flash still running is finished first, which puts the label back to its normal colour and
    // size. Otherwise a quick second hit would take a half-red colour as its start and return to
    // that.
    engine::Tweens::complete(id);
    // The tween outlives this call, so it holds a reference it can test rather than the raw
    // pointer; the label may be gone before the flash ends.
    const engine::Ref<engine::Text> text(*label);
    const engine::Color from = label->color();
    engine::Tweens::sequence()
        .append(engine::Tweens::punchScale(label->gameObject(), {0.2f, 0.2f, 0.2f}, punchSeconds, 10, 1.0f))
        .join(engine::Tweens::to<engine::Color>([text, from] { return text ? text->color() : from; },
                                                [text](engine::Color c) {
                                                    if (engine::Text* t = text.get()) t->setColor(c);
                                                },
                                                engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, flashSeconds)
                  .setLoops(2, engine::LoopType::Yoyo))
        .setId(id);
    // The same limit as in InteractWithBullet, so the number vanishes with the shot that breaks
    // the block.
    if (health <= 0.0f) {
        label->setText("");
    } else {
        char shown[32];
        // One decimal is shown: 12.34 reads "12.3", and a block with 0.04 left reads "0.0" though
        // it still stands.
        std::snprintf(shown, sizeof shown, "%.1f", health);
        label->setText(shown);
    }
}

engine::Task<bool> InteractableFinishEntity::InteractWithBullet(BulletArgs args) {
    // A broken block takes no more damage and answers false, so the break below happens once per
    // Init.
    if (health <= 0.0f) co_return false;
    health -= args.Power();
    // With a health of 10 and shots of power 4, the block goes to 6, 2 and -2, and the third shot
    // breaks it.
    if (health <= 0.0f) {
        if (engine::GameObject* body = model.get()) body->setActive(false);
        if (engine::GameObject* pickup = objRoot()) engine::Tweens::localMoveY(*pickup, 0.0f, landSeconds);
    }
    AdjustVisuals();
    co_return true;
}

void InteractableFinishEntity::InteractEnter() {
    if (health > 0.0f) {
        // The row is read from the scene, as the index the high score sign is placed by, and both
        // signals get the same number.
        const int reached = RowGroupIndex();
        GameSignals::SetHighscore.raise(reached, true);
        GameSignals::EndGame(false, reached);
        return;
    }
    Collect();
}

int InteractableFinishEntity::RowGroupIndex() const {
    // Counts on the block being a direct child of its row's group, and the group of the rows'
    // parent. If either level is missing, the row reads as 0.
    const engine::GameObject* group = gameObject().parent();
    const engine::GameObject* rows = group ? group->parent() : nullptr;
    if (!rows) return 0;
    const auto& siblings = rows->children();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == group) return static_cast<int>(i);
    }
    return 0;
}

void InteractableFinishEntity::Collect() {
    const engine::Vector3 at = transform().position();
    switch (rewardType) {
        case LevelEndHexRewardType::DEFAULT: {
            EconomyManager* economy = EconomyManager::Instance();
            // The level's income takes the raw prize, while the wallet gets the amount
            // IncomeForLevelCalculation makes of it.
            if (economy) economy->incomeForLevel += rewardCoin;
            const std::int64_t shown = EconomyManager::IncomeForLevelCalculation(rewardCoin);
            // The wallet is paid from the effect's callback, so the manager is held by a reference
            // that is tested then and not by a pointer.
            const engine::Ref<EconomyManager> wallet = economy ? engine::Ref<EconomyManager>(*economy) : engine::Ref<EconomyManager>();
            CurrencySignals::ShowMoneyEffect.raise(ScreenPoint(at), flyDelay, std::function<void()>(), [wallet, shown] {
                if (EconomyManager* e = wallet.get()) e->AddMoney(shown);
            });
            PlayAt("CoinExplosion", at);
            PlayCoinSound();
            break;
        }
        case LevelEndHexRewardType::TOME: {
            TomeCurrencyManager::AddTomeSave(TomeSource, rewardTome);
            // Copied because the callback may come after this block was reset for another level,
            // when rewardTome would hold a different amount.
            const int tomes = rewardTome;
            CurrencySignals::ShowTomeEffect.raise(ScreenPoint(at), flyDelay, std::function<void()>(),
                                                  [tomes] { TomeCurrencyManager::AddTome(tomes); });
            PlayAt("tome-explosion", at);
            PlayCoinSound();
            // Tomes and chests are recorded and coins are not: BuildRows asks the history solely
            // about special rewards and gives coins in their place.
            LevelEndCollectedHistoryManager::SetCollected(row, placement);
            break;
        }
        case LevelEndHexRewardType::CHEST:
            ChestManager::EnqueueChestReward(rewardChest, ChestSource);
            PlayAt("chest-explosion", at);
            LevelEndCollectedHistoryManager::SetCollected(row, placement);
            break;
        default:
            engine::Log::error(gameObject().name() + " carries the unknown reward type " +
                               std::to_string(static_cast<int>(rewardType)) + "; it pays nothing");
            break;
    }
    // Reached for an unknown reward type too, so such a block disappears without paying.
    gameObject().setActive(false);
}

}  // namespace hexring
