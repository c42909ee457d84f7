#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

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
        engine->resources().setRoot(HEXRING_CONTENT_DIR);
    }
    void TearDown() override {
        engine.reset();
        if (!_dataFolder.empty()) std::filesystem::remove_all(_dataFolder);
    }

    // A fresh, empty data folder for this test, removed afterwards.
    std::filesystem::path useDataFolder() {
        if (_dataFolder.empty()) {
            static std::atomic<int> counter{0};
            _dataFolder = std::filesystem::temp_directory_path() /
                          ("hexring-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
            std::filesystem::remove_all(_dataFolder);
            engine->setPersistentDataPath(_dataFolder);
        }
        return _dataFolder;
    }

    engine::Engine& e() { return *engine; }
    void step(int frames = 1, double dt = frame) {
        for (int i = 0; i < frames; ++i) engine->step(dt);
    }

    std::optional<engine::Engine> engine;

private:
    std::filesystem::path _dataFolder;
};

}  // namespace testing_support
