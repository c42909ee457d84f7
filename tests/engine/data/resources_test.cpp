/*
 * Checks how assets are loaded from JSON files by path, kept as single shared objects, and
 * unloaded. Two small asset classes are registered under type names, and each test writes
 * documents into its own content folder before asking Resources for them. A load turns the path
 * into a file below the root, picks the class from "$type" or from the request, fills the listed
 * fields and enables the object. Later loads return that same object until unloadAll() or the
 * engine's end. Failures give a null pointer and a logged error, so most tests check both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/data/asset_types.h"
#include "engine/data/resources.h"
#include "engine/ref.h"
#include "support/engine_fixture.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;

// The two counters are left out of fields(), so a document cannot set them. They show how often
// one object was enabled and disabled, which reveals a hidden second load.
class TestCard : public engine::AssetOf<TestCard> {
public:
    // These initial values are what an asset keeps when its document does not mention the field.
    int power = 3;
    std::string title = "untitled";
    int enables = 0;
    int disables = 0;

    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
    static constexpr auto fields() {
        return std::make_tuple(engine::field("power", &TestCard::power), engine::field("title", &TestCard::title));
    }
};

class TestPotion : public engine::AssetOf<TestPotion> {
public:
    float strength = 1.0f;
    static constexpr auto fields() { return std::make_tuple(engine::field("strength", &TestPotion::strength)); }
};

// These objects tie the "$type" strings to the classes, so the names must match those in the
// documents below. They stand at namespace scope to exist before the first test loads anything.
const engine::AssetType<TestCard> cardType("ResourcesTestCard");
const engine::AssetType<TestPotion> potionType("ResourcesTestPotion");

const char* const card = R"({"$type": "ResourcesTestCard", "power": 7})";
const char* const potion = R"({"$type": "ResourcesTestPotion", "strength": 2.5})";

// Content in a temporary folder of its own, so the tests never depend on the shipped content.
class ResourcesTest : public testing_support::EngineFixture {
protected:
    // The base SetUp must run first, since resources() reaches through the engine. The root is
    // pointed at the test's folder before anything is loaded.
    void SetUp() override {
        EngineFixture::SetUp();
        fs::create_directories(root);
        resources().setRoot(root);
    }

    engine::Resources& resources() { return e().resources(); }
    // Creates missing subfolders and replaces an existing file. The temporary stream closes at the
    // end of its statement, so a load straight afterwards sees the whole text.
    void put(const std::string& path, const std::string& text) const {
        const fs::path file = root / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    template <class T>
    static std::vector<std::string> names(const std::vector<T*>& assets) {
        std::vector<std::string> out;
        for (const T* a : assets) out.push_back(a->name());
        return out;
    }

    // The root two levels down: paths that climb out of it still land in the temporary folder.
    const testing_support::TemporaryFolder folder{"hexring-content"};
    // This path and the next are built from folder, and members are initialised in the order they
    // are declared, so folder has to stay above them.
    const fs::path root = folder / "tree" / "content";
    const fs::path outside = folder / "outside";
};

TEST_F(ResourcesTest, LoadsOnceWithStableIdentity) {
    put("Cards/fire.json", card);
    TestCard* first = resources().load<TestCard>("Cards/fire");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "fire");
    EXPECT_EQ(first->power, 7);
    EXPECT_EQ(first->title, "untitled") << "what the document leaves out keeps the class's value";
    EXPECT_TRUE(resources().isLoaded("Cards/fire"));

    put("Cards/fire.json", R"({"$type": "ResourcesTestCard", "power": 99})");
    // Doubled slashes and "." parts are folded away before the lookup, so all four spellings lead
    // to one object.
    for (const char* spelling : {"Cards/fire", "Cards//fire", "./Cards/fire", "Cards/./fire"}) {
        EXPECT_EQ(resources().load<TestCard>(spelling), first) << spelling;
    }
    EXPECT_EQ(first->power, 7) << "loaded once, not again from the changed file";
    EXPECT_EQ(first->enables, 1);
    EXPECT_EQ(resources().load<engine::Asset>("Cards/fire"), first) << "the same object through its base";
}

TEST_F(ResourcesTest, ADocumentWithoutATypeIsBuiltAsTheRequestedOne) {
    put("plain.json", R"({"strength": 4})");
    TestPotion* p = resources().load<TestPotion>("plain");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->strength, 4.0f);
    // The source document is kept as it was written, without the type that the request supplied.
    EXPECT_EQ(p->sourceDocument(), engine::JsonMapping::parse(std::string_view(R"({"strength": 4})")));
}

TEST_F(ResourcesTest, AMissingAssetLogsAndIsFoundOnceItsFileAppears) {
    EXPECT_EQ(resources().load<TestCard>("Cards/later"), nullptr);
    EXPECT_EQ(Log::count(LogLevel::Error, "Resource not found: Cards/later"), 1u);
    EXPECT_FALSE(resources().isLoaded("Cards/later"));

    // A failed load leaves nothing behind that would block a later one, so the same path works as
    // soon as the file exists.
    put("Cards/later.json", card);
    TestCard* found = resources().load<TestCard>("Cards/later");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->power, 7);
    EXPECT_EQ(resources().load<TestCard>("Cards/later"), found);
}

TEST_F(ResourcesTest, ABrokenAssetLogsYieldsNoneAndIsTriedAgain) {
    // Every case has to log one general error that names the resource and one match for its
    // particular cause.
    struct Case {
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"{\"power\": ", "malformed JSON"},
        {"[1, 2]", "an asset is a JSON object"},
        {R"({"$type": "NoSuchType"})", "unknown asset type \"NoSuchType\""},
        {R"({"$type": 5})", "unknown asset type 5"},
        {R"({"$type": "ResourcesTestCard", "power": "high"})", "power: expected an integer, got a string"},
    };
    for (const Case& c : cases) {
        // The log is cleared for each case, because the expected count of 1 would otherwise
        // include the errors of the cases before.
        Log::clear();
        put("broken.json", c.text);
        EXPECT_EQ(resources().load<TestCard>("broken"), nullptr) << c.text;
        EXPECT_EQ(Log::count(LogLevel::Error, "Resource broken cannot be read"), 1u) << c.text;
        EXPECT_EQ(Log::count(LogLevel::Error, c.logged), 1u) << c.text;
        EXPECT_FALSE(resources().isLoaded("broken"));
    }
    put("broken.json", card);
    EXPECT_NE(resources().load<TestCard>("broken"), nullptr) << "mended, it loads";
}

TEST_F(ResourcesTest, AnAbstractRequestNeedsATypedDocument) {
    put("untyped.json", R"({"power": 1})");
    // Asset is only a base here: with no "$type" in the document, nothing says which class to
    // build.
    EXPECT_EQ(resources().load<engine::Asset>("untyped"), nullptr);
    EXPECT_EQ(Log::count(LogLevel::Error, "names no type"), 1u);
}

TEST_F(ResourcesTest, AskingForTheWrongTypeYieldsNoneAndKeepsTheAsset) {
    put("Cards/fire.json", card);
    EXPECT_EQ(resources().load<TestPotion>("Cards/fire"), nullptr);
    EXPECT_EQ(Log::count(LogLevel::Error, "not of the requested type"), 1u);
    TestCard* c = resources().load<TestCard>("Cards/fire");
    ASSERT_NE(c, nullptr);
    // Enabled once over both requests: the refused one neither destroys the asset nor makes a
    // second copy of it.
    EXPECT_EQ(c->enables, 1);
}

TEST_F(ResourcesTest, LoadAllGoesInNameOrderAcrossSubfoldersAndFiltersByType) {
    put("Deck/b.json", card);
    put("Deck/a.json", card);
    put("Deck/sub/c.json", card);
    put("Deck/sub/deeper/d.json", card);
    put("Deck/potion.json", potion);
    // Two traps: readme.txt holds a valid card but lacks the .json ending, and Deck2 begins with
    // the same letters as Deck without lying inside it.
    put("Deck/readme.txt", card);
    put("Deck2/e.json", card);
    put("f.json", card);

    const auto cards = resources().loadAll<TestCard>("Deck");
    EXPECT_EQ(names(cards), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(names(resources().loadAll<TestPotion>("Deck")), std::vector<std::string>{"potion"});
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(resources().load<TestCard>("Deck/sub/c"), cards[2]) << "the same objects as one by one";
    EXPECT_EQ(resources().loadAll<TestCard>("Deck/"), cards);
    EXPECT_EQ(names(resources().loadAll<TestCard>("Deck/sub")), (std::vector<std::string>{"c", "d"}));
    // The six are a, b, c, d, e and f; the potion is filtered out by its type.
    EXPECT_EQ(resources().loadAll<TestCard>("").size(), 6u) << "the whole content folder";
    // Unlike a single missing asset, a missing folder is no error and simply gives an empty list.
    EXPECT_TRUE(resources().loadAll<TestCard>("Absent").empty());
    EXPECT_EQ(Log::count(LogLevel::Error), 0u);
}

TEST_F(ResourcesTest, LoadAllWorksWhateverTheRootIsSpelt) {
    put("Deck/a.json", card);
    put("Deck/sub/b.json", card);
    // Three spellings of one folder: a trailing slash, a "." part, and a step into Deck and back
    // out. Asset paths must come out relative to the root in each case, or isLoaded() would not
    // find "Deck/sub/b".
    for (const fs::path& spelling : {fs::path(root.string() + "/"), root / "." / "", root / "Deck" / ".."}) {
        // A new Resources for every spelling, so that no object loaded under an earlier one can
        // answer.
        engine::Resources fresh;
        fresh.setRoot(spelling);
        EXPECT_EQ(names(fresh.loadAll<TestCard>("Deck")), (std::vector<std::string>{"a", "b"})) << spelling;
        EXPECT_TRUE(fresh.isLoaded("Deck/sub/b")) << spelling;
    }
}

TEST_F(ResourcesTest, APathThatLeavesOrClimbsIsRefused) {
    put("Cards/fire.json", card);
    fs::create_directories(outside);
    // Real, valid cards lie at the places the paths climb to, so a null result comes from the
    // refusal and not from a missing file.
    std::ofstream(outside / "secret.json") << card;
    std::ofstream(root.parent_path() / "beside.json") << card;
    const std::string outsideName = outside.filename().string();

    // "Cards/../Cards/fire" would end up inside the root at an existing card and is refused all
    // the same: any ".." part is enough. An empty path or "." names no asset, although loadAll()
    // accepts an empty folder as the root.
    for (const std::string& path : {std::string("../beside"), "../../" + outsideName + "/secret", std::string("Cards/../../beside"),
                                    std::string("Cards/../Cards/fire"), (outside / "secret").string(), std::string(""),
                                    std::string(".")}) {
        Log::clear();
        EXPECT_EQ(resources().load<TestCard>(path), nullptr) << path;
        EXPECT_EQ(Log::count(LogLevel::Error, "Bad resource path"), 1u) << path;
    }
    for (const std::string& folder : {std::string(".."), std::string("Cards/../.."), outside.string()}) {
        Log::clear();
        EXPECT_TRUE(resources().loadAll<TestCard>(folder).empty()) << folder;
        EXPECT_EQ(Log::count(LogLevel::Error, "Bad resource folder"), 1u) << folder;
    }
}

TEST_F(ResourcesTest, UnloadingDisablesAndDestroysAndTheNextLoadIsFresh) {
    put("Cards/fire.json", card);
    TestCard* first = resources().load<TestCard>("Cards/fire");
    ASSERT_NE(first, nullptr);
    first->power = 50;  // changed at run time, as the game changes its data assets
    engine::Ref<TestCard> ref(*first);
    // This extra owner keeps the old object in memory after unloading. Its counter can then still
    // be read, and the new asset cannot land at the same address, which would upset the comparison
    // of pointers below.
    const auto kept = std::static_pointer_cast<TestCard>(first->shared_from_this());

    resources().unloadAll();
    EXPECT_EQ(kept->disables, 1);
    // The handle is empty even though kept still holds the object, so it follows the unloading and
    // not the release of memory.
    EXPECT_FALSE(ref) << "a handle reads as empty once the asset is unloaded";
    EXPECT_FALSE(resources().isLoaded("Cards/fire"));

    TestCard* again = resources().load<TestCard>("Cards/fire");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, kept.get());
    // The value comes from the file again; the 50 set at run time went with the old object and was
    // never written back.
    EXPECT_EQ(again->power, 7);
    EXPECT_EQ(again->enables, 1);

    engine::Ref<TestCard> againRef(*again);
    engine.reset();  // the engine's end unloads too
    EXPECT_FALSE(againRef) << "destroyed with the engine";
}

}  // namespace
