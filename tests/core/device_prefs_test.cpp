/*
 * Checks DevicePrefs, which stores preferences under the device identifier followed by the key.
 * Reading an integer, float or string that exists only under its plain key moves it to the
 * per-device key, while booleans are not moved. The tests look at the engine's preferences
 * directly to see which key holds the value.
 */
#include <gtest/gtest.h>

#include "core/device_prefs.h"
#include "support/engine_fixture.h"

namespace {

using kelvaro::DevicePrefs;

class PerDevice : public testing_support::EngineFixture {
protected:
    engine::Preferences& prefs() { return e().preferences(); }
};

TEST_F(PerDevice, KeysCarryTheDeviceIdentifier) {
    const auto& id = e().deviceUniqueIdentifier();
    EXPECT_EQ(DevicePrefs::PerDeviceKey("x"), id + "x");
    DevicePrefs::SetString("name", "v");
    EXPECT_EQ(prefs().getString(id + "name"), "v");
}

TEST_F(PerDevice, AnOlderIntegerMovesUnderThePerDeviceKey) {
    prefs().setInt("coins", 40);
    EXPECT_EQ(DevicePrefs::GetInt("coins", 7), 40);
    EXPECT_FALSE(prefs().hasKey("coins"));
    EXPECT_EQ(prefs().getInt(DevicePrefs::PerDeviceKey("coins")), 40);
    // The plain key is gone by now, so this second read is answered from the per-device key.
    EXPECT_EQ(DevicePrefs::GetInt("coins", 7), 40);
}

TEST_F(PerDevice, AbsentKeysGiveTheDefaultAndWriteNothing) {
    EXPECT_EQ(DevicePrefs::GetString("none", "fallback"), "fallback");
    EXPECT_EQ(DevicePrefs::GetInt("none", 3), 3);
    EXPECT_EQ(DevicePrefs::GetFloat("none", 1.5f), 1.5f);
    EXPECT_FALSE(DevicePrefs::GetBool("none"));
    // Reading with a default must not store that default.
    EXPECT_EQ(prefs().count(), 0u);
}

TEST_F(PerDevice, FloatsAndStringsMigrateUnchanged) {
    prefs().setFloat("volume", 0.35f);
    prefs().setString("name", "Ada");
    EXPECT_EQ(DevicePrefs::GetFloat("volume"), 0.35f);
    EXPECT_EQ(DevicePrefs::GetString("name", ""), "Ada");
    EXPECT_FALSE(prefs().hasKey("volume"));
    EXPECT_FALSE(prefs().hasKey("name"));
}

TEST_F(PerDevice, TheAbsenceMarkersCountAsAbsent) {
    // INT_MIN, the lowest float and this string mean "no value" inside DevicePrefs, so storing one
    // of them reads back as the caller's default.
    DevicePrefs::SetInt("i", INT_MIN);
    DevicePrefs::SetFloat("f", -3.4028235e38f);
    DevicePrefs::SetString("s", "NOSUCHPREFKEY7");
    EXPECT_EQ(DevicePrefs::GetInt("i", 9), 9);
    EXPECT_EQ(DevicePrefs::GetFloat("f", 9), 9);
    EXPECT_EQ(DevicePrefs::GetString("s", "d"), "d");
}

TEST_F(PerDevice, FlagsDoNotMigrateButHaveTheirKey) {
    prefs().setInt("android_restored", 1);
    EXPECT_FALSE(DevicePrefs::GetBool("android_restored"));
    // HasKey also accepts the plain key, although GetBool ignores it.
    EXPECT_TRUE(DevicePrefs::HasKey("android_restored"));
    DevicePrefs::SetBool("android_restored", true);
    EXPECT_TRUE(DevicePrefs::GetBool("android_restored"));
    EXPECT_TRUE(prefs().hasKey("android_restored")) << "the plain key is left as it was";
}

TEST_F(PerDevice, TheIdentifierIsStableAcrossRuns) {
    const auto folder = useDataFolder();
    const std::string first = e().deviceUniqueIdentifier();
    // A fresh engine on the same data folder plays the part of the next run. The first identifier
    // was copied into a string because the old engine is destroyed here.
    engine.reset();
    engine.emplace();
    engine->setPersistentDataPath(folder);
    EXPECT_EQ(engine->deviceUniqueIdentifier(), first);
    EXPECT_EQ(first.size(), 32u);
}

}  // namespace
