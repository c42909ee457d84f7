/*
 * Runs a coin block that wears down under fire and pays when its health is gone. A bullet goes
 * through TakeDamage, which lowers _currentHealth, restarts the wear tween and calls Break at
 * zero. Break saves the reward first, then raises the money effect, whose callbacks shrink the
 * block and add the money to the wallet.
 */
#include "game/run/course/coins/interactable_coin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/cameras/camera.h"
#include "engine/scene/component_types.h"
#include "engine/tween/tweens.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/stats/stat_upgrade_values.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/saturating.h"
#include "game/run/cameras/camera_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<InteractableCoin> componentType("InteractableCoin");

constexpr float wearSeconds = 0.3f;
constexpr float flyDelay = 0.1f;
constexpr float shrinkSeconds = 0.2f;

}  // namespace

int InteractableCoin::RewardCoin() const {
    return SaturatingFromFloat<int>(std::floor(StatUpgradeValues::GetIncomeValue() * static_cast<float>(rewardCoin)));
}

void InteractableCoin::awake() {
    _currentHealth = health;
    if (auto* label = txtReward.get()) label->setText(std::to_string(RewardCoin()));
    _propertyBlock = engine::MaterialPropertyBlock();
    // Needs the health and the property block set above, since it reads both.
    AdjustVisuals();
}

engine::Task<bool> InteractableCoin::InteractWithBullet(BulletArgs args) {
    // A block already broken answers false and takes no damage.
    if (_currentHealth <= 0.0f) co_return false;
    TakeDamage(args.Power());
    co_return true;
}

void InteractableCoin::AdjustVisuals() {
    // Finishes the running tween rather than killing it, so the block holds that tween's end value
    // before the next line reads its start. A block with 4 of 10 health left then wears towards
    // 0.6.
    engine::Tweens::complete(engine::TweenId(transform()));
    const float from = _propertyBlock.getFloat(WearProperty);
    // A health of 0 shows worn through rather than a division by zero.
    const float to = health > 0.0f ? std::clamp(1.0f - _currentHealth / health, 0.0f, 1.0f) : 1.0f;
    engine::Ref<InteractableCoin> self(*this);
    engine::Tweens::value<float>(from, to, wearSeconds, [self](float value) {
        InteractableCoin* block = self.get();
        if (!block) return;
        block->_propertyBlock.setFloat(WearProperty, value);
        if (auto* renderer = block->coinRenderer.get()) renderer->setPropertyBlock(block->_propertyBlock);
    }).setId(engine::TweenId(transform()));
}

void InteractableCoin::TakeDamage(float damage) {
    // Keeps Break to a single run: once health is at or below zero, further damage ends here.
    if (_currentHealth <= 0.0f) return;
    _currentHealth -= damage;
    AdjustVisuals();
    if (_currentHealth <= 0.0f) Break();
}

// Pays once: saved now, shown when the coins reach the counter.
void InteractableCoin::Break() {
    const int reward = RewardCoin();
    engine::Vector2 onScreen;
    const CameraManager* cameras = CameraManager::Instance();
    const engine::Camera* camera = cameras ? cameras->mainCamera.get() : nullptr;
    const engine::Renderer* renderer = coinRenderer.get();
    // Without a camera or renderer the effect still runs, from the point's default value.
    if (camera && renderer) onScreen = cameras->WorldToCanvasPoint(renderer->transform().position());
    EconomyManager* economy = EconomyManager::SaveReward(reward, Source);
    if (!economy || CurrencySignals::ShowMoneyEffect.empty()) return;
    // The effect may call back after the block or the wallet is gone, so both are held by checked
    // references. The reward is captured by value, which keeps the amount added equal to the
    // amount saved.
    engine::Ref<InteractableCoin> self(*this);
    engine::Ref<EconomyManager> wallet(*economy);
    CurrencySignals::ShowMoneyEffect.raise(
        onScreen, flyDelay,
        [self] {
            if (InteractableCoin* block = self.get()) engine::Tweens::scale(block->gameObject(), 0.0f, shrinkSeconds);
        },
        [wallet, reward] {
            if (EconomyManager* e = wallet.get()) e->AddMoney(reward);
        });
}

}  // namespace hexring
