#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_event_handler.h"
#include "engine/scene/component.h"

namespace testing_support {

// Takes every animation event except those named "Nobody", and writes "<frame>:<name>[(<arg>)]".
class EventJournal : public engine::Component, public engine::AnimationEventHandler {
public:
    int frame = 0;  // set by the test before each step
    std::vector<std::string> lines;
    // Called after the line is written.
    std::function<void(std::string_view name, std::string_view argument)> onEvent;

    bool onAnimationEvent(std::string_view name, std::string_view argument) override {
        if (name == "Nobody") return false;
        std::string line = std::to_string(frame) + ":" + std::string(name);
        if (!argument.empty()) line += "(" + std::string(argument) + ")";
        lines.push_back(line);
        if (onEvent) onEvent(name, argument);
        return true;
    }
};

}  // namespace testing_support
