#include "app/autoplay.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <nlohmann/json.hpp>

#include "app/gate_lane_choice.h"
#include "app/output_line.h"
#include "engine/engine.h"
#include "engine/services/ad_overlay.h"
#include "engine/services/ad_service.h"
#include "engine/signals/delegate.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/menus/level_end/level_completed_ui.h"
#include "game/menus/navbar/bottom_nav_bar.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/chests/chest_ui.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/run/bosses/boss_manager.h"
#include "game/run/combat/item_factory.h"
#include "game/run/course/gates/gate_steps.h"
#include "game/run/course/gates/interactable_gate_base.h"
#include "game/run/course/gates/interactable_gate_stat.h"
#include "game/run/entry_scene.h"
#include "game/run/level_manager.h"
#include "game/run/player/movement_controller.h"
#include "game/run/player/player_controller.h"
#include "game/run/states/input_manager.h"

namespace hexring {
namespace {

using EndHandler = engine::Delegate<void(bool)>;
using StartHandler = engine::Delegate<void()>;
using GateHandler = engine::Delegate<void()>;

// Where a thumb rests: the middle of the screen, low down.
engine::Vector2 restPoint() { return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.3f}; }

// The middle of the home tab while another tab shows: tap to play is on the home tab only.
std::optional<engine::Vector2> homeTabToPress() {
    const BottomNavBar* bar = BottomNavBar::Instance.get();
    if (!bar) return std::nullopt;
    for (INavBarButton* button : bar->navBarButtons()) {
        if (button->categoryName() != bar->defaultCategory || button->isSelected()) continue;
        auto* component = dynamic_cast<engine::Component*>(button);
        const auto* rect = component ? component->getComponent<engine::RectTransform>() : nullptr;
        if (rect) return rect->screenRect().center();
    }
    return std::nullopt;
}

// Where a tap lands on a button; none while it is hidden.
std::optional<engine::Vector2> centreOf(const engine::Button& button) {
    if (!button.gameObject().activeInHierarchy()) return std::nullopt;
    const auto* rect = button.getComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->screenRect().center();
}

}  // namespace

Autoplay::Autoplay(int levels, double levelTimeout, std::FILE* out)
    : _levels(levels),
      _levelTimeout(levelTimeout),
      _out(out),
      _onEndGame(EndHandler::callable(this, [this](bool success) { OnEndGame(success); })),
      _onStartGame(StartHandler::callable(this, [this] { OnStartGame(); })),
      _onGatePassed(GateHandler::callable(this, [this] {
          if (!_ended) ++_gatesPassed;
      })) {
    GameSignals::EndGameAction.add(_onEndGame);
    GameSignals::StartGameAction.add(_onStartGame);
}

Autoplay::~Autoplay() {
    GameSignals::EndGameAction.remove(_onEndGame);
    GameSignals::StartGameAction.remove(_onStartGame);
    forgetGates();
}

void Autoplay::forgetGates() {
    for (const auto& ref : _gates) {
        if (InteractableGateBase* gate = ref.get()) gate->OnInteracted.remove(_onGatePassed);
    }
    _gates.clear();
    _gatesSeen = false;
}

// The gates stand once the level does; the bot looks for them once, when the run starts.
void Autoplay::findGates(engine::Engine& engine) {
    if (_gatesSeen) return;
    _gatesSeen = true;
    for (InteractableGateBase* gate : engine.world().findObjectsOfType<InteractableGateBase>()) {
        gate->OnInteracted.add(_onGatePassed);
        _gates.emplace_back(*gate);
    }
}

float Autoplay::laneOfTheBestGate(float playerZ) const {
    std::vector<GateLaneChoice::Sighting> sightings;
    sightings.reserve(_gates.size());
    for (const auto& ref : _gates) {
        InteractableGateBase* gate = ref.get();
        if (!gate || !gate->gameObject().activeInHierarchy()) continue;
        float reward = 0.0f;
        if (const auto* stat = dynamic_cast<const InteractableGateStat*>(gate)) {
            reward = stat->value > 0.0f ? stat->Reward() : -stat->Reward();
        } else {
            reward = static_cast<float>(gate_steps::RewardAt(gate->RequiredHitRewardPairs(), gate->Level()));
        }
        const engine::Vector3 at = gate->transform().position();
        sightings.push_back({at.x, at.z, reward, !gate->isDeactive});
    }
    return GateLaneChoice::Lane(playerZ, sightings);
}

