/*
 * Checks what blades, which are box colliders on certain layers, report as they sweep through
 * other colliders. A test places its nodes, ticks once or more so that the starting overlaps are
 * known, moves a blade by a large step and ticks again. The contact events gathered on the nodes
 * then show what the sweep met, in order. TakeEvents empties a node's list, so each check sees
 * only what came after the one before.
 */
#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_fixture.h"
#include "engine/scene/time.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using SensorsTest = PhysicsTest;

TEST_F(SensorsTest, ALongBladeTurningFastHitsEveryBoxInItsCircleAndNoneOutside) {
    // The blade fills heights 0.05 to 0.25. The boxes on the floor reach from 0 to 0.3, and the
    // ones named "above" begin at 0.3, just clear of it.
    Node& blade = AddBlade("blade", {0, 0.15f, 0}, 56);
    std::vector<Node*> inside, outside;
    for (int i = 0; i < 200; ++i) {
        const Vec3 direction = Rotate(Euler(0, 5 + i * 1.75f, 0), FORWARD);
        // The distances run from 55.9 down to 6.9 in steps of 4.9. The farthest of these boxes
        // begins at about 55.75, still within the blade's 56, while those at 56.4 stay beyond it
        // even with a corner turned inwards.
        inside.push_back(&AddBox("inside", ITEM, direction * (55.9f - i % 11 * 4.9f), Vec3(0.3f)));
        outside.push_back(&AddBox("beyond", ITEM, direction * 56.4f, Vec3(0.3f)));
        outside.push_back(&AddBox("above", ITEM, direction * 30.0f + UP * 0.3f, Vec3(0.3f)));
    }
    Tick();
    // Eighteen steps of 20 degrees make one full turn. The tip travels more than 19 units in a
    // tick, so testing only where the blade stops would miss most of the boxes, which are 0.3
    // wide.
    for (int i = 0; i < 18; ++i) {
        blade.RotateLocal({0, 20, 0});
        Tick();
    }
    // One tick at rest lets the contacts of the last step end.
    Tick();
    for (const Node* box : inside) EXPECT_THAT(TakeEvents(*box), ElementsAre("+blade", "-blade"));
    for (const Node* box : outside) EXPECT_THAT(TakeEvents(*box), IsEmpty()) << box->Name();
}

TEST_F(SensorsTest, TheLayersDecideWhatABladeReports) {
    const struct {
        int blade, other;
        bool reports;
    } cases[] = {
        {BLADE, CHARACTER, true},
        {BLADE, BLADE, true},
        {BLADE, ITEM, true},
        {BLADE, GROUND, true},
        {BLADE, 17, true},
        {BLADE, TEAM, true},
        {BLADE, TEAM_BLADE, true},
        {TEAM_BLADE, CHARACTER, true},
        {TEAM_BLADE, TEAM_BLADE, false},
        {BLADE, WALL, false},
        {BLADE, FIGURE, false},
        {BLADE, UNTOUCHABLE, false},
        {UNTOUCHABLE, ITEM, false},
        {BLADE, 19, false},
    };
    Vec3 place;
    for (const auto& [bladeLayer, otherLayer, reports] : cases) {
        // Each case gets its own place, out of reach of the nodes left by the cases before it.
        place.x += 100;
        Node& blade = AddBlade("blade", place + UP, 10);
        blade.SetLayer(bladeLayer);
        Node& other = AddBox("other", otherLayer, place + FORWARD * 5.0f, Vec3(2));
        other.Add<Body>().Freeze(Body::Frozen::All);
        // A second collider makes no second contact.
        other.Add<BoxCollider>().SetCenter(UP);
        // Three ticks of unbroken overlap: exactly one event in all, and a stay count of 0, show
        // that a contact is neither repeated nor reported as staying.
        Tick(3);
        EXPECT_EQ(TakeEvents(blade).size(), reports ? 1u : 0u) << bladeLayer << " on " << otherLayer;
        EXPECT_EQ(TakeEvents(other).size(), reports ? 1u : 0u) << bladeLayer << " on " << otherLayer;
        EXPECT_EQ(blade.Get<ContactRecorder>()->stayCount, 0);
    }
}

