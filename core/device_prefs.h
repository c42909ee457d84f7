#pragma once

#include <climits>
#include <string>
#include <string_view>

namespace kelvaro {

// Preferences whose keys carry this device's unique identifier as a prefix. A value an older build
// wrote under the plain key is moved under the per-device key the first time it is read.
class DevicePrefs {
public:
    static constexpr const char* unexistingString = "NOSUCHPREFKEY7";
    static constexpr int unexistingInt = INT_MIN;
    static constexpr float unexistingFloat = -3.4028235e38f;

    static std::string PerDeviceKey(std::string_view key);

    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    static bool HasKey(std::string_view key);

private:
    static const std::string& _keyPrefix();
};

}  // namespace kelvaro
