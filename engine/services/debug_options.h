#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug options panel: containers of switches and buttons grouped under categories. The
// window draws it (when its on-screen trigger is enabled); tests press its options directly.
class DebugOptions {
public:
    struct Option {
        enum class Kind { Switch, Button };
        std::string category;
        std::string name;
        Kind kind = Kind::Button;
        std::function<bool()> get;        // switches
        std::function<void(bool)> set;    // switches
        std::function<void()> press;      // buttons
    };

    void init() { _initialized = true; }
    bool isInitialized() const { return _initialized; }
    void setTriggerEnabled(bool enabled) { _triggerEnabled = enabled; }
    bool isTriggerEnabled() const { return _triggerEnabled; }

    // Returns an id for removeContainer.
    int addContainer(std::vector<Option> options);
    void removeContainer(int id);

    std::vector<std::string> categories() const;
    std::vector<Option> options(std::string_view category = {}) const;

    // False (and logged) for an unknown option; a throwing option is logged.
    bool press(std::string_view category, std::string_view name);
    bool setSwitch(std::string_view category, std::string_view name, bool value);

private:
    struct Container {
        int id;
        std::vector<Option> options;
    };
    const Option* find(std::string_view category, std::string_view name, Option::Kind kind) const;

    std::vector<Container> _containers;
    int _nextId = 1;
    bool _initialized = false;
    bool _triggerEnabled = false;
};

}  // namespace engine
