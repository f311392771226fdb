/*
 * Checks the base helpers, which need no running engine: vectors and rotations, random integers,
 * binary reading and writing, UTF-8, log excerpts and number parsing. Much of it is about the
 * edges, where input is empty, too long, malformed or out of range.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/bytes.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/random_source.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    // A distance that is not a number fails as well, since it is not less than the limit.
    EXPECT_LT(glm::distance(actual, expected), 0.001f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Maths, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    ExpectNear(Rotate(Euler(0, 90, 0), FORWARD), RIGHT);
    ExpectNear(Rotate(Euler(90, 0, 0), FORWARD), -UP);
    // Z takes right to up, X takes up to forward, and Y takes forward back to right. With Y first
    // and Z last the result would be up.
    ExpectNear(Rotate(Euler(90, 90, 90), RIGHT), RIGHT);
    ExpectNear(Rotate(LookRotation({1, 0, 0}), RIGHT), -FORWARD);
    ExpectNear(EulerAngles(Euler(20, 250, 40)), {20, 250, 40});
    // At a pitch of 90 many angle triples describe one rotation, so the rotations are compared and
    // not the angles.
    EXPECT_LT(Angle(Euler(EulerAngles(Euler(90, 30, 10))), Euler(90, 30, 10)), 0.1f);
    EXPECT_NEAR(SignedAngle(FORWARD, -RIGHT, UP), -90, 0.001f);
}

TEST(Maths, DegenerateInputHasAHarmlessAnswer) {
    EXPECT_EQ(Normalized(Vec3()), Vec3());
    EXPECT_EQ(Rotate(Quat(0, 0, 0, 0), RIGHT), RIGHT);
    EXPECT_EQ(LookRotation(Vec3()), IDENTITY);
    // Opposite directions leave the axis open; the answer settled on is a half turn about the
    // vertical.
    ExpectNear(EulerAngles(FromToRotation(FORWARD, -FORWARD)), {0, 180, 0});
    ExpectNear(Rotate(LookRotation(UP), FORWARD), UP);
    EXPECT_EQ(TransformPoint(Inverse(Compose(UP, IDENTITY, Vec3())), RIGHT), Vec3());
    EXPECT_EQ(Lerp(1.0f, 3.0f, 7), 3);
    EXPECT_EQ(RoundToInt(2.5), 2);
    // Too large for an int, so the result stops at the largest one.
    EXPECT_EQ(FloorToInt(1e30), INT32_MAX);
}

TEST(RandomSource, IntegersLeaveOutTheUpperEnd) {
    RandomSource random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(BinaryReader, RefusesLengthsThatTheDataCannotHold) {
    // In turn: 5 bytes promised but 1 present, a length that never ends within five bytes, and one
    // with more than 32 bits.
    for (const Bytes& bad :
         {Bytes{5, 'a'}, Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0}, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}) {
        EXPECT_THROW(BinaryReader(bad).ReadString(), FormatError);
    }
    // ReadCount(4) expects room for elements of 4 bytes. The second case promises 2, which need 8
    // bytes, and holds only 4; the third is too short for the count itself.
    for (const Bytes& bad : {Bytes{0xFF, 0xFF, 0xFF, 0xFF}, Bytes{2, 0, 0, 0, 1, 2, 3, 4}, Bytes{1}}) {
        EXPECT_THROW(BinaryReader(bad).ReadCount(4), FormatError);
    }
    BinaryWriter writer;
    writer.WriteString(std::string(200, 'x'));
    // The length is stored in groups of 7 bits, lowest first: 200 leaves 0x48, and the top bit,
    // 0x80, says that more follows.
    EXPECT_EQ(writer.Data()[0], 0xC8);
    EXPECT_EQ(BinaryReader(writer.Data()).ReadString().size(), 200u);
}

TEST(Strings, Utf8SurvivesARoundTripAndBadBytesAreReplaced) {
    const std::string text = "a铁砧é😀";
    EXPECT_EQ(CountCharacters(text), 5u);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // The overlong pair C0 80 gives one replacement character, and so does the lead byte E9 with
    // nothing after it.
    EXPECT_EQ(DecodeUtf8("\xC0\x80x\xE9"), U"\uFFFDx\uFFFD");
}

TEST(Strings, TheLogQuotesOnlyTheStartOfALongText) {
    const auto repeat = [](std::string_view piece, size_t times) {
        std::string text;
        while (times-- > 0) text += piece;
        return text;
    };
    // Both ends of the range that stays whole: no text, and exactly the limit.
    for (const std::string& text : {std::string(), repeat("铁", LOG_EXCERPT_CHARACTERS)}) {
        EXPECT_EQ(LogExcerpt(text), text);
    }
    // The limit counts characters, the note counts bytes: each 铁 takes 3.
    EXPECT_EQ(LogExcerpt(repeat("铁", 100000)), repeat("铁", LOG_EXCERPT_CHARACTERS) + "… (300000 bytes)");
    EXPECT_EQ(FirstCharacters("a铁😀b", 3), "a铁😀");
}

TEST(Strings, ANumberMustBeTheWholeText) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    for (const char* bad : {"", "1,5", "12a", "nan", "inf", "+-1"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
    EXPECT_FALSE(ParseInt("99999999999"));
}

}  // namespace
}  // namespace engine