TEST_F(SensorsTest, ABladeThatComesBackReportsWhatItOverlapsAndNothingOnTheWay) {
    Node& blade = AddBlade("blade", UP, 10);
    auto& collider = *blade.Get<Collider>();
    AddBox("ahead", ITEM, {0, 0, 5}, Vec3(2));
    AddBox("between", ITEM, {5, 0, 5}, Vec3(2));
    Node& right = AddBox("right", ITEM, {5, 0, 0}, Vec3(2));
    Tick();
    EXPECT_THAT(TakeEvents(blade), ElementsAre("+ahead"));

    // Off and on again between two ticks still ends the old contact and begins a new one.
    collider.SetEnabled(false);
    collider.SetEnabled(true);
    Tick();
    EXPECT_THAT(TakeEvents(blade), ElementsAre("-ahead", "+ahead"));

    // The tick on this layer ends the contact with "ahead". The quarter turn then passes
    // "between", which lies at 45 degrees and within reach, but the blade is back on its layer
    // only at the end of the turn, so just "right" is reported.
    blade.SetLayer(UNTOUCHABLE);
    Tick();
    blade.RotateLocal({0, 90, 0});
    blade.SetLayer(BLADE);
    Tick();
    EXPECT_THAT(TakeEvents(blade), ElementsAre("-ahead", "+right"));

    // With time stopped, ticks report nothing, not even that a touched node is gone. The end of
    // the contact is held until time runs again, and by then there is no other node to name.
    Time::SetScale(0);
    right.Destroy();
    Tick(2);
    EXPECT_THAT(TakeEvents(blade), IsEmpty());
    Time::SetScale(1);
    Tick();
    EXPECT_THAT(TakeEvents(blade), ElementsAre("-(gone)"));
}

TEST_F(SensorsTest, ABladeNeverTouchesItsWielder) {
    AddGround();
    Node& wielder = AddCharacter("wielder", {0, 0, 0});
    Node& blade = AddBlade("blade", {0, 2, 0}, 10);
    blade.SetParent(&wielder);
    Node& rival = AddCharacter("rival", {0, 0, 6});
    Tick(2);
    blade.SetParent(nullptr);
    // Once the blade is no longer a child, only this link keeps it from reporting the character it
    // overlaps.
    blade.Get<Collider>()->SetWielder(&wielder);
    Tick(20);
    EXPECT_THAT(TakeEvents(blade), ElementsAre("+rival"));
    EXPECT_THAT(TakeEvents(wielder), ElementsAre("+ground"));
    EXPECT_NEAR(rival.Position().z, 6, 0.001f);
}

TEST_F(SensorsTest, SwingingBladesMeetOnlyIfTheyAreThereAtTheSameMoment) {
    // Both pass over the same ground in one tick: towards each other, or one behind the other.
    for (const float turn : {-60.0f, 60.0f}) {
        Node& first = AddBlade("first", {turn * 5, 0, 0}, 20);
        Node& second = AddBlade("second", {turn * 5, 0, 0}, 20);
        // Centred at 15 with a length of 20, each blade covers 5 to 25 from its pivot, so the two
        // do not touch where they share an origin.
        for (const Node* blade : {&first, &second}) blade->Get<BoxCollider>()->SetCenter(FORWARD * 15.0f);
        second.RotateLocal({0, 30, 0});
        Tick();
        first.RotateLocal({0, 60, 0});
        // The first blade goes from 0 to 60 degrees. With a turn of -60 the second goes from 30 to
        // -30, and they meet at 15 degrees a quarter of the way through; with 60 it goes from 30
        // to 90 and stays 30 degrees ahead.
        second.RotateLocal({0, turn, 0});
        Tick();
        EXPECT_EQ(TakeEvents(first).size(), turn < 0 ? 1u : 0u);
    }
}

TEST_F(SensorsTest, TheContactPointOfAChopLiesOnTheBladesPathDeepInTheTarget) {
    const Vec3 middle(0.4f, 1.2f, 8);
    AddProp("melon", ITEM, {middle.x, 0, middle.z}, Ball(1.2f));
    Node& blade = AddBlade("blade", UP, 12);
    blade.SetLocalEulerAngles({-35, 0, 0});
    Tick();
    blade.SetLocalEulerAngles({5, 0, 0});
    Tick();
    ASSERT_THAT(TakeEvents(blade), ElementsAre("+melon"));
    const Vec3 point = blade.Get<ContactRecorder>()->lastBegun.Points()[0].point;
    // The blade moves in the plane x = 0 and is 0.1 thick to each side. The melon's middle lies
    // 0.4 beside that plane, so a limit of 0.6 leaves the point little room to stray towards the
    // rind.
    EXPECT_NEAR(point.x, 0, 0.101f);
    EXPECT_LT(glm::distance(point, middle), 0.6f);
}

}  // namespace
}  // namespace test
