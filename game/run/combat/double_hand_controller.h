#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"

namespace hexring {

// Brings the clone hand in beside the player's hand and takes it away again. Off in every level
// until switched on; a bought double hand switches it on at start.
class DoubleHandController : public engine::ComponentOf<DoubleHandController> {
public:
    // Local x of both hands while the clone is in.
    static constexpr float HandOffset = 0.7f;
    static constexpr float SlideSeconds = 0.2f;

    engine::Ref<engine::GameObject> cloneHandParent;
    engine::Ref<engine::GameObject> playerHandParent;

    static constexpr auto fields() {
        using D = DoubleHandController;
        return std::make_tuple(engine::field("cloneHandParent", &D::cloneHandParent),
                               engine::field("playerHandParent", &D::playerHandParent));
    }

    bool IsDoubleHandActive() { return _isActive; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void SetDoublehandActive(bool active);
    void EndGameAction(bool success);
    engine::Task<> StartFlow();
    engine::Task<> SwitchOn();

    bool _isActive = false;
};

}  // namespace hexring
