#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/services/service_event.h"

namespace engine {

class Engine;

// The publisher SDK's remote configuration. A document is a JSON object of remote keys; each member
// is kept as the SDK keeps it, as text: an object or an array as its compact JSON, a string as the
// string itself, a number or a boolean as its JSON text (a null member holds nothing). The typed
// reads parse that text in the "C" form and fall back on their default when it does not parse.
//
// The loaded event comes once after the first scene loads: the next frame in batch mode, after
// `windowDelay` seconds of real time otherwise. It comes without a document too, with no values.
class RemoteConfig {
public:
    static constexpr double windowDelay = 0.5;

    // Replaces every value with the members of `document`. Anything but an object is refused
    // (false, with the reason in `error`) and the values stay as they were.
    bool setDocument(const Json& document, std::string* error = nullptr);
    bool setDocumentText(std::string_view text, std::string* error = nullptr);
    // Reads and sets a document file; false with a one-line reason naming the file.
    bool loadFile(const std::filesystem::path& file, std::string& error);
    void clear() { _values.clear(); }

    bool hasKey(std::string_view key) const { return _values.find(key) != _values.end(); }
    std::vector<std::string> keys() const;
    std::size_t valueCount() const { return _values.size(); }

    // The text under `key`, or `defaultValue` when the key holds none.
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    int getInt(std::string_view key, int defaultValue = 0) const;
    // NaN and infinity are not values: they give the default.
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    // "true" or "false" in any case.
    bool getBool(std::string_view key, bool defaultValue = false) const;

    int addLoadedHandler(std::function<void()> handler) { return _loaded.add(std::move(handler)); }
    void removeLoadedHandler(int id) { _loaded.remove(id); }
    // Raises the loaded event now (as a fresh fetch would); a throwing handler is logged and the
    // others still run. Handlers added meanwhile wait for the next raise.
    void raiseLoaded();
    int loadedCount() const { return _loadedCount; }

    // What tests switch: a delivery after `seconds` of real time whatever the mode, or none at all.
    void setDeliveryDelay(std::optional<double> seconds) { _delayOverride = seconds; }
    void setWithheld(bool withheld) { _withheld = withheld; }

    // Called by the engine once the first scene has loaded.
    void scheduleDelivery(Engine& engine);

private:
    std::map<std::string, std::string, std::less<>> _values;
    ServiceEvent _loaded;
    int _loadedCount = 0;
    std::optional<double> _delayOverride;
    bool _withheld = false;
    bool _scheduled = false;
};

}  // namespace engine
