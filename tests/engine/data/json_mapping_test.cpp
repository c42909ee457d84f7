/*
 * Checks how JsonMapping turns records into JSON text and back, driven by the fields() tuple of a
 * record. One table runs its texts through both read modes: read() starts from an empty record,
 * overwrite() changes an existing one and keeps what the text omits. A second table pins the whole
 * error message, path included, for values that do not fit. The remaining tests cover malformed
 * text, the written form, the round trip, and numbers under locales that write a comma for the
 * decimal point.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/json_mapping.h"
#include "engine/math/vector3.h"

namespace {

using engine::field;
using engine::JsonMapping;
using engine::JsonMappingError;

// The gap before 7 shows that an enumerator is read and written by its value, not by its position.
enum class Mode : int { Off = 0, On = 1, Boosted = 7 };

// The initialisers 5 and "init" must not show up in a fresh read: {"a": 3} gives {3, ""}, not {3,
// "init"}.
struct Inner {
    int a = 5;
    std::string s = "init";
    bool operator==(const Inner&) const = default;
    static constexpr auto fields() { return std::make_tuple(field("a", &Inner::a), field("s", &Inner::s)); }
};

// Every member has an initialiser that differs from its empty value, so a fresh read that falls back
// on the initialisers shows.
struct Record {
    std::int64_t big = 11;
    std::uint64_t ubig = 12;
    int small = 13;
    float f = 1.5f;
    bool flag = true;
    std::string text = "hello";
    Mode mode = Mode::On;
    engine::Vector3 pos{1, 2, 3};
    Inner inner;
    std::vector<Inner> list{Inner{}};
    std::vector<int> numbers{1};
    std::map<std::string, int> named{{"init", 1}};
    std::map<int, std::string> byId{{1, "init"}};
    std::optional<Inner> maybe = Inner{};

    bool operator==(const Record&) const = default;
    // The order of this tuple is the order in which members are written, so moving an entry
    // changes the text expected in WritesInDeclarationOrderCompactOrIndented. A new member needs
    // an entry here, an empty value in empty() and a telling one in prefilled(); without the entry
    // the mapping has no way to see it.
    static constexpr auto fields() {
        return std::make_tuple(field("big", &Record::big), field("ubig", &Record::ubig), field("small", &Record::small),
                               field("f", &Record::f), field("flag", &Record::flag), field("text", &Record::text),
                               field("mode", &Record::mode), field("pos", &Record::pos), field("inner", &Record::inner),
                               field("list", &Record::list), field("numbers", &Record::numbers),
                               field("named", &Record::named), field("byId", &Record::byId),
                               field("maybe", &Record::maybe));
    }
};

// GoogleTest finds this by argument lookup and prints a failed comparison as JSON instead of raw
// bytes.
void PrintTo(const Record& r, std::ostream* os) { *os << JsonMapping::write(r); }

// What a fresh read of "{}" must give: every member empty, nested records included.
Record empty() {
    Record r;
    r.big = 0;
    r.ubig = 0;
    r.small = 0;
    r.f = 0;
    r.flag = false;
    r.text.clear();
    r.mode = Mode::Off;
    r.pos = {};
    r.inner = {0, ""};
    r.list.clear();
    r.numbers.clear();
    r.named.clear();
    r.byId.clear();
    r.maybe.reset();
    return r;
}

// The record an overwrite starts from: nothing in it is empty or an initialiser.
Record prefilled() {
    Record r;
    r.big = -7;
    r.ubig = 8;
    r.small = 9;
    r.f = -2.25f;
    r.flag = true;
    r.text = "pre";
    r.mode = Mode::Boosted;
    r.pos = {4, 5, 6};
    r.inner = {21, "pre"};
    r.list = {{1, "x"}, {2, "y"}};
    r.numbers = {9, 8};
    r.named = {{"k", 1}};
    r.byId = {{4, "four"}};
    r.maybe = Inner{31, "maybe"};
    return r;
}

// Takes the record by value, so the change is made on a copy and a table row can state just what
// differs from empty() or prefilled().
template <class F>
Record with(Record r, F&& change) {
    change(r);
    return r;
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits and underscores.
struct ReadCase {
    const char* name;
    const char* json;
    Record fresh;
    Record overwritten;
};

constexpr std::int64_t kMaxInt64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinInt64 = std::numeric_limits<std::int64_t>::min();
constexpr std::uint64_t kMaxUint64 = std::numeric_limits<std::uint64_t>::max();

// One table for both read modes: the fresh result and the result of overwriting prefilled().
const std::vector<ReadCase>& readCases() {
    // A local static is built on the first call, so the table is ready when the suite below asks
    // for it during static initialisation. The overwritten column shows how the kinds of member
    // differ. Lists of records merge by position: over {1, "x"}, {2, "y"} the text [{}] leaves one
    // element, {1, "x"}. Maps are replaced whole, so the key "k" is gone after {"z": 1, "a": -2}.
    // An optional that already holds a record is merged into: {"a": 4} over {31, "maybe"} gives
    // {4, "maybe"}.
    static const std::vector<ReadCase> cases = {
        {"empty_object", "{}", empty(), prefilled()},
        {"unknown_members_ignored", R"({"nope": 1, "small": 4, "inner": {"zz": true}})",
         with(empty(), [](Record& r) { r.small = 4; }), with(prefilled(), [](Record& r) { r.small = 4; })},
        {"int64_extremes", R"({"big": 9223372036854775807, "ubig": 18446744073709551615})",
         with(empty(), [](Record& r) { r.big = kMaxInt64, r.ubig = kMaxUint64; }),
         with(prefilled(), [](Record& r) { r.big = kMaxInt64, r.ubig = kMaxUint64; })},
        {"int64_min", R"({"big": -9223372036854775808})", with(empty(), [](Record& r) { r.big = kMinInt64; }),
         with(prefilled(), [](Record& r) { r.big = kMinInt64; })},
        // 2^53 + 1 has no double: a reader that goes through double loses the last bit.
        {"above_2_pow_53", R"({"big": 9007199254740993, "ubig": 9223372036854775809})",
         with(empty(), [](Record& r) { r.big = 9007199254740993, r.ubig = 9223372036854775809ull; }),
         with(prefilled(), [](Record& r) { r.big = 9007199254740993, r.ubig = 9223372036854775809ull; })},
        {"integral_float_is_an_integer", R"({"small": 3.0, "big": -4e3})",
         with(empty(), [](Record& r) { r.small = 3, r.big = -4000; }),
         with(prefilled(), [](Record& r) { r.small = 3, r.big = -4000; })},
        {"enumeration_as_number", R"({"mode": 7})", with(empty(), [](Record& r) { r.mode = Mode::Boosted; }),
         with(prefilled(), [](Record& r) { r.mode = Mode::Boosted; })},
        {"scalars", R"({"f": 0.1, "flag": false, "text": "caf\u00e9 \"q\"\n"})",
         with(empty(), [](Record& r) { r.f = 0.1f, r.flag = false, r.text = "caf\xc3\xa9 \"q\"\n"; }),
         with(prefilled(), [](Record& r) { r.f = 0.1f, r.flag = false, r.text = "caf\xc3\xa9 \"q\"\n"; })},
        {"null_string_and_list_are_empty", R"({"text": null, "numbers": null, "named": null, "maybe": null})",
         empty(), with(prefilled(), [](Record& r) { r.text.clear(), r.numbers.clear(), r.named.clear(), r.maybe.reset(); })},
        // A nested record takes the same mode as its owner: fresh members empty, overwritten ones kept.
        {"nested_record_partial", R"({"inner": {"a": 3}, "pos": {"y": 9}})",
         with(empty(), [](Record& r) { r.inner = {3, ""}, r.pos = {0, 9, 0}; }),
         with(prefilled(), [](Record& r) { r.inner = {3, "pre"}, r.pos = {4, 9, 6}; })},
        // Lists take the text's length; an element at a position that existed keeps what the text omits.
        {"list_of_records", R"({"list": [{"s": "first"}, {"a": 2}, {"a": 3}]})",
         with(empty(), [](Record& r) { r.list = {{0, "first"}, {2, ""}, {3, ""}}; }),
         with(prefilled(), [](Record& r) { r.list = {{1, "first"}, {2, "y"}, {3, ""}}; })},
        {"shorter_list", R"({"list": [{}], "numbers": [5, 6, 7]})",
         with(empty(), [](Record& r) { r.list = {{0, ""}}, r.numbers = {5, 6, 7}; }),
         with(prefilled(), [](Record& r) { r.list = {{1, "x"}}, r.numbers = {5, 6, 7}; })},
        {"empty_list", R"({"list": [], "numbers": []})", empty(),
         with(prefilled(), [](Record& r) { r.list.clear(), r.numbers.clear(); })},
        {"maps_with_text_and_integer_keys", R"({"named": {"z": 1, "a": -2}, "byId": {"-3": "minus", "10": "ten", "4": "FOUR"}})",
         with(empty(), [](Record& r) { r.named = {{"a", -2}, {"z", 1}}, r.byId = {{-3, "minus"}, {4, "FOUR"}, {10, "ten"}}; }),
         with(prefilled(), [](Record& r) { r.named = {{"a", -2}, {"z", 1}}, r.byId = {{-3, "minus"}, {4, "FOUR"}, {10, "ten"}}; })},
        {"optional_record", R"({"maybe": {"a": 4}})", with(empty(), [](Record& r) { r.maybe = Inner{4, ""}; }),
         with(prefilled(), [](Record& r) { r.maybe = Inner{4, "maybe"}; })},
    };
    return cases;
}

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.json; }

class ReadModes : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadModes, FreshAndOverwrite) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(JsonMapping::read<Record>(std::string_view(c.json)), c.fresh);
    // Made anew for the case, because overwrite() changes it and the expected record counts from
    // an untouched prefilled().
    Record target = prefilled();
    JsonMapping::overwrite(target, std::string_view(c.json));
    EXPECT_EQ(target, c.overwritten);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadModes, ::testing::ValuesIn(readCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct MismatchCase {
    const char* json;
    const char* message;  // the whole message: the path, then what was wrong
};

void PrintTo(const MismatchCase& c, std::ostream* os) { *os << c.json; }

class Mismatch : public ::testing::TestWithParam<MismatchCase> {};

TEST_P(Mismatch, IsCaughtWithThePath) {
    const MismatchCase& c = GetParam();
    // Runs one read and compares the full message. A read that throws nothing is reported through
    // ADD_FAILURE, and an exception of another type is not caught here, so GoogleTest fails the
    // test for it.
    const auto expectMessage = [&](auto&& read) {
        try {
            read();
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const JsonMappingError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.json;
        }
    };
    expectMessage([&] { JsonMapping::read<Record>(std::string_view(c.json)); });
    Record target = prefilled();
    expectMessage([&] { JsonMapping::overwrite(target, std::string_view(c.json)); });
}

// The path grows from the outside in, with a colon after each step: the "x" in {"list": [{"a":
// "x"}]} is reported as "list: [0]: a: ...". An error at the root, as for "[]", has no path. The
// range cases sit right at the edge where they can: 2147483648 is one past the largest int and
// -2147483649 one below the smallest, while 1e39 is beyond the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Table, Mismatch,
    ::testing::Values(
        MismatchCase{R"({"small": "4"})", "small: expected an integer, got a string"},
        MismatchCase{R"({"small": 1.5})", "small: expected an integer, got 1.5"},
        MismatchCase{R"({"small": 2147483648})", "small: integer out of range: 2147483648"},
        MismatchCase{R"({"small": -2147483649})", "small: integer out of range: -2147483649"},
        MismatchCase{R"({"small": 3e9})", "small: integer out of range: 3000000000.0"},
        MismatchCase{R"({"ubig": -1})", "ubig: integer out of range: -1"},
        MismatchCase{R"({"big": 9223372036854775808})", "big: integer out of range: 9223372036854775808"},
        // 2^63 and 2^64 as fractions-free floats: one past the range, though the limits round to them.
        MismatchCase{R"({"big": 9223372036854775808.0})", "big: integer out of range: 9.223372036854776e+18"},
        MismatchCase{R"({"ubig": 18446744073709551616.0})", "ubig: integer out of range: 1.8446744073709552e+19"},
        MismatchCase{R"({"f": 1e39})", "f: number out of range for a float: 1e+39"},
        MismatchCase{R"({"f": "1.5"})", "f: expected a number, got a string"},
        MismatchCase{R"({"flag": null})", "flag: expected a boolean, got null"},
        MismatchCase{R"({"flag": 1})", "flag: expected a boolean, got a number"},
        MismatchCase{R"({"text": 5})", "text: expected a string, got a number"},
        MismatchCase{R"({"mode": "On"})", "mode: expected an integer, got a string"},
        MismatchCase{R"({"numbers": {}})", "numbers: expected an array, got an object"},
        MismatchCase{R"({"numbers": [1, true]})", "numbers: [1]: expected an integer, got a boolean"},
        MismatchCase{R"({"list": [{"a": "x"}]})", "list: [0]: a: expected an integer, got a string"},
        MismatchCase{R"({"list": [{}, {"s": []}]})", "list: [1]: s: expected a string, got an array"},
        MismatchCase{R"({"inner": 5})", "inner: expected an object, got a number"},
        MismatchCase{R"({"pos": {"x": "1"}})", "pos: x: expected a number, got a string"},
        MismatchCase{R"({"named": {"k": "v"}})", "named: k: expected an integer, got a string"},
        MismatchCase{R"({"byId": {"x": "y"}})", "byId: bad map key 'x'"},
        MismatchCase{R"({"byId": {"1": 2}})", "byId: 1: expected a string, got a number"},
        MismatchCase{R"({"maybe": {"a": null}})", "maybe: a: expected an integer, got null"},
        MismatchCase{"[]", "expected an object, got an array"}));

TEST(JsonMapping, MalformedTextIsAMappingError) {
    for (const char* text : {"", "{", R"({"a": })", "{} trailing"}) {
        EXPECT_THROW(JsonMapping::read<Record>(std::string_view(text)), JsonMappingError) << text;
        Record target = prefilled();
        EXPECT_THROW(JsonMapping::overwrite(target, std::string_view(text)), JsonMappingError) << text;
        // Malformed text must leave the target as it was, so the text has to be parsed to its end
        // before the first member is stored. "{} trailing" is the case where the fault comes after
        // a complete object.
        EXPECT_EQ(target, prefilled()) << text;
    }
}

TEST(JsonMapping, WritesInDeclarationOrderCompactOrIndented) {
    const Inner inner{-3, "a\"b"};
    EXPECT_EQ(JsonMapping::write(inner), R"({"a":-3,"s":"a\"b"})");
    EXPECT_EQ(JsonMapping::write(inner, true), "{\n  \"a\": -3,\n  \"s\": \"a\\\"b\"\n}");

    // A whole float keeps its fraction, as in 4.0, an enumeration is written as its number, and
    // the integer map key 4 becomes the text "4", since JSON member names are strings.
    const std::string text = JsonMapping::write(prefilled());
    EXPECT_EQ(text,
              R"({"big":-7,"ubig":8,"small":9,"f":-2.25,"flag":true,"text":"pre","mode":7,)"
              R"("pos":{"x":4.0,"y":5.0,"z":6.0},"inner":{"a":21,"s":"pre"},"list":[{"a":1,"s":"x"},{"a":2,"s":"y"}],)"
              R"("numbers":[9,8],"named":{"k":1},"byId":{"4":"four"},"maybe":{"a":31,"s":"maybe"}})");
}

TEST(JsonMapping, WriteThenReadGivesTheSameRecord) {
    Record r = prefilled();
    r.big = kMinInt64;
    r.ubig = kMaxUint64;
    r.f = 0.1f;
    r.list.push_back({std::numeric_limits<int>::min(), "\xe2\x82\xac"});
    r.byId[-1] = "";
    for (bool indented : {false, true}) {
        EXPECT_EQ(JsonMapping::read<Record>(JsonMapping::write(r, indented)), r);
        // Starting from the empty record means that a member missing from the written text would
        // stay empty and fail the comparison.
        Record target = empty();
        JsonMapping::overwrite(target, JsonMapping::write(r, indented));
        EXPECT_EQ(target, r);
    }
    // The shortest text that reads back as the float, not the float widened to a double.
    EXPECT_NE(JsonMapping::write(r).find(R"("f":0.1,)"), std::string::npos);
}

TEST(JsonMapping, TextThatIsNotUtf8IsAMappingError) {
    // The byte 0xff cannot occur in UTF-8, so the text has no valid JSON form, and write() must
    // throw instead of passing the byte on.
    Inner inner{1, "bad \xff byte"};
    EXPECT_THROW(JsonMapping::write(inner), JsonMappingError);
}

// A comma for the decimal point, as several of the game's markets write numbers.
class CommaDecimal : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds one character of value 3, which means groups of three digits: a stream
    // using this locale writes 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // The locale takes ownership of the facet, so it is not deleted here. global() returns the
        // locale that was in force, which TearDown puts back. The C library's name for LC_NUMERIC
        // is copied into a string because a later setlocale call may overwrite the text it points
        // to.
        _savedGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        if (const char* c = std::setlocale(LC_NUMERIC, nullptr)) _savedC = c;
    }
    void TearDown() override {
        // The C++ locale goes first: setting a global locale that has a name also sets the C
        // library's locale, so LC_NUMERIC has to be restored after it.
        std::locale::global(_savedGlobal);
        std::setlocale(LC_NUMERIC, _savedC.c_str());
    }

    // Writes numbers that a comma locale would change and looks for their plain form: 1234.5 would
    // come out as 1.234,5 and 1234567 as 1.234.567. The reads matter as much, since a conversion
    // that follows the locale would stop at the point in 2.75 and give 2. The fixture has to have
    // set the locale before this is called.
    static void expectCForm() {
        Record r = empty();
        r.f = 1234.5f;
        r.pos = {0.25f, -1.5f, 1e-3f};
        r.big = 1234567;
        const std::string text = JsonMapping::write(r);
        EXPECT_NE(text.find(R"("f":1234.5,)"), std::string::npos) << text;
        EXPECT_NE(text.find(R"("big":1234567,)"), std::string::npos) << text;
        EXPECT_NE(text.find(R"("x":0.25,"y":-1.5,"z":0.001)"), std::string::npos) << text;
        EXPECT_EQ(JsonMapping::read<Record>(text), r);
        EXPECT_FLOAT_EQ(JsonMapping::read<Record>(std::string_view(R"({"f": 2.75})")).f, 2.75f);
        EXPECT_FLOAT_EQ(JsonMapping::read<Record>(std::string_view(R"({"f": -1.5e2})")).f, -150.0f);
    }

private:
    std::locale _savedGlobal;
    std::string _savedC = "C";
};

TEST_F(CommaLocale, NumbersStayInTheCForm) { expectCForm(); }

// The C library's own locale too, where the machine has one that writes a comma.
TEST_F(CommaLocale, NumbersStayInTheCFormUnderACommaCLocale) {
    // setlocale returns null for a locale that is not installed, so the loop settles on the first
    // name that works and runs the checks once. The comma facet from SetUp is in force at the same
    // time, and TearDown also runs after the early return.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            ASSERT_STREQ(std::localeconv()->decimal_point, ",");
            expectCForm();
            return;
        }
    }
    GTEST_SKIP() << "no comma locale on this machine";
}

}  // namespace
