/*
 * Lets a test check the order in which the engine calls components, by appending labelled lines to
 * a list the test owns. Several recorders can share that list, so their calls interleave as they
 * ran. Optional hooks let a test act from inside four of the callbacks.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace testing_support {

// Writes "<label>.<callback>" for every lifecycle callback into a shared journal.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label) : _journal(journal), _label(std::move(label)) {}

    std::function<void()> onAwake;
    std::function<void()> onUpdate;
    std::function<void()> onStart;
    std::function<void()> onDestroyed;
    bool recordFrames = true;

protected:
    void awake() override {
        // The note goes in before the hook runs, so entries the hook causes follow this one.
        note("awake");
        if (onAwake) onAwake();
    }
    void onEnable() override { note("onEnable"); }
    void start() override {
        note("start");
        if (onStart) onStart();
    }
    void fixedUpdate() override {
        if (recordFrames) note("fixedUpdate");
    }
    void update() override {
        if (recordFrames) note("update");
        // Runs even with recordFrames off, which silences only the journal lines.
        if (onUpdate) onUpdate();
    }
    void lateUpdate() override {
        if (recordFrames) note("lateUpdate");
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override {
        note("onDestroy");
        if (onDestroyed) onDestroyed();
    }
    void onApplicationPause(bool paused) override { note(paused ? "pause(true)" : "pause(false)"); }
    void onApplicationFocus(bool focused) override { note(focused ? "focus(true)" : "focus(false)"); }
    void onApplicationQuit() override { note("quit"); }

private:
    void note(const char* what) { _journal.push_back(_label + "." + what); }

    // Held by reference, so the journal must outlive this component.
    std::vector<std::string>& _journal;
    std::string _label;
};

}  // namespace testing_support
