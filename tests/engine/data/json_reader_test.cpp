/*
 * Checks JsonReader's two entry points, parse(), which keeps members in the order of the text, and
 * parseSorted(), on the same inputs. The nesting table tries depths on both sides of the limit,
 * and the object tests cover member order, repeated names, agreement with the standard reader and
 * malformed text. A refused text must surface as JsonMappingError from both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/json_mapping_error.h"
#include "engine/data/json_reader.h"

namespace {

using engine::JsonReader;

// `depth` containers one inside the other, innermost holding 1.
std::string nested(int depth, char open, char close, const char* member = "") {
    std::string text;
    // One round adds an opening sign and then the member name, if there is one. nested(2, '{',
    // '}', "\"a\":") gives {"a":{"a":1}}.
    for (int i = 0; i < depth; ++i) (text += open) += member;
    text += '1';
    text.append(static_cast<std::size_t>(depth), close);
    return text;
}

struct Depth {
    const char* name;
    std::string text;
    bool reads;
};

void PrintTo(const Depth& d, std::ostream* os) { *os << d.name; }

class Nesting : public ::testing::TestWithParam<Depth> {};

TEST_P(Nesting, IsReadUpToTheLimitAndRefusedPastIt) {
    for (bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted" : "ordered");
        const auto read = [&] {
            if (sorted) (void)JsonReader::parseSorted(GetParam().text);
            else (void)JsonReader::parse(GetParam().text);
        };
        if (GetParam().reads) {
            EXPECT_NO_THROW(read());
        } else {
            try {
                read();
                ADD_FAILURE() << "read";
            } catch (const engine::JsonMappingError& e) {
                EXPECT_NE(std::string(e.what()).find("nested deeper than 256"), std::string::npos) << e.what();
            }
        }
    }
}

// MaxDepth containers are accepted and one more is refused. Arrays and objects share one count, so
// a single object around MaxDepth arrays is already too deep. In the unclosed case the text is
// also malformed, but the expected message is the one about depth, so the limit has to act while
// reading, before the end of the text is reached.
INSTANTIATE_TEST_SUITE_P(
    JsonReader, Nesting,
    ::testing::Values(Depth{"arrays_at_the_limit", nested(JsonReader::MaxDepth, '[', ']'), true},
                      Depth{"arrays_past_the_limit", nested(JsonReader::MaxDepth + 1, '[', ']'), false},
                      Depth{"objects_at_the_limit", nested(JsonReader::MaxDepth, '{', '}', "\"a\":"), true},
                      Depth{"objects_past_the_limit", nested(JsonReader::MaxDepth + 1, '{', '}', "\"a\":"), false},
                      Depth{"mixed_past_the_limit",
                            "{\"a\":" + nested(JsonReader::MaxDepth, '[', ']') + "}", false},
                      Depth{"far_past_the_limit", nested(60000, '[', ']'), false},
                      Depth{"unclosed_far_past_the_limit", std::string(60000, '['), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Members keep the order they came in, in small objects and in large ones, and a member named
// again takes the later value in the earlier place.
TEST(JsonReaderObjects, KeepTheirOrderAndTheLastValueOfARepeatedMember) {
    // With 3 members the text is m0, m1, m2, then m1 again and last. The repeated name adds no
    // member, so the size is 3 + 1 = 4 and m1 stays second with the value "again". The count must
    // be at least 3, or the check of the last numbered member would hit m1.
    for (int members : {3, 16, 17, 120000}) {
        SCOPED_TRACE(std::to_string(members) + " members");
        std::string text = "{";
        for (int i = 0; i < members; ++i) text += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        text += "\"m1\":\"again\",\"last\":[true,null]}";
        const auto json = JsonReader::parse(text);
        ASSERT_EQ(json.size(), static_cast<std::size_t>(members) + 1);
        auto it = json.begin();
        EXPECT_EQ(it.key(), "m0");
        EXPECT_EQ((++it).key(), "m1");
        EXPECT_EQ(json["m1"], "again");
        EXPECT_EQ(json["m" + std::to_string(members - 1)], members - 1);
        std::string lastKey;
        for (auto m = json.begin(); m != json.end(); ++m) lastKey = m.key();
        EXPECT_EQ(lastKey, "last");
        EXPECT_EQ(json["last"], engine::Json::parse("[true,null]"));

        // For the sorted form the count and the later value are checked, not the place of a
        // member.
        const auto sorted = JsonReader::parseSorted(text);
        EXPECT_EQ(sorted.size(), json.size());
        EXPECT_EQ(sorted["m1"], "again");
    }
}

TEST(JsonReaderObjects, ReadsEveryKindOfValueAsTheStandardReaderDoes) {
    const std::string text =
        R"({"a": [1, -2, 18446744073709551615, 1.5e300, "t\u00e9", false, null, {}, []], "b": {"c": {"d": "e"}}})";
    EXPECT_EQ(JsonReader::parse(text), engine::Json::parse(text));
    EXPECT_EQ(JsonReader::parseSorted(text), nlohmann::json::parse(text));
    EXPECT_EQ(JsonReader::parse("7"), engine::Json(7));
}

TEST(JsonReaderObjects, MalformedTextIsOneMappingError) {
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "1 2", "{\"a\":1}}"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)JsonReader::parse(text), engine::JsonMappingError);
        EXPECT_THROW((void)JsonReader::parseSorted(text), engine::JsonMappingError);
    }
}

}  // namespace