void Autoplay::OnStartGame() { _thrownAtTap = ItemFactory::ThrownProjectileCount(); }

std::uint64_t Autoplay::shots() const {
    if (!_thrownAtTap) return 0;
    return _thrownAtEnd.value_or(ItemFactory::ThrownProjectileCount()) - *_thrownAtTap;
}

void Autoplay::OnEndGame(bool success) {
    if (_ended || !_level) return;
    _ended = true;
    _success = success;
    _thrownAtEnd = ItemFactory::ThrownProjectileCount();
    // Raised right after the level's end saved its income.
    if (const EconomyManager* economy = EconomyManager::Instance()) _earned = economy->IncomeForLevel();
}

void Autoplay::afterFrame(engine::Engine& engine) {
    if (_finished) return;
    LevelManager* level = LevelManager::Instance();
    // The level's line goes out once the game has moved on, so it holds what the level-end screen paid.
    if (_ended && !_reported && level != _level.get()) handOver(engine);
    if (_finished || !level) return;
    if (level != _level.get()) beginLevel(engine, *level);

    const double seconds = engine.clock().time() - _levelStart;
    InputManager* input = InputManager::Instance();
    const StateEnum state = input ? input->CurrentStateEnum() : StateEnum::None;
    const StateEnum before = _lastState;
    if (!_ended) _lastState = state;
    if (seconds >= _levelTimeout) {
        release();
        report("timeout", seconds);
        _exitStatus = 1;
        _finished = true;
        return;
    }
    // An ad takes every pointer: nothing is tapped through it but its own close button.
    if (const engine::AdOverlay* ad = engine.ads().overlay()) {
        closeAd(*ad);
        return;
    }
    if (_ended) {
        // A boss kill reloads the scene by itself; a stopped run waits for its screen.
        if (_success) release();
        else leaveLevelEnd(engine);
        return;
    }
    // The loading screen covers everything until it has dissolved.
    if (engine.findObjectOfType<EntryScene>()) return;

    switch (state) {
        case StateEnum::EmptyState:
            // One tap on the play screen; afterwards the empty state is the game's, not ours.
            if (!_tapped) {
                if (takeChests()) break;
                if (!_pressed) {
                    const std::optional<engine::Vector2> home = homeTabToPress();
                    _pressingHomeTab = home.has_value();
                    press(home.value_or(restPoint()));
                } else {
                    release();
                    _tapped = !_pressingHomeTab;
                }
            }
            break;
        case StateEnum::RunState:
        case StateEnum::FinishState: steer(engine); break;
        case StateEnum::BossState:
            // The arena's joystick appears where a thumb comes down: the one still held from the
            // run lifts first.
            if (before != StateEnum::BossState) release();
            circle();
            break;
        default: release(); break;
    }
}

void Autoplay::handOver(engine::Engine& engine) {
    _reported = true;
    report(_success ? "boss_killed" : "stopped", engine.clock().time() - _levelStart);
    if (_finished) return;
    if (++_played >= _levels) _finished = true;
}

void Autoplay::closeAd(const engine::AdOverlay& ad) {
    // Headless the ad ends by itself; in the window its close button shows when the countdown ends.
    const engine::Button* close = ad.countdownEnded() ? ad.closeButton() : nullptr;
    if (!close || _pressed) {
        release();
        return;
    }
    if (const std::optional<engine::Vector2> at = centreOf(*close)) press(*at);
}

void Autoplay::leaveLevelEnd(engine::Engine& engine) {
    if (_pressed) {
        release();
        return;
    }
    const LevelCompletedUI* screen = engine.findObjectOfType<LevelCompletedUI>();
    if (!screen || !screen->_initialized) return;
    // The rewarded claim once, while a multiplier shows; then, or without one, the next level.
    const engine::Button* claim = screen->btnClaim.get();
    const engine::GameObject* multipliers = screen->multiplierPanel.get();
    const bool offered = claim && multipliers && multipliers->activeInHierarchy() && claim->isInteractable();
    const engine::Button* target = !_claimTried && offered ? claim : screen->btnNextLevel.get();
    if (!target || !target->isInteractable()) return;
    if (const std::optional<engine::Vector2> at = centreOf(*target)) {
        press(*at);
        if (target == claim) _claimTried = true;
    }
}

