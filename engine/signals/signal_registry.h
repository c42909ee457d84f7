#pragma once

namespace engine {

class SignalSlotBase;

// Every signal slot of the process, so tests can start from empty hubs.
class SignalRegistry {
public:
    static void add(SignalSlotBase* slot);
    static void remove(SignalSlotBase* slot);
    // Empties every slot; for tests only.
    static void resetAll();
};

// What every slot offers the registry.
class SignalSlotBase {
public:
    SignalSlotBase() { SignalRegistry::add(this); }
    SignalSlotBase(const SignalSlotBase&) = delete;
    SignalSlotBase& operator=(const SignalSlotBase&) = delete;
    virtual ~SignalSlotBase() { SignalRegistry::remove(this); }
    virtual void clear() = 0;
};

}  // namespace engine
