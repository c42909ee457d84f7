/*
 * Stores preferences under a key made of the device identifier and the caller's key. The string,
 * int and float getters read that key first, then the plain one, and move a value found there, so
 * the next read ends at the first lookup. Each uses a reserved value to recognize a missing key,
 * which means that storing that very value reads back as missing.
 */
#include "core/device_prefs.h"

#include "engine/engine.h"
#include "engine/math/mathf.h"

namespace kelvaro {
namespace {

engine::Preferences& prefs() { return engine::Engine::current().preferences(); }

}  // namespace

// The identifier is fetched on first use and kept for the whole process, so the engine must be
// running by the first call.
const std::string& DevicePrefs::_keyPrefix() {
    static const std::string prefix = engine::Engine::current().deviceUniqueIdentifier();
    return prefix;
}

std::string DevicePrefs::PerDeviceKey(std::string_view key) { return _keyPrefix() + std::string(key); }

std::string DevicePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string own = prefs().getString(PerDeviceKey(key), unexistingString);
    if (own != unexistingString) return own;
    const std::string plain = prefs().getString(key, unexistingString);
    if (plain == unexistingString) return std::string(defaultValue);
    // The value is written under the new key before the plain one is deleted, so it is present
    // under at least one of them throughout.
    prefs().setString(PerDeviceKey(key), plain);
    prefs().deleteKey(key);
    return plain;
}

int DevicePrefs::GetInt(std::string_view key, int defaultValue) {
    const int own = prefs().getInt(PerDeviceKey(key), unexistingInt);
    if (own != unexistingInt) return own;
    // With 7 under the plain key only, the first read returns 7 and moves it; the next returns 7
    // from the check above.
    const int plain = prefs().getInt(key, unexistingInt);
    if (plain == unexistingInt) return defaultValue;
    prefs().setInt(PerDeviceKey(key), plain);
    prefs().deleteKey(key);
    return plain;
}

float DevicePrefs::GetFloat(std::string_view key, float defaultValue) {
    const float own = prefs().getFloat(PerDeviceKey(key), unexistingFloat);
    // Floats are compared approximately, so a stored value very close to the reserved one also
    // counts as missing.
    if (!engine::Mathf::approximately(own, unexistingFloat)) return own;
    const float plain = prefs().getFloat(key, unexistingFloat);
    if (engine::Mathf::approximately(plain, unexistingFloat)) return defaultValue;
    prefs().setFloat(PerDeviceKey(key), plain);
    prefs().deleteKey(key);
    return plain;
}

bool DevicePrefs::GetBool(std::string_view key, bool defaultValue) {
    // Booleans are kept as ints: 1 is true and any other stored number reads as false.
    return prefs().getInt(PerDeviceKey(key), defaultValue ? 1 : 0) == 1;
}

void DevicePrefs::SetString(std::string_view key, std::string_view value) { prefs().setString(PerDeviceKey(key), value); }
void DevicePrefs::SetInt(std::string_view key, int value) { prefs().setInt(PerDeviceKey(key), value); }
void DevicePrefs::SetFloat(std::string_view key, float value) { prefs().setFloat(PerDeviceKey(key), value); }
void DevicePrefs::SetBool(std::string_view key, bool value) { prefs().setInt(PerDeviceKey(key), value ? 1 : 0); }

// Both keys are checked because a value not yet moved by a getter still sits under the plain one.
bool DevicePrefs::HasKey(std::string_view key) { return prefs().hasKey(PerDeviceKey(key)) || prefs().hasKey(key); }

}  // namespace kelvaro
