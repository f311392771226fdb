/*
 * Pins down the binary layout of a map file and the geometry of the rectangle that bounds a map.
 * NumberedMap writes a file whose numbers tell their own place, so a field read from the wrong
 * offset shows at once, and the same bytes serve for the round trip and for the damaged counts.
 * The MapRect tests hold Clamp and Contains against each other: a point on an edge counts as
 * inside for both.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "core/map/map_info.h"
#include "core/map/map_rect.h"
#include "support/checks/log_capture.h"

using namespace engine;
using namespace game;

namespace test {

namespace {

MapInfo ReadMap(ByteView file) {
    BinaryReader reader(file);
    MapInfo map;
    map.Load(reader);
    return map;
}

// One robot and one item. Each Single holds its own place among the Singles, counted from 1.
Bytes NumberedMap(uint8_t flag) {
    BinaryWriter writer;
    float next = 1;
    const auto singles = [&](int count) {
        while (count-- > 0) writer.WriteSingle(next++);
    };
    singles(17);
    writer.WriteInt32(1);
    singles(10);
    writer.WriteInt32(1);
    writer.WriteInt32(183);
    writer.WriteByte(flag);
    singles(10);
    return writer.Take();
}

TEST(MapFile, HasItsExactLayoutAndSurvivesARoundTrip) {
    const MapInfo map = ReadMap(NumberedMap(2));
    EXPECT_EQ(map.mapScale, Vec3(1, 2, 3));
    // The file holds x, y, z, w as 4, 5, 6, 7, whereas the constructor takes w first.
    EXPECT_EQ(map.mapRotation, Quat(7, 4, 5, 6));
    EXPECT_EQ(map.playerPos.scale, Vec3(11, 12, 13));
    EXPECT_EQ(map.robotPos.at(0).pos, Vec3(18, 19, 20));
    EXPECT_EQ(map.items.at(0).itemId, 183);
    EXPECT_TRUE(map.items[0].initRigidbody);
    EXPECT_EQ(map.items[0].transformInfo.rot.w, 37);

    BinaryWriter writer;
    map.Write(writer);
    // The flag went in as 2, which reads as true, and true is written as 1.
    EXPECT_EQ(writer.Data(), NumberedMap(1));
}

TEST(MapFile, CountsMustFitTheFile) {
    // These are the top bytes of the two little-endian counts. The first count follows 17 singles,
    // so it fills bytes 68 to 71; ten more singles put the second at 112 to 115. 0x7F there makes
    // a huge count and 0xFF a negative one.
    for (const size_t highByteOfCount : {71, 115}) {
        for (const uint8_t value : {0x7F, 0xFF}) {
            Bytes file = NumberedMap(1);
            file[highByteOfCount] = value;
            EXPECT_THROW(ReadMap(file), FormatError);
        }
    }
}

TEST(MapRect, MeasuresItsEdgesFromTheOrigin) {
    // Edges are distances from the origin, so this one spans x from -10 to 20 and z from -4 to 8.
    const MapRect rect{10, 20, 8, 4};
    for (Vec3 corner : {Vec3(-10, 5, 8), Vec3(20, 0, -4)}) EXPECT_FALSE(rect.Clamp(corner));
    for (int edge = 0; edge < MapRect::EDGE_COUNT; ++edge) {
        // Half a unit beyond the edge and one unit up. On the side of negative x, (-10.5, 1, 0)
        // has to come back as (-10, 1, 0), with its height untouched.
        Vec3 outside = MapRect::GetNormal(edge) * (rect[edge] + 0.5f) + UP;
        EXPECT_FALSE(rect.Contains(outside));
        EXPECT_TRUE(rect.Clamp(outside));
        EXPECT_EQ(outside, MapRect::GetNormal(edge) * rect[edge] + UP);
    }
}

// Whatever the clamp gives, the inside test takes for inside, and the clamp reports just what that test calls outside:
// a hair beyond an edge, on it, far off, or no number at all.
TEST(MapRect, WhatTheClampGivesIsInside) {
    const MapRect rect{42, 42, 30, 36};
    std::vector<Vec3> points{{0, 0, 0}, {-42, 0, 30}, {42, 0, -36}, {NAN, 0, 1}, {1, 0, NAN}, {INFINITY, 0, -INFINITY}};
    for (int edge = 0; edge < MapRect::EDGE_COUNT; ++edge) {
        for (const float beyond : {std::nextafter(rect[edge], INFINITY), 1e6f}) {
            points.push_back(MapRect::GetNormal(edge) * beyond);
        }
    }
    for (const Vec3& point : points) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.z);
        Vec3 clamped = point;
        EXPECT_EQ(rect.Clamp(clamped), !rect.Contains(point));
        EXPECT_TRUE(rect.Contains(clamped));
        // A point that was inside must come back unchanged; one with NaN never gets here, since it
        // counts as outside.
        if (rect.Contains(point)) {
            EXPECT_EQ(clamped, point);
        }
    }
}

TEST(MapRect, AnIndexThatIsNoEdgeIsLogged) {
    const LogCapture log;
    MapRect rect{1, 2, 3, 4};
    rect.Set(MapRect::TOP_EDGE, 9);
    rect.Set(-1, 5);
    EXPECT_EQ(rect.top, 9);
    EXPECT_EQ(rect[4], 0);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Invalid index -1", "Invalid index 4"));
    EXPECT_EQ(MapRect::GetNormal(7), FORWARD);
}

}  // namespace

}  // namespace test
