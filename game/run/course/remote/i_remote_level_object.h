#pragma once

namespace hexring {

// A course object a level's remote override can retune: it carries an editor-set ID, unique within
// its level and kind, and applies a record of its kind before its own set-up runs.
template <class T>
class IRemoteLevelObject {
public:
    using RemoteData = T;

    virtual ~IRemoteLevelObject() = default;
    virtual int ID() const = 0;
    virtual void SetID(int id) = 0;
    virtual void AdjustRemoteObject(const T& args) = 0;
};

}  // namespace hexring
