#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/state_enum.h"

namespace engine {
class AdOverlay;
class Engine;
}

namespace hexring {

class InteractableGateBase;
class LevelManager;

// The bot of `--autoplay`: plays like a person through the same pointer input, opens and claims
// each chest the chest screen shows, then taps to play,
// holds a drag to steer to the lane of the best gate ahead, holds the joystick to one side in the
// boss arena and, after a stopped run, claims the level-end screen's multiplier by a rewarded ad and
// goes on. It never taps through an ad but for its close button. One JSON line per level goes to `out`.
class Autoplay {
public:
    // A hand moves at most this many screen units a frame.
    static constexpr float MaxDragPerFrame = 40.0f;
    // How far to the side the bot holds the arena's joystick, in screen units.
    static constexpr float CircleDrag = 120.0f;
    Autoplay(int levels, double levelTimeout, std::FILE* out);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // After every frame: looks at the game and queues the pointer input of the next one.
    void afterFrame(engine::Engine& engine);
    bool finished() const { return _finished; }
    // 1 once a level timed out or a line could not be written.
    int exitStatus() const { return _exitStatus; }

private:
    void beginLevel(engine::Engine& engine, LevelManager& level);
    // The ended level's line, once the next level (or its scene load) has taken over.
    void handOver(engine::Engine& engine);
    void closeAd(const engine::AdOverlay& ad);
    // On the level-end screen: the rewarded claim, then the next level.
    void leaveLevelEnd(engine::Engine& engine);
    // On the chest screen: open, then claim. True while a chest is shown or queued.
    bool takeChests();
    void report(const char* result, double seconds);
    void steer(engine::Engine& engine);
    void circle();
    void findGates(engine::Engine& engine);
    void forgetGates();
    // Where the best gate of the nearest row ahead stands; the centre with no row ahead.
    float laneOfTheBestGate(float playerZ) const;
    void press(engine::Vector2 at);
    void release();
    void OnEndGame(bool success);
    void OnStartGame();
    // Projectiles thrown since the tap, up to the level's end once it came.
    std::uint64_t shots() const;

    int _levels;
    double _levelTimeout;
    std::FILE* _out;
    int _played = 0;
    bool _finished = false;
    int _exitStatus = 0;

    engine::Ref<LevelManager> _level;
    int _shownLevel = 0;
    int _levelIndex = 0;
    // The chapter's boss when the level began.
    std::string _bossId;
    double _levelStart = 0.0;
    StateEnum _lastState = StateEnum::None;
    bool _tapped = false;
    // The press down now is on the home tab, not the play screen.
    bool _pressingHomeTab = false;
    bool _ended = false;
    bool _success = false;
    bool _reported = false;
    bool _claimTried = false;

    bool _pressed = false;
    engine::Vector2 _pointer;
    // The factory's count at the tap and at the level's end.
    std::optional<std::uint64_t> _thrownAtTap;
    std::optional<std::uint64_t> _thrownAtEnd;
    // The income the level's end saved.
    std::int64_t _earned = 0;
    engine::Delegate<void(bool)> _onEndGame;
    engine::Delegate<void()> _onStartGame;
    // The level's gates, found when its run starts, and how many of them the player passed.
    std::vector<engine::Ref<InteractableGateBase>> _gates;
    bool _gatesSeen = false;
    int _gatesPassed = 0;
    engine::Delegate<void()> _onGatePassed;
};

}  // namespace hexring