bool Autoplay::takeChests() {
    const ChestUI* screen = ChestUI::Instance();
    // A queued chest's screen is on its way; play waits for it.
    if (!screen) return ChestManager::HasChestReward();
    if (_pressed) {
        release();
        return true;
    }
    for (const engine::Button* button : {screen->btnTapToOpen.get(), screen->btnTapToClaim.get()}) {
        if (!button || !button->isInteractable()) continue;
        if (const std::optional<engine::Vector2> at = centreOf(*button)) {
            press(*at);
            break;
        }
    }
    return true;
}

void Autoplay::beginLevel(engine::Engine& engine, LevelManager& level) {
    _level = engine::Ref<LevelManager>(level);
    _shownLevel = LevelManager::AnalyticsLevel();
    const BossManager* bosses = BossManager::Instance.get();
    _bossId = bosses ? bosses->GetCurrentBossId() : std::string();
    const int saved = engine.preferences().getInt(PlayerPrefsKeys::LevelInt, 0);
    _levelIndex = saved >= 0 && saved < static_cast<int>(level.allLevels.size()) ? saved : 0;
    _levelStart = engine.clock().time();
    _lastState = StateEnum::None;
    _tapped = false;
    _pressingHomeTab = false;
    _ended = false;
    _reported = false;
    _claimTried = false;
    _success = false;
    _pressed = false;
    _thrownAtTap.reset();
    _thrownAtEnd.reset();
    _earned = 0;
    forgetGates();
    _gatesPassed = 0;
}

void Autoplay::steer(engine::Engine& engine) {
    PlayerController* player = PlayerSignals::GetPlayerController();
    MovementController* movement = player ? player->getComponent<MovementController>() : nullptr;
    if (!movement) return;
    findGates(engine);
    if (!_pressed) press(restPoint());
    const float error = laneOfTheBestGate(player->transform().position().z) - movement->TargetPosition();
    float step = std::clamp(error / ConstValues::HorizontalSensitivity, -MaxDragPerFrame, MaxDragPerFrame);
    if (std::abs(step) < 1.0f) return;
    const float x = _pointer.x + step;
    // A thumb at the screen's edge lifts and starts again from the middle.
    if (x < 0.0f || x > engine::Screen::width()) {
        release();
        return;
    }
    _pointer.x = x;
    engine::EventSystem::current().pointerMove(_pointer);
}

void Autoplay::circle() {
    if (!_pressed) press(restPoint());
    // The joystick held to one side: the hand runs round the boss, the camera turning with it.
    const float goal = restPoint().x + CircleDrag;
    const float step = std::clamp(goal - _pointer.x, -MaxDragPerFrame, MaxDragPerFrame);
    if (std::abs(step) < 1.0f) return;
    _pointer.x += step;
    engine::EventSystem::current().pointerMove(_pointer);
}

void Autoplay::press(engine::Vector2 at) {
    _pointer = at;
    _pressed = true;
    engine::EventSystem::current().pointerDown(_pointer);
}

void Autoplay::release() {
    if (!_pressed) return;
    _pressed = false;
    engine::EventSystem::current().pointerUp(_pointer);
}

void Autoplay::report(const char* result, double seconds) {
    nlohmann::ordered_json line;
    line["level"] = _shownLevel;
    line["level_index"] = _levelIndex;
    line["result"] = result;
    line["state"] = _lastState == StateEnum::None ? std::string("None") : std::string(ToString(_lastState));
    line["seconds"] = std::round(seconds * 1000.0) / 1000.0;
    line["shots"] = shots();
    line["coins"] = EconomyManager::GetSavedMoney();
    line["earned"] = _earned;
    line["gates"] = _gatesPassed;
    line["boss"] = _bossId;
    std::string error;
    if (!OutputLine::Write(_out, line.dump(), error)) {
        // What the run is for no longer arrives: it ends, and says so.
        std::fprintf(stderr, "hexring: the autoplay line could not be written: %s\n", error.c_str());
        _exitStatus = 1;
        _finished = true;
    }
}

}  // namespace hexring
