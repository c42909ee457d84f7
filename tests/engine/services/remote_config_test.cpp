/*
 * Checks how a RemoteConfig turns a JSON document into text values and typed reads, and when it
 * announces that loading is done. The first tests feed documents straight into a local instance
 * through setDocumentText or loadFile. The delivery tests use the engine's own instance instead:
 * they set its switches and add handlers before startUp, then step frames until the loaded event
 * comes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/remote_config.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

using engine::RemoteConfig;

// What the SDK keeps for each kind of member: objects and arrays as compact JSON, strings as
// themselves, numbers and booleans as their JSON text, null as nothing.
TEST(RemoteConfig, KeepsEachMemberAsText) {
    RemoteConfig rc;
    ASSERT_TRUE(rc.setDocumentText(R"({
        "object": {"b": [1, 2], "a": "x"},
        "array": [ {"k": 1}, 2 ],
        "string": "{\"inner\": 1}",
        "int": 42,
        "float": 1.25,
        "bool": true,
        "null": null
    })"));
    // Only the whitespace goes. The member b still stands before a, so members inside an object
    // keep the document's order.
    EXPECT_EQ(rc.getString("object"), R"({"b":[1,2],"a":"x"})");
    EXPECT_EQ(rc.getString("array"), R"([{"k":1},2])");
    EXPECT_EQ(rc.getString("string"), R"({"inner": 1})");
    EXPECT_EQ(rc.getString("int"), "42");
    EXPECT_EQ(rc.getString("float"), "1.25");
    EXPECT_EQ(rc.getString("bool"), "true");
    EXPECT_FALSE(rc.hasKey("null"));
    EXPECT_EQ(rc.getString("null", "fallback"), "fallback");
    EXPECT_EQ(rc.getString("absent", "fallback"), "fallback");
    // The top-level keys come back in alphabetical order, not the document's, and the null member
    // is not among them.
    EXPECT_EQ(rc.keys(), (std::vector<std::string>{"array", "bool", "float", "int", "object", "string"}));
}

struct TypedCase {
    const char* text;  // the member's JSON value
    int asInt;
    float asFloat;
    bool asBool;
};

// Defaults are -1, -1.5 and true, so a read that falls back shows.
class TypedReads : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedReads, ParseTheTextOrGiveTheDefault) {
    RemoteConfig rc;
    // The case's text is pasted in as raw JSON, so a string case carries its own quotes: "\"0.5\""
    // makes {"k": "0.5"}.
    ASSERT_TRUE(rc.setDocumentText(std::string(R"({"k": )") + GetParam().text + "}"));
    EXPECT_EQ(rc.getInt("k", -1), GetParam().asInt);
    // Exact comparison works because float holds each expected value exactly, 2147483648 (2 to the
    // 31st) included.
    EXPECT_EQ(rc.getFloat("k", -1.5f), GetParam().asFloat);
    EXPECT_EQ(rc.getBool("k", true), GetParam().asBool);
}

// Cases are named by index because JSON text holds characters that a googletest name may not.
INSTANTIATE_TEST_SUITE_P(
    RemoteConfig, TypedReads,
    ::testing::Values(TypedCase{"7", 7, 7.0f, true}, TypedCase{"-12", -12, -12.0f, true},
                      TypedCase{"1.25", -1, 1.25f, true},     // an integer read takes the whole text or nothing
                      TypedCase{"\"0.5\"", -1, 0.5f, true},   // a string holding a number reads as the number
                      TypedCase{"\"1,5\"", -1, -1.5f, true},  // a decimal comma is not the "C" form
                      TypedCase{"2147483648", -1, 2147483648.0f, true},  // past the 32-bit range
                      TypedCase{"false", -1, -1.5f, false}, TypedCase{"\"False\"", -1, -1.5f, false},
                      TypedCase{"\"nan\"", -1, -1.5f, true}, TypedCase{"\"\"", -1, -1.5f, true},
                      TypedCase{"\" 3\"", -1, -1.5f, true}, TypedCase{"{\"a\":1}", -1, -1.5f, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(RemoteConfig, ADocumentThatIsNotAnObjectIsRefusedAndTheValuesStay) {
    RemoteConfig rc;
    ASSERT_TRUE(rc.setDocumentText(R"({"keep": 1})"));
    // Three valid JSON values that are not objects, then a cut-off object and an empty text that
    // do not parse at all.
    for (const char* text : {"[1, 2]", "\"text\"", "3", "{\"a\": ", ""}) {
        std::string error;
        EXPECT_FALSE(rc.setDocumentText(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // The earlier document must survive each refusal, so nothing may be replaced before the
        // new text is accepted.
        EXPECT_EQ(rc.getInt("keep"), 1) << text;
    }
}

TEST(RemoteConfig, FilesThatCannotBeReadOrAreNotObjectsGiveOneLineNamingTheFile) {
    testing_support::ContentFolder folder;
    const auto missing = folder.root() / "missing.json";
    const auto broken = folder.root() / "broken.json";
    const auto good = folder.root() / "good.json";
    // The cut-off text has line breaks of its own, so an error that quoted it raw would fail the
    // one-line check below.
    testing_support::writeFile(broken, "{\n\"a\": [1,\n");
    testing_support::writeFile(good, R"({"a": 3})");
    RemoteConfig rc;
    for (const auto& file : {missing, broken}) {
        std::string error;
        EXPECT_FALSE(rc.loadFile(file, error));
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(rc.loadFile(good, error)) << error;
    EXPECT_EQ(rc.getInt("a"), 3);
}

class RemoteConfigDelivery : public testing_support::EngineFixture {
protected:
    // Frames stepped until the loaded event came (the event's frame included), if it came.
    std::optional<int> framesUntilLoaded(bool batch, int limit) {
        e().setBatchMode(batch);
        // Stays -1 until the event comes. The loop below tests it, so stepping stops with the
        // frame that delivers the event.
        int loadedAt = -1;
        e().remoteConfig().addLoadedHandler([&] { loadedAt = e().clock().frameCount(); });
        e().startUp();
        for (int i = 0; i < limit && loadedAt < 0; ++i) step();
        if (loadedAt < 0) return std::nullopt;
        return loadedAt;
    }
};

TEST_F(RemoteConfigDelivery, InBatchModeTheEventComesTheNextFrameOnce) {
    EXPECT_EQ(framesUntilLoaded(true, 5), 1);
    // Thirty frames more also cover the half second a windowed run waits, so a second, late event
    // would show in the count.
    step(30);
    EXPECT_EQ(e().remoteConfig().loadedCount(), 1);
}

TEST_F(RemoteConfigDelivery, InTheWindowItComesAfterHalfASecondOfRealTime) {
    // 30 frames of 1/60 s make the half second.
    EXPECT_EQ(framesUntilLoaded(false, 100), 30);
}

TEST_F(RemoteConfigDelivery, TestsCanMakeItLateOrWithholdIt) {
    e().remoteConfig().setDeliveryDelay(1.0);
    // One second at 1/60 s a frame is 60 frames. Batch mode alone would give 1, so a delay that
    // was set wins over it.
    EXPECT_EQ(framesUntilLoaded(true, 100), 60);
}

TEST_F(RemoteConfigDelivery, AWithheldEventNeverComes) {
    e().remoteConfig().setWithheld(true);
    EXPECT_EQ(framesUntilLoaded(true, 100), std::nullopt);
    EXPECT_EQ(e().remoteConfig().loadedCount(), 0);
}

TEST_F(RemoteConfigDelivery, WithoutADocumentItComesWithNoValues) {
    // Starts false, so a true at the end also proves that the handler ran.
    bool empty = false;
    e().remoteConfig().addLoadedHandler([&] { empty = e().remoteConfig().keys().empty(); });
    EXPECT_EQ(framesUntilLoaded(true, 5), 1);
    EXPECT_TRUE(empty);
}

TEST_F(RemoteConfigDelivery, AThrowingHandlerIsLoggedAndTheOthersRun) {
    auto& rc = e().remoteConfig();
    std::vector<std::string> calls;
    // Declared before the handler that captures it by reference, since the id is known only once
    // addLoadedHandler has returned.
    int selfId = 0;
    rc.addLoadedHandler([&] {
        calls.push_back("first");
        throw std::runtime_error("handler failed");
    });
    selfId = rc.addLoadedHandler([&] {
        calls.push_back("once");
        // Removes the handler while the handlers are being called; "last" must still run in the
        // same round.
        rc.removeLoadedHandler(selfId);
    });
    rc.addLoadedHandler([&] { calls.push_back("last"); });
    rc.raiseLoaded();
    rc.raiseLoaded();
    // The first round calls all three, the second only the two that are left.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "once", "last", "first", "last"}));
    // "first" stays registered after throwing, so two rounds log two exceptions.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception, "handler failed"), 2u);
}

}  // namespace
