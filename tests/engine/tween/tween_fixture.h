#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace tween_testing {

using Journal = std::vector<std::string>;

// A fresh engine per test, plus a float to tween and a journal for callbacks.
class TweenTest : public testing_support::EngineFixture {
protected:
    engine::GameObject& object(const std::string& name = "object") { return engine::GameObject::create(name); }

    // `value` from wherever it is at the start to `end`, linear.
    engine::Tween valueTo(float end, float duration) {
        return engine::Tweens::to<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .setEase(engine::Ease::Linear);
    }
    // Records `label` with the frame it happened in.
    std::function<void()> note(const std::string& label) {
        return [this, label] { journal.push_back(label + "@" + std::to_string(e().clock().frameCount())); };
    }

    float value = 0.0f;
    Journal journal;
};

}  // namespace tween_testing
