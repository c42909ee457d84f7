#pragma once

#include <string>

namespace hexring {

// A grant of an amount, which cards and popups print; the remote product amounts may override it.
class ICountable {
public:
    virtual ~ICountable() = default;

    virtual std::string RemoteKey() const = 0;
    // The integer the remote configuration holds under RemoteKey, else the action's own amount.
    virtual int Count() const = 0;

protected:
    // The remote integer under `key`, else `amount`. A key that holds no integer (a feature's
    // record) is logged and reads as `amount`.
    static int RemoteCountOr(const std::string& key, int amount);
};

}  // namespace hexring
