#include "engine/data/preferences.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/data/file_system.h"
#include "engine/data/json_reader.h"
#include "engine/data/json_value.h"
#include "engine/log.h"

namespace engine {
namespace {

// The file is read and written through nlohmann's sorted object: keys are unique and in the store's
// order already, and its look-ups stay logarithmic where the insertion-ordered one searches every
// key, which made a save of a thousand keys cost milliseconds.
using SortedJson = nlohmann::json;

}  // namespace

template <class T>
const T* Preferences::find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Preferences::put(std::string_view key, Value value) {
    auto it = _values.find(key);
    if (it == _values.end()) _values.emplace(std::string(key), std::move(value));
    else if (it->second == value) return;
    else it->second = std::move(value);
    _dirty = true;
}

int Preferences::getInt(std::string_view key, int defaultValue) const {
    const int* v = find<int>(key);
    return v ? *v : defaultValue;
}

float Preferences::getFloat(std::string_view key, float defaultValue) const {
    const float* v = find<float>(key);
    return v ? *v : defaultValue;
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void Preferences::setInt(std::string_view key, int value) { put(key, value); }
void Preferences::setFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; written, it would make the whole file unreadable next time.
    if (!std::isfinite(value)) {
        Log::error("Preference " + std::string(key) + " cannot hold " + std::to_string(value) + "; it keeps its value");
        return;
    }
    put(key, value);
}
void Preferences::setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }

bool Preferences::hasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void Preferences::deleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void Preferences::deleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

void Preferences::open(const std::filesystem::path& file) {
    _file = file;
    _values.clear();
    _dirty = false;
    _failing = false;
    _withheld = false;
    const auto read = FileSystem::read(file);
    if (read.unreadable()) {
        // It may hold the player's progress: never written over in this run.
        Log::error("The preferences file " + file.string() + " cannot be read (" + read.error +
                   "); starting with empty preferences, and it is not written in this run");
        _withheld = true;
        return;
    }
    if (!read.read()) return;
    try {
        const SortedJson doc = JsonReader::parseSorted(read.text);
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        decltype(_values) loaded;
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const SortedJson& entry = it.value();
            if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("bad entry for key " + it.key());
            // Not through items(): its proxy is a temporary, and names bound into it would dangle.
            const auto first = entry.begin();
            const std::string& type = first.key();
            const Json value(first.value());
            if (type == "int" && value.is_number_integer()) {
                int v = 0;
                JsonValue<int>::read(value, v);
                loaded.emplace_hint(loaded.end(), it.key(), v);
            } else if (type == "float" && value.is_number()) {
                float v = 0.0f;
                JsonValue<float>::read(value, v);
                loaded.emplace_hint(loaded.end(), it.key(), v);
            } else if (type == "string" && value.is_string()) {
                loaded.emplace_hint(loaded.end(), it.key(), value.get<std::string>());
            } else {
                throw std::runtime_error("bad entry for key " + it.key());
            }
        }
        _values = std::move(loaded);
    } catch (const std::exception& e) {
        auto aside = FileSystem::keepAside(file);
        _withheld = !aside;
        Log::error("The preferences file " + file.string() + " is damaged (" + e.what() + "); " +
                   (aside ? "kept as " + aside->string() : std::string("it cannot be kept aside, so it is not written in this run")) +
                   ", starting with empty preferences");
        _values.clear();
    }
}

bool Preferences::save() {
    if (_file.empty()) {
        _dirty = false;
        return true;
    }
    if (_withheld) {
        _dirty = false;
        return false;
    }
    SortedJson doc = SortedJson::object();
    auto& entries = doc.get_ref<SortedJson::object_t&>();
    for (const auto& stored : _values) {
        const std::string& key = stored.first;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                const char* type = std::is_same_v<T, int> ? "int" : (std::is_same_v<T, float> ? "float" : "string");
                SortedJson entry = SortedJson::object();
                entry.get_ref<SortedJson::object_t&>().emplace(type, SortedJson(JsonValue<T>::write(v)));
                entries.emplace_hint(entries.end(), key, std::move(entry));
            },
            stored.second);
    }
    std::string text;
    try {
        text = doc.dump(1);
    } catch (const SortedJson::exception&) {
        // Text that is not UTF-8 cannot go into JSON: its bad bytes are replaced so the rest is saved.
        Log::error("A preference holds text that is not UTF-8; its bad bytes are saved as U+FFFD");
        text = doc.dump(1, ' ', false, SortedJson::error_handler_t::replace);
    }
    std::string error;
    // The data folder may have been wiped while the game runs; it is made again.
    const bool ok = FileSystem::createDirectories(_file.parent_path(), &error) &&
                    FileSystem::writeFileAtomic(_file, text, &error);
    if (!ok) {
        if (!_failing) Log::error("Cannot save the preferences: " + error);
        _failing = true;
        return false;
    }
    _failing = false;
    _dirty = false;
    return true;
}

}  // namespace engine
