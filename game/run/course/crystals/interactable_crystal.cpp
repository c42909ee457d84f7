/*
 * Turns shot power into released shard groups. The groups are read at start, fixedUpdate opens or
 * shrinks the crystal by the player's distance, and InteractWithBullet adds up the power and
 * passes groups to ShardScatter. The cursor _index ties these together: groups before it have been
 * released, those from it on still hang on the crystal and pulse when hit.
 */
#include "game/run/course/crystals/interactable_crystal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "core/ext_task.h"
#include "core/random_item_generic.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/course/crystals/collectable_crystal_parent_identifier.h"
#include "game/run/course/crystals/shard_scatter.h"

namespace hexring {
namespace {

const engine::ComponentType<InteractableCrystal> componentType("InteractableCrystal");

using Handler = engine::Delegate<void()>;

constexpr float shrinkSeconds = 0.2f;
constexpr float openSeconds = 1.0f;
constexpr float openDelay = 0.05f;
constexpr float openOvershoot = 2.0f;
constexpr float openTurn = 360.0f;
constexpr std::array<int, 3> openTurnSteps{0, 30, 60};
constexpr float pulseScale = 1.2f;
constexpr float pulseSeconds = 0.1f;
constexpr float pulseDelay = 0.02f;

// To one decimal, an exact half to the even digit, without trailing zeros ("9.5", "7").
std::string OneDecimal(float value) {
    // 2.25 becomes 22.5, rounds to 22 and gives 2.2, while 2.75 becomes 27.5, rounds to 28 and
    // gives 2.8.
    const double rounded = std::nearbyint(static_cast<double>(value) * 10.0) / 10.0;
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rounded);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(rounded);
}

}  // namespace

void InteractableCrystal::awake() {
    _currentHitCount = 0.0f;
    AdjustVisuals();
    PlayerSignals::EvolveCrystals.add(Handler::bind<&InteractableCrystal::EvolveCrystals>(*this));
}

void InteractableCrystal::onDestroy() {
    PlayerSignals::EvolveCrystals.remove(Handler::bind<&InteractableCrystal::EvolveCrystals>(*this));
}

void InteractableCrystal::start() {
    CollectGroups();
    _fireRange = FireRange;
}

