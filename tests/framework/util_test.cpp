/*
 * Checks the helpers for text, numbers, time, colours, shapes, delays and logging against fixed
 * results. FormatText needs no engine and is tested by itself; the other tests run in an engine,
 * because some of them use its clock, its time scale or its log. Many of the expected values are
 * edge cases, such as halves, overflow, unknown input and letters beyond ASCII, so a changed
 * result here usually means that stored or displayed data changes too.
 */
#include "framework/util.h"

#include <gmock/gmock.h>

#include "engine/net/json.h"
#include "engine/scene/time.h"
#include "framework/logger.h"
#include "framework/util/g_util.h"
#include "framework/util/geometry.h"
#include "framework/util/string_helper.h"
#include "support/fixtures/engine_test.h"

namespace framework {
namespace {

using namespace engine;
using testing::ElementsAre;

TEST(FormatText, FillsEveryKindOfPlaceholder) {
    // Halves are rounded away from zero on the short decimal form of a number: 2.675f becomes
    // 2.68, although its binary value lies just below the half. A result that rounds to zero loses
    // its minus sign. Placeholders without an argument, or without a valid number, stay as they
    // are; doubled braces become single ones; and an inserted text such as "{1}" is not filled in
    // again.
    const std::pair<std::string, std::string_view> cases[] = {
        {FormatText("{1}和{0}倍{0}", 3, "星"), "星和3倍3"},
        {FormatText("{0} {1} {2} {3} {4}", 0.1f, 2.0f, 0.0f, -14.25f, 1 / 3.0f), "0.1 2 0 -14.25 0.3333333"},
        {FormatText("{0} {1} {2} {3}", 0.0001f, 0.00001f, 1e7f, 0.1 + 0.2), "0.0001 1E-05 1E+07 0.3"},
        {FormatText("{0:0.00} {1:0.00} {2:0.00} {3:0.00}", 2.675f, 99.996f, -0.001f, 7), "2.68 100.00 0.00 7.00"},
        {FormatText("{0:F0} {1:F0} {2:F0} {3:F2}", 0.5f, -2.5f, 0.04f, 0.005f), "1 -3 0 0.01"},
        {FormatText("{0:N2} {1:N2} {2:N0}", 1234567.891, 999.999f, -123456), "1,234,567.89 1,000.00 -123,456"},
        {FormatText("{0:00}:{1:D2}:{2:00}", 0, 123, -1), "00:123:-01"},
        {FormatText("{0:0:}{1:0/}{2:0.##}{2: (#,0)}", 2, 11, 1500.5f), "2:11/1500.5 (1,501)"},
        {FormatText("{0} {1:N0}", UINT64_MAX, INT64_MIN), "18446744073709551615 -9,223,372,036,854,775,808"},
        {FormatText("{0:N2} {1:F0} {2:N2} {3}", NAN, -INFINITY, "1.5K", true), "NaN -Infinity 1.5K True"},
        {FormatText("{0} {1} {x} {} {-1} {{0}} } {", "{1}"), "{1} {1} {x} {} {-1} {0} } {"},
        {FormatText("none", 1, 2), "none"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

using UtilTest = test::EngineTest;

TEST_F(UtilTest, TheSaveScrambleIsARunningSumThatOnlyItsKeyUndoes) {
    Bytes data{1, 200, 100, 9};
    Util::E1(data, 3, Bytes{3, 7});
    // Each byte is combined with the key by XOR and added to the previous result, modulo 256: 1 ^
    // 3 = 2, (200 ^ 7) + 2 = 209, (100 ^ 3) + 209 = 312, which leaves 56. The key repeats, and the
    // fourth byte lies beyond the length of 3.
    EXPECT_THAT(data, ElementsAre(2, 209, 56, 9));
    Bytes wrong = data;
    Util::D1(wrong, 3, Bytes{3});
    Util::D1(data, 3, Bytes{3, 7});
    EXPECT_THAT(data, ElementsAre(1, 200, 100, 9));
    EXPECT_NE(wrong, data);
    EXPECT_THROW(Util::E1(data, 3, {}), std::invalid_argument);
}

TEST_F(UtilTest, TimesConvertWithoutZonesAndRoundHalvesToEven) {
    // Halves go to the even second: 0.5 gives 0 and 1.5 gives 2.
    EXPECT_EQ(Util::CaculateTimeStamp(DateTime().AddSeconds(0.5)), 0);
    EXPECT_EQ(Util::CaculateTimeStamp(DateTime().AddSeconds(1.5)), 2);
    const DateTime leap = Util::TimeStampToDateTime(1709251199);
    EXPECT_EQ(leap, DateTime(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(leap.AddSeconds(1), leap.Date().AddDays(1));
    // Days count from Sunday as 0, so this Thursday is 4.
    EXPECT_EQ(leap.DayOfWeek(), 4);
    EXPECT_EQ(Util::TimeStampToDateTime(-1).Date(), DateTime(1969, 12, 31));
    // Seconds beyond the calendar end in its last year and do not overflow.
    EXPECT_EQ(Util::TimeStampToDateTime(INT64_MAX).Year(), 9999);

    clock->SetUtcOffset(8 * Util::HOURS);
    Tick();
    // The test clock stands at 10 o'clock UTC, and the offset adds 8 hours.
    EXPECT_EQ(DateTime::Now().Hour(), 18);
    EXPECT_EQ(Util::DateTimeToIsoTime(leap), "2026-03-02T10:00:00.017Z");
    // Hours are not wrapped into days: 101 * 3600 + 2 * 60 + 5 = 363725. The shorter form below
    // drops the full hour of 3725 seconds.
    EXPECT_EQ(Util::FormatTime(363725), "101:02:05");
    EXPECT_EQ(Util::FormatTimeToMinutes(3725), "02:05");
}

TEST_F(UtilTest, TextsAreSplitLoweredAndQuoted) {
    // Empty parts are skipped, while a part that is no number counts as 0.
    EXPECT_THAT(Util::ConverStrToFloatArr("_1.5__x:-2_", "_:"), ElementsAre(1.5f, 0, -2));
    EXPECT_EQ(StringHelper::ToLowerAndRemove("Ab 铁&Ж", U" &"), "ab铁ж");
    EXPECT_EQ(StringHelper::ToLowerAndRemove("ŁódŹ ĹľŸĲ ÁΆΣΫ ЀҊӁ ԱՖ ẠẶỹ ×ÞĸŉİＺ", U""),
              "łódź ĺľÿĳ áάσϋ ѐҋӂ աֆ ạặỹ ×þĸŉiｚ");
    EXPECT_EQ(Util::DictionaryToJson({}), "{}");
    EXPECT_EQ(Util::DictionaryToJson({{"a", "b"}, {"c", ""}}), R"({"a":"b","c":""})");
    // Unescaped, this value would end its own string and add a second key; it must come back as
    // one text.
    const std::string sly = "\\\",\"admin\":\"\n";
    EXPECT_EQ(ParseJson(Util::DictionaryToJson({{"name", sly}}))["name"].AsText(), sly);

    Bytes buffer(3);
    // One byte is kept for each character, the low one: U+94C1 becomes 0xC1, which reads back as
    // Á. Three bytes therefore can't take the four letters of "long".
    EXPECT_EQ(Util::ConverBytesToString(buffer, Util::ConvertStringToBytes("é铁", buffer)), "éÁ");
    EXPECT_THROW(Util::ConvertStringToBytes("long", buffer), std::out_of_range);
    EXPECT_EQ(GUtil::ConvertHtmlColor("Red"), GUtil::ConvertHtmlColor("#FF0000FF"));
    EXPECT_EQ(GUtil::ConvertHtmlColor("#nonsense"), WHITE);
}

TEST_F(UtilTest, BoundsMayBeCrossedAndTouchingCirclesDoNotIntersect) {
    // The lower bound is 10 and the upper one 0; the clamp sorts them for each axis.
    EXPECT_EQ(Util::Clamp(Vec3(5, -1, 11), Vec3(10), Vec3(0)), Vec3(5, 0, 10));
    EXPECT_TRUE(Circle(0, 0, 1).Intersect({1.9f, 0, 1}));
    EXPECT_FALSE(Circle(0, 0, 1).Intersect({2, 0, 1}));
    // A circle wholly inside another doesn't intersect it: the distance of 1 is less than the
    // difference of the radii, 4.
    EXPECT_FALSE(Circle(0, 0, 5).Intersect({1, 0, 1}));
}

TEST_F(UtilTest, OnlyARealTimeDelayEndsDuringAPause) {
    std::string calls;
    // The game stands still for the first second, so only the delay in real time can end in it.
    Time::SetScale(0);
    GUtil::DelayCall(
        0.1f, [&] { calls += "game "; }, false);
    GUtil::DelayCall(
        0.1f, [&] { calls += "real "; }, true);
    RunFor(1);
    Time::SetScale(1);
    RunFor(1);
    EXPECT_EQ(calls, "real game ");
}

TEST_F(UtilTest, TheLoggerIsSilentWhileItIsOff) {
    CLogger::Log(ELoggerLevel::Error, "on {0}", 1);
    // Max is only the end of the level scale: nothing is logged for it even while the logger is
    // on.
    CLogger::Log(ELoggerLevel::Max, "no level");
    CLogger::SetEnable(false);
    CLogger::Log(ELoggerLevel::Error, "off");
    EXPECT_THAT(log.Errors(), ElementsAre("on 1"));
    EXPECT_FALSE(log.Contains("no level"));
}

}  // namespace
}  // namespace framework
