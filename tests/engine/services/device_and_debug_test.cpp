/*
 * Tests two engine services: the device identifier kept in the data folder, and the debug options
 * that game code registers in containers. The identifier tests prepare the folder, load an
 * identifier and look at the files and the error log afterwards; rebuilding the engine on the same
 * folder plays the part of a second run. The debug tests register options with callbacks that
 * touch local variables, then press or switch them by category and name. Failures show up as log
 * entries, which is why many tests count them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/file_system.h"
#include "engine/services/debug_options.h"
#include "engine/services/device_identity.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::DebugOptions;
using engine::DeviceIdentity;
using engine::FileSystem;
using engine::Log;
using engine::LogLevel;

// Describes identifiers that the engine makes itself: 32 lowercase hexadecimal digits. Loading is
// laxer, as the handwritten identifier in a later test has capitals and would fail here.
bool wellFormed(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class DeviceIdentityTest : public testing_support::EngineFixture {};

TEST_F(DeviceIdentityTest, MadeOnceAndKeptInTheDataFolder) {
    const fs::path folder = useDataFolder();
    const std::string id = e().deviceUniqueIdentifier();
    EXPECT_TRUE(wellFormed(id)) << id;
    EXPECT_EQ(e().deviceUniqueIdentifier(), id);
    // The file ends in a line feed that is not part of the identifier, so loading has to strip it.
    EXPECT_EQ(FileSystem::readFile(folder / DeviceIdentity::fileName), id + "\n");

    // A new engine holds nothing in memory, so an equal identifier now has to come from the file.
    engine.reset();
    engine.emplace();
    e().setPersistentDataPath(folder);
    EXPECT_EQ(e().deviceUniqueIdentifier(), id) << "the same device in the next run";
    EXPECT_EQ(DeviceIdentity::load(folder), id);
}

TEST_F(DeviceIdentityTest, EachDataFolderIsADeviceOfItsOwn) {
    const fs::path folder = useDataFolder();
    const std::string first = e().deviceUniqueIdentifier();
    // An identifier held in memory must not outlive a change of folder. Going back to the first
    // folder below must bring the first identifier again, not the second.
    e().setPersistentDataPath(folder / "other");
    const std::string second = e().deviceUniqueIdentifier();
    EXPECT_TRUE(wellFormed(second));
    EXPECT_NE(first, second);
    e().setPersistentDataPath(folder);
    EXPECT_EQ(e().deviceUniqueIdentifier(), first);
}

TEST_F(DeviceIdentityTest, ADamagedIdentifierIsKeptAsideAndReplaced) {
    const fs::path folder = useDataFolder();
    const fs::path file = folder / DeviceIdentity::fileName;
    // The cases are an empty file, plain text, one digit too few, one too many, 32 characters with
    // a space among them (16 + 1 + 15), and 32 characters ending in g, just past the hexadecimal
    // digits. The last two have the right length, so a check of the size alone would let them
    // through.
    for (const std::string& damaged : {std::string(), std::string("not an id"), std::string(31, 'a'),
                                      std::string(33, 'a'), std::string(16, 'a') + " " + std::string(15, 'a'),
                                      std::string(31, 'a') + "g"}) {
        Log::clear();
        // Each round starts from an empty folder, so the copy kept aside is number 1 again and no
        // identifier from the round before is found.
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(file, std::ios::binary) << damaged;
        const std::string id = DeviceIdentity::load(folder);
        EXPECT_TRUE(wellFormed(id)) << damaged;
        EXPECT_EQ(Log::count(LogLevel::Error, "damaged"), 1u) << damaged;
        EXPECT_EQ(FileSystem::readFile(folder / "device_id.damaged-1"), damaged);
        // A second load must find the replacement on disk; a fresh identifier here would mean that
        // it had not been saved.
        EXPECT_EQ(DeviceIdentity::load(folder), id) << "the new one is kept";
    }
}

// Keys are kept under the identifier, so one that may still be in the file is never written over:
// the run uses one of its own.
TEST_F(DeviceIdentityTest, AnIdentifierThatCannotBeReadOrKeptAsideIsLeftAsItIs) {
    const fs::path folder = useDataFolder();
    const fs::path file = folder / DeviceIdentity::fileName;
    // A folder with an entry in it takes the place of the file. The entry x shows afterwards that
    // the folder was neither removed nor replaced.
    fs::create_directories(file / "x");
    EXPECT_TRUE(wellFormed(DeviceIdentity::load(folder)));
    EXPECT_EQ(Log::count(LogLevel::Error, "cannot be read (a folder stands in its place)"), 1u);
    EXPECT_TRUE(fs::is_directory(file / "x"));

    fs::remove_all(file);
    std::ofstream(file) << "damaged";
    // Takes the names damaged-1 to damaged-9999, so that no free one is left to move the damaged
    // file to.
    for (int n = 1; n < 10000; ++n) std::ofstream(file.string() + ".damaged-" + std::to_string(n));
    EXPECT_TRUE(wellFormed(DeviceIdentity::load(folder)));
    EXPECT_EQ(Log::count(LogLevel::Error, "cannot be kept aside"), 1u);
    EXPECT_EQ(FileSystem::readFile(file), "damaged");
}

TEST_F(DeviceIdentityTest, AnIdentifierWrittenByHandStillReads) {
    const fs::path folder = useDataFolder();
    const std::string id = "0123456789ABCDEF0123456789abcdef";
    // Capitals and a Windows line ending are both accepted. The ending is cut off, but the letters
    // come back as written and not in lowercase.
    std::ofstream(folder / DeviceIdentity::fileName) << id << "\r\n";
    EXPECT_EQ(DeviceIdentity::load(folder), id);
    EXPECT_EQ(Log::count(LogLevel::Error), 0u);
}

TEST_F(DeviceIdentityTest, WithoutAFolderItLastsOneRun) {
    const std::string a = e().deviceUniqueIdentifier();
    EXPECT_TRUE(wellFormed(a));
    EXPECT_EQ(e().deviceUniqueIdentifier(), a);
    // Two loads without a folder give two identifiers, so it is the engine that has to hold on to
    // one for the length of a run.
    EXPECT_NE(DeviceIdentity::load({}), DeviceIdentity::load({}));
    EXPECT_EQ(Log::count(LogLevel::Error), 0u);
}

TEST_F(DeviceIdentityTest, AFolderThatCannotKeepItStillGivesOne) {
    const fs::path folder = useDataFolder();
    std::ofstream(folder / "blocked") << "a file where the folder should be";
    // The path names a plain file, so nothing can be created beneath it. The caller still gets a
    // usable identifier, and the log tells that it will not last.
    const std::string id = DeviceIdentity::load(folder / "blocked");
    EXPECT_TRUE(wellFormed(id));
    EXPECT_EQ(Log::count(LogLevel::Error, "Cannot keep the device identifier"), 1u);
}

class DebugOptionsTest : public testing_support::EngineFixture {
protected:
    using Option = DebugOptions::Option;
    DebugOptions& options() { return e().debugOptions(); }

    static Option button(std::string category, std::string name, std::function<void()> press) {
        Option o;
        o.category = std::move(category);
        o.name = std::move(name);
        o.kind = Option::Kind::Button;
        o.press = std::move(press);
        return o;
    }
    // The callbacks hold a reference to the value, so the variable must outlive the container that
    // the option is registered in.
    static Option toggle(std::string category, std::string name, bool& value) {
        Option o;
        o.category = std::move(category);
        o.name = std::move(name);
        o.kind = Option::Kind::Switch;
        o.get = [&value] { return value; };
        o.set = [&value](bool v) { value = v; };
        return o;
    }
    // Joins category and name so that an option filed under the wrong category shows in the
    // comparison. An empty category lists the options of all categories.
    std::vector<std::string> namesIn(std::string_view category) {
        std::vector<std::string> out;
        for (const auto& o : engine->debugOptions().options(category)) out.push_back(o.category + "/" + o.name);
        return out;
    }
};

TEST_F(DebugOptionsTest, ContainersGroupTheirOptionsUnderCategories) {
    bool ads = false;
    int coins = 0;
    const int shop = options().addContainer({button("Wallet", "Add coins", [&] { coins += 100; }),
                                             toggle("Ads", "No ads", ads)});
    options().addContainer({button("Wallet", "Reset", [&] { coins = 0; }), button("Levels", "Win", [] {})});

    // Categories come in the order of their first option, and Wallet is listed once although both
    // containers add to it.
    EXPECT_EQ(options().categories(), (std::vector<std::string>{"Wallet", "Ads", "Levels"}));
    EXPECT_EQ(namesIn("Wallet"), (std::vector<std::string>{"Wallet/Add coins", "Wallet/Reset"}));
    EXPECT_EQ(namesIn({}).size(), 4u);

    EXPECT_TRUE(options().press("Wallet", "Add coins"));
    EXPECT_TRUE(options().press("Wallet", "Add coins"));
    EXPECT_EQ(coins, 200);
    EXPECT_TRUE(options().setSwitch("Ads", "No ads", true));
    EXPECT_TRUE(ads);
    EXPECT_TRUE(options().options("Ads").front().get());

    // Removing the first container takes away Add coins and the whole Ads category, while Wallet
    // stays because Reset belongs to the second one. An id that was never given out is ignored.
    options().removeContainer(shop);
    options().removeContainer(12345);
    EXPECT_EQ(options().categories(), (std::vector<std::string>{"Wallet", "Levels"}));
    EXPECT_FALSE(options().press("Wallet", "Add coins"));
    EXPECT_TRUE(options().press("Wallet", "Reset"));
    EXPECT_EQ(coins, 0);
}

TEST_F(DebugOptionsTest, AnUnknownOrMismatchedOptionIsRefusedAndLogged) {
    bool flag = false;
    // Calling an empty std::function throws, so a button without a callback has to be refused
    // before the call.
    Option empty = button("Misc", "Nothing", nullptr);
    options().addContainer({toggle("Misc", "Flag", flag), button("Misc", "Go", [] {}), empty});

    EXPECT_FALSE(options().press("Misc", "Absent"));
    EXPECT_FALSE(options().press("Other", "Go"));
    EXPECT_FALSE(options().press("Misc", "Flag")) << "a switch is not a button";
    EXPECT_FALSE(options().setSwitch("Misc", "Go", true)) << "a button is not a switch";
    EXPECT_FALSE(options().press("Misc", "Nothing"));
    EXPECT_FALSE(flag);
    // Each of the five refused calls above leaves one entry.
    EXPECT_EQ(Log::count(LogLevel::Error, "No debug"), 5u);
}

TEST_F(DebugOptionsTest, AFailingOptionIsLoggedAndTheGameGoesOn) {
    options().addContainer({button("Misc", "Crash", [] { throw std::runtime_error("boom"); })});
    Option bad;
    bad.category = "Misc";
    bad.name = "Bad switch";
    bad.kind = Option::Kind::Switch;
    bad.set = [](bool) { throw std::runtime_error("bad switch"); };
    options().addContainer({bad});

    // The result tells that the option was found and called, not that its callback succeeded. The
    // exception stops at the service and goes to the log.
    EXPECT_TRUE(options().press("Misc", "Crash"));
    EXPECT_TRUE(options().setSwitch("Misc", "Bad switch", true));
    EXPECT_EQ(Log::count(LogLevel::Exception, "boom"), 1u);
    EXPECT_EQ(Log::count(LogLevel::Exception, "bad switch"), 1u);
    step();
}

TEST_F(DebugOptionsTest, AnOptionMayRemoveItsOwnContainerOrAddOthers) {
    // Declared before the container because the callback captures it by reference. It receives the
    // real id when addContainer returns, well before the button is pressed.
    int id = 0;
    int pressed = 0;
    id = options().addContainer({button("Once", "Close", [&] {
        ++pressed;
        options().removeContainer(id);
        // The callback goes on using its captures after its own container is gone, and the twenty
        // additions are likely to move stored options in memory. The press therefore has to keep
        // the running callback alive by some means other than the container.
        for (int i = 0; i < 20; ++i) options().addContainer({button("More", "N" + std::to_string(i), [] {})});
    })});
    EXPECT_TRUE(options().press("Once", "Close"));
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(options().press("Once", "Close"));
    EXPECT_EQ(options().options("More").size(), 20u);
}

TEST_F(DebugOptionsTest, StartsHiddenAndUninitialised) {
    EXPECT_FALSE(options().isInitialized());
    EXPECT_FALSE(options().isTriggerEnabled());
    options().init();
    options().setTriggerEnabled(true);
    EXPECT_TRUE(options().isInitialized());
    EXPECT_TRUE(options().isTriggerEnabled());
}

}  // namespace