void InteractableCrystal::CollectGroups() {
    auto groups = gameObject().getComponentsInChildren<CollectableCrystalParentIdentifier>();
    // Stable, so groups of equal order keep the sequence in which they were found.
    std::stable_sort(groups.begin(), groups.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
    _crystalShardParents.clear();
    for (const auto* group : groups) _crystalShardParents.emplace_back(group->gameObject());
}

void InteractableCrystal::EvolveCrystals() { kelvaro::ExtTask::NoWait(CollectGroupsNextFrame()); }

engine::Task<> InteractableCrystal::CollectGroupsNextFrame() {
    co_await kelvaro::ExtTask::WaitFrames(1);
    // Only the list is replaced; _index and the hit count carry on, so a crystal with two groups
    // released goes on with the third group of the new look.
    CollectGroups();
}

// Power already taken is kept, so only the remainder shown changes.
void InteractableCrystal::AdjustRemoteObject(const InteractableCrystalRemoteData& args) {
    maxHitCount = args.maxHitCount;
    AdjustVisuals();
}

void InteractableCrystal::fixedUpdate() {
    const float playerZ = PlayerSignals::GetPlayerZPosition();
    const float z = transform().position().z;
    if (playerZ >= z) Shrink();
    // The two ranges add up to 18: a crystal at z 100 opens once the player reaches z 82.
    if (!_isOpened && std::fabs(z - playerZ) <= _fireRange + OpenBeyondFireRange) Open();
}

void InteractableCrystal::Open() {
    _isOpened = true;
    // Drawn once for the whole crystal, so its groups fan out evenly: with step 30 they turn 360,
    // 390, 420 degrees and so on, with step 0 all alike.
    const int step = kelvaro::RandomItemGeneric<int>::GetRandom(openTurnSteps);
    for (std::size_t i = 0; i < _crystalShardParents.size(); ++i) {
        engine::GameObject* group = _crystalShardParents[i].get();
        if (!group) continue;
        // Set at once, so the group is hidden until its delayed growth begins.
        group->transform().setLocalScale(engine::Vector3::zero());
        const float turn = openTurn + static_cast<float>(i) * static_cast<float>(step);
        engine::Tweens::sequence()
            .insert(openDelay,
                    engine::Tweens::scale(*group, 1.0f, openSeconds).setEase(engine::Ease::OutBack, openOvershoot))
            .insert(0.0f, engine::Tweens::localRotate(*group, {0.0f, 0.0f, turn}, openSeconds,
                                                      engine::RotateMode::FastBeyond360)
                              .setRelative())
            .setTarget(*group);
    }
}

// Once: a passed crystal would otherwise start a new shrink at every physics step.
void InteractableCrystal::Shrink() {
    if (_isShrunk) return;
    _isShrunk = true;
    engine::Tweens::scale(gameObject(), 0.0f, shrinkSeconds);
}

engine::Task<bool> InteractableCrystal::InteractWithBullet(BulletArgs args) {
    const auto capacity = static_cast<float>(maxHitCount);
    // Also turns away a capacity of 0, so the division below never meets it.
    if (_currentHitCount >= capacity) co_return false;
    _currentHitCount += args.Power();
    const int groups = static_cast<int>(_crystalShardParents.size());
    // The count of groups due by now, not by this shot. With capacity 10 and 4 groups, a total of
    // 2.4 gives 0.96 and so none; a total of 5 gives 2, and both go at once if none went before.
    const int reached = static_cast<int>(std::floor(_currentHitCount / capacity * static_cast<float>(groups)));
    const int released = reached - _index;
    if (released > 0) {
        for (int i = 0; i < released; ++i) {
            ++_index;
            // A strong last shot can pass the capacity: a total of 15 out of 10 asks for 6 of 4
            // groups. The surplus turns fall on the last group, whose shards have already left,
            // and release nothing.
            const int at = std::min(_index - 1, groups - 1);
            if (engine::GameObject* group = _crystalShardParents[static_cast<std::size_t>(at)].get())
                ShardScatter::Release(*group);
        }
    } else {
        PulseUnreleased();
    }
    AdjustVisuals();
    // Comes after the release, when the loosened shards are no longer children and do not shrink
    // with the crystal.
    if (_currentHitCount >= capacity) Shrink();
    co_return true;
}

// A pulse replaces the group's last one, so quick shots cannot leave it swollen.
void InteractableCrystal::PulseUnreleased() {
    for (int i = _index; i < static_cast<int>(_crystalShardParents.size()); ++i) {
        engine::GameObject* group = _crystalShardParents[static_cast<std::size_t>(i)].get();
        if (!group) continue;
        const engine::TweenId pulse(group->transform());
        // Must come before the new sequence takes the same ID, or it would end that one too.
        engine::Tweens::kill(pulse);
        engine::Tweens::sequence()
            .appendInterval(pulseDelay)
            .append(engine::Tweens::scale(*group, pulseScale, pulseSeconds))
            .append(engine::Tweens::scale(*group, 1.0f, pulseSeconds))
            .setId(pulse)
            .setTarget(*group);
    }
}

// The text shows the power still needed, such as 7.5 after 2.5 of 10, and goes blank when the
// crystal is used up. A crystal without a text is left alone.
void InteractableCrystal::AdjustVisuals() {
    engine::Text* text = txtHealth.get();
    if (!text) return;
    const float left = static_cast<float>(maxHitCount) - _currentHitCount;
    text->setText(_currentHitCount < static_cast<float>(maxHitCount) ? OneDecimal(left) : std::string());
}

}  // namespace hexring
