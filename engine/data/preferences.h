#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The key-value preferences store: integers, floats and strings, kept in one JSON file. A key holds
// one type; reading it as another type gives the default. Writes are atomic, so a killed process
// loses at most what changed since the last save; a damaged file is logged, kept aside under a new
// name and read as empty. A file that cannot be read, or kept aside, is read as empty and never
// written over in that run.
class Preferences {
public:
    static constexpr const char* fileName = "preferences.json";

    // Reads `file` (absent: empty) and saves there from now on.
    void open(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return _file; }

    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    void setInt(std::string_view key, int value);
    // NaN and infinity have no JSON form: they are refused (logged) and the key keeps its value.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    std::size_t count() const { return _values.size(); }

    bool dirty() const { return _dirty; }
    // Writes the file now; false (logged once) when it cannot, or must not, be written.
    bool save();
    void saveIfDirty() {
        if (_dirty) save();
    }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* find(std::string_view key) const;
    void put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> _values;
    std::filesystem::path _file;
    bool _dirty = false;
    bool _failing = false;
    // The file could not be read, or not kept aside when damaged: it is never written over.
    bool _withheld = false;
};

}  // namespace engine
