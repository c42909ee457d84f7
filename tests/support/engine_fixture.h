#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"
#include "engine/log.h"

namespace testing_support {

// A fresh engine per test, stepped by hand at 60 frames a second unless a test says otherwise.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60.0;

    void SetUp() override {
        engine::Log::clear();
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
        engine.emplace();
    }
    void TearDown() override { engine.reset(); }

    engine::Engine& e() { return *engine; }
    void step(int frames = 1, double dt = frame) {
        for (int i = 0; i < frames; ++i) engine->step(dt);
    }

    std::optional<engine::Engine> engine;
};

}  // namespace testing_support
