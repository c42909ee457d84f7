/*
 * Keeps a remote configuration as a flat map from key to text and converts a value only when a
 * getter asks for its type. Documents arrive as JSON through loadFile, setDocumentText and
 * setDocument, each handing on to the next, and a refused one leaves the earlier values in place.
 * Announcing the load is separate: scheduleDelivery arranges a single later raiseLoaded in the
 * input phase, whether or not a document was set.
 */
#include "engine/services/remote_config.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <system_error>

#include "engine/data/file_system.h"
#include "engine/data/json_mapping.h"
#include "engine/engine.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The text the SDK keeps for one member; none for null.
std::optional<std::string> memberText(const Json& value) {
    // Strings are kept without quotes, other values as JSON text: 5 becomes "5", [1,2] becomes
    // "[1,2]". A null member is left out, so its getters give the default.
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// The whole text must be the number: "12" gives 12, while "12ms", " 12", an empty text or an
// out-of-range value gives nothing. Asked for an int, "12.0" gives nothing too.
template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}

// Parser messages may quote the input, line breaks included; an error is one line.
std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

bool RemoteConfig::setDocument(const Json& document, std::string* error) {
    if (!document.is_object()) {
        if (error) *error = "a remote configuration is a JSON object, not " + detail::describe(document);
        return false;
    }
    std::map<std::string, std::string, std::less<>> values;
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (auto text = memberText(it.value())) values.insert_or_assign(it.key(), std::move(*text));
    }
    // The map is built aside and replaces the old one whole, so keys missing from the new document
    // are gone.
    _values = std::move(values);
    return true;
}

bool RemoteConfig::setDocumentText(std::string_view text, std::string* error) {
    Json document;
    try {
        document = JsonMapping::parse(text);
    } catch (const JsonMappingError& e) {
        if (error) *error = oneLine(e.what());
        return false;
    }
    return setDocument(document, error);
}

bool RemoteConfig::loadFile(const std::filesystem::path& file, std::string& error) {
    const auto text = FileSystem::readFile(file);
    if (!text) {
        error = "cannot read the remote configuration " + file.string();
        return false;
    }
    std::string reason;
    if (!setDocumentText(*text, &reason)) {
        error = "the remote configuration " + file.string() + " is not usable: " + reason;
        return false;
    }
    return true;
}

std::vector<std::string> RemoteConfig::keys() const {
    std::vector<std::string> out;
    out.reserve(_values.size());
    for (const auto& [key, text] : _values) out.push_back(key);
    return out;
}

std::string RemoteConfig::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = _values.find(key);
    return it == _values.end() ? std::string(defaultValue) : it->second;
}

int RemoteConfig::getInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    return parseWhole<int>(it->second).value_or(defaultValue);
}

float RemoteConfig::getFloat(std::string_view key, float defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const auto value = parseWhole<float>(it->second);
    // from_chars reads "inf" and "nan" as valid floats, so they are turned away here.
    return value && std::isfinite(*value) ? *value : defaultValue;
}

bool RemoteConfig::getBool(std::string_view key, bool defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (equalsIgnoringCase(it->second, "true")) return true;
    if (equalsIgnoringCase(it->second, "false")) return false;
    return defaultValue;
}

void RemoteConfig::raiseLoaded() {
    ++_loadedCount;
    _loaded.raise();
}

void RemoteConfig::scheduleDelivery(Engine& engine) {
    if (_scheduled) return;
    _scheduled = true;
    // An override wins even in batch mode, where the delay is otherwise zero.
    const double delay = _delayOverride.value_or(engine.isBatchMode() ? 0.0 : windowDelay);
    const double due = engine.clock().realtimeExact() + delay;
    // Needed besides the due time: with a delay of 0 the report could otherwise run in the same
    // frame.
    const int scheduledAt = engine.clock().frameCount();
    // The handler must remove itself, but its id is known only after addPhaseHandler returns; the
    // shared int lets it read the id filled in later.
    auto id = std::make_shared<int>(0);
    *id = engine.addPhaseHandler(FramePhase::Input, [this, &engine, id, due, scheduledAt] {
        const auto& clock = engine.clock();
        // The tolerance keeps a sum of frame steps that lands a hair short of the delay on time.
        if (clock.frameCount() <= scheduledAt || clock.realtimeExact() + 1e-9 < due) return;
        engine.removePhaseHandler(*id);
        // _withheld is read at the due moment, with the handler already removed, so a withheld
        // report is not retried.
        if (!_withheld) raiseLoaded();
    });
}

}  // namespace engine
