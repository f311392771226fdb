/*
 * Checks that JSON survives a round trip unchanged, how unusual but readable input is settled, and
 * that the rest is refused with a FormatError.
 */
#include "engine/net/json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Json, KeepsOrderAndExactIntegers) {
    const std::string text =
        R"({"z":9007199254740993,"a":[-9223372036854775808,1.5,true,null,{},[]],"名":"\"铁砧\"\\/\n\u0001"})";
    const Value value = ParseJson(text);

    // This is 2^53 + 1, which a double would round to an even neighbour.
    EXPECT_EQ(value["z"].AsInt64(), 9007199254740993);
    EXPECT_EQ(value["名"].AsText(), "\"铁砧\"\\/\n\x01");
    EXPECT_EQ(ToJson(value), text);
}

TEST(Json, SettlesOddInput) {
    // A repeated key keeps its first place and takes its last value.
    EXPECT_EQ(ToJson(ParseJson(R"({"a": 1, "b": 2, "a": [3]})")), R"({"a":[3],"b":2})");
    // 2^64 - 1 does not fit a signed 64-bit integer and is read as the nearest double, 2^64.
    EXPECT_EQ(ParseJson("18446744073709551615").AsDouble(), 0x1p64);
    EXPECT_EQ(ToJson(Value::List{"a\xff", NAN}), "[\"a\xEF\xBF\xBD\",null]");
    EXPECT_THROW(ToJson(Bytes{1}), FormatError);
}

TEST(Json, RefusesWhatIsNotJsonOrTooDeep) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(ParseJson(nested(MAX_JSON_DEPTH)));
    for (const std::string& text : std::vector<std::string>{"", "error", "{\"a\":", "[1,]", "{} x", "1e999", "\"\xff\"",
                                                            nested(MAX_JSON_DEPTH + 1), nested(1'000'000)}) {
        EXPECT_THROW(ParseJson(text), FormatError) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace engine
