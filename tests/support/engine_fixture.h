#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"
#include "support/temporary_folder.h"

namespace testing_support {

// A fresh engine per test, stepped by hand at 60 frames a second unless a test says otherwise.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double frame = 1.0 / 60.0;

    void SetUp() override {
        engine::Log::clear();
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
        engine.emplace();
        engine->resources().setRoot(HEXRING_CONTENT_DIR);
    }
    void TearDown() override {
        engine.reset();
        _dataFolder.reset();
    }

    // A fresh data folder for this test, removed afterwards; the engine creates it.
    std::filesystem::path useDataFolder() {
        if (!_dataFolder) {
            _dataFolder.emplace();
            engine->setPersistentDataPath(*_dataFolder / "data");
        }
        return *_dataFolder / "data";
    }

    engine::Engine& e() { return *engine; }
    void step(int frames = 1, double dt = frame) {
        for (int i = 0; i < frames; ++i) engine->step(dt);
    }

    std::optional<engine::Engine> engine;

private:
    std::optional<TemporaryFolder> _dataFolder;
};

}  // namespace testing_support
