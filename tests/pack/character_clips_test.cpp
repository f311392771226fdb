/*
 * Plays the packed character clips in a real scene and measures when the blade's box meets a
 * target's box, then checks how clips are baked from their text. For a strike, Arm builds the
 * figure and blade, Hold settles a starting pose, Place sets up the target, and Entries plays the
 * clip tick by tick and returns the contact times. That order matters, because a target placed
 * earlier could be touched while the pose is still changing. The last tests bake tiny recipes for
 * a made-up rig and need no scene.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "config/constants/define_anim_name.h"
#include "config/constants/define_layer.h"
#include "engine/animation/animator.h"
#include "engine/assets/prefab.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/scene.h"
#include "pack/models/clips.h"
#include "pack/packer.h"
#include "pack/tables/table_set.h"
#include "pack/text/yaml.h"
#include "support/fixtures/engine_test.h"
#include "support/source_folder.h"

using namespace engine;
using namespace game;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

namespace pack {
namespace {

// Entries adds this much for each Tick, so its times are right only while the fixture steps at the
// same rate.
constexpr float TICK = 1.0f / 60;
// As the views blend one clip into the next.
constexpr float CROSS_FADE = 0.1f;
constexpr float ARENA_SCALE = 0.4f;
constexpr Vec3 SMALLEST_ITEM{1.6f};

// Counts the contacts that begin on its node, so that a test can tell a fresh blow from a blade
// that merely stays inside the box.
class Target : public Component {
public:
    int touchesBegun = 0;
    bool isTouched = false;

private:
    void OnCollisionEnter(const Collision&) override {
        ++touchesBegun;
        isTouched = true;
    }
    void OnCollisionExit(const Collision&) override { isTouched = false; }
};

// The packed clips on a packed character, with the tables' boxes and the engine's own contacts.
class BladeReach : public test::EngineTest {
protected:
    // At the origin, facing +z, on a stage of its own.
    void Arm(float scale, float bladeScale) {
        if (_stage) _stage->Destroy();
        // Clears the old stage at once, so that its blade and target can't touch anything on the
        // new one.
        Use<Scene>().DestroyPending();
        _stage = &Node::Create("stage");
        Node& figure = packer.RequireAsset<Prefab>(body.resourcePath, {})->Instantiate(_stage);
        figure.SetLocalScale(scale);
        animator = figure.Get<Animator>();

        blade = &Node::Create("blade", figure.FindDescendant("weapon_R"));
        blade->SetLayer(DefineLayer::Weapon);
        blade->SetLocalScale(bladeScale);
        auto& box = blade->Add<BoxCollider>();
        box.SetCenter(ToVector(edge.colliderCenter));
        // Blade scale also multiplies the box, so the rate is divided by it first to keep the
        // added height constant. With a rate of 1 and a scale of 0.5 the factor is 3, which scales
        // down to 1.5 box heights: 0.5 for the blade itself and 1 of padding.
        box.SetSize(ToVector(edge.colliderBox) * Vec3(1, weapon.collideRate / bladeScale + 1, 1));
    }

    // A box that stands on that point.
    Target& Place(int layer, const Vec3& foot, const Vec3& size, float yaw = 0) {
        Node& node = Node::Create("target", _stage);
        node.SetLayer(layer);
        node.SetLocalPose(foot + UP * (size.y / 2), Euler(0, yaw, 0), Vec3(1));
        node.Add<BoxCollider>().SetSize(size);
        return node.Add<Target>();
    }

    // Plays the clip through, and gives the seconds into it at which the blade entered the target.
    std::vector<float> Entries(std::string_view clip, Target& target) {
        std::vector<float> entries;
        animator->CrossFade(clip, CROSS_FADE);
        // Runs to the next whole pass of the clip: from 0 it stops at 1, and a looping clip that
        // already stands at 1.02 stops at 2.
        const float end = std::floor(animator->NormalizedTime()) + 1;
        for (float time = TICK; animator->NormalizedTime() < end; time += TICK) {
            // The count starts afresh each tick, so what is left after the tick is the contacts
            // that began within it.
            target.touchesBegun = 0;
            Tick();
            // Adds the time once per contact begun: none leaves the list as it is, and two in one
            // tick add two equal times, which fails a test that expects a single hit.
            entries.insert(entries.end(), target.touchesBegun, time);
        }
        return entries;
    }

    // Jumps to the pose without a blend and lets two ticks pass, so that the blade is in place
    // before a target appears.
    void Hold(std::string_view clip) {
        animator->Play(clip);
        Tick(2);
    }

    // Reads the first three numbers without a check, so a shorter list must not be passed in.
    static Vec3 ToVector(const std::vector<float>& numbers) { return {numbers[0], numbers[1], numbers[2]}; }

    // The order of these members matters: the tables are read through the packer, and the rows
    // below are references into the tables, so each must be built after what it draws on.
    Packer packer{{.content = test::SourcePath("content")}};
    const TableSet tables{packer};
    const PlayerConfigItem& player = tables.players.Rows().front();
    const WeaponConfigItem& weapon = tables.weapons.Rows().front();
    const ModelConfigItem& body = tables.models.Require(player.modelId);
    const ModelConfigItem& edge = tables.models.Require(weapon.modelId);
    Handle<Animator> animator;
    Handle<Node> blade;

private:
    Handle<Node> _stage;
};

// Otherwise what is measured on one pair below would say nothing about the others.
TEST_F(BladeReach, AllCharactersAndBladesStrikeAlike) {
    const auto strike = [](const PlayerConfigItem& row) {
        return std::tie(row.idleAttackCollideTime, row.moveAttackCollideTime, row.weaponRotation);
    };
    for (const auto& row : tables.players) EXPECT_EQ(strike(row), strike(player)) << row.id;
    // Arm hangs the blade on the hand without either rotation, so its measurements hold for the
    // game only while both are zero.
    EXPECT_EQ(ToVector(player.weaponRotation), Vec3());
    for (const auto& row : tables.weapons) {
        EXPECT_EQ(ToVector(row.rotation), Vec3()) << row.id;
        // The measured blade must be the shortest, so that whatever it reaches the others reach
        // too.
        EXPECT_GE(tables.models.Require(row.modelId).colliderBox[2], edge.colliderBox[2]) << row.id;
    }
}

TEST_F(BladeReach, EveryStrikeComesDownOnWhatLiesAheadWithinItsWindow) {
    // Each attack level with its shortest and longest blade.
    const std::pair<int, float> blades[] = {{0, 0.3f}, {1, 0.32f}, {1, 0.6f}, {1, 1.38f}, {2, 1.39f}, {2, 3.6f}};
    for (const auto& [level, bladeScale] : blades) {
        // The length that the blade adds is scaled on its own, the offset only with the figure. A
        // box 2 long at blade scale 0.5 with an offset of 1 would reach (1 + 1) * 0.4 = 0.8.
        const float reach = (edge.colliderBox[2] * bladeScale + body.weaponOffset) * ARENA_SCALE;
        struct Victim {
            int layer;
            Vec3 foot;
            Vec3 size;
        };
        const Vec3 figure = ToVector(body.colliderBox) * ARENA_SCALE;
        // Covers a near target, two off to the sides at 70% of the reach, and one centred at full
        // reach, then the same near and far for another figure.
        std::vector<Victim> victims{{DefineLayer::Item, {0, 0, 2}, SMALLEST_ITEM},
                                    {DefineLayer::Item, {0.9f, 0, reach * 0.7f}, SMALLEST_ITEM},
                                    {DefineLayer::Item, {-0.9f, 0, reach * 0.7f}, SMALLEST_ITEM},
                                    {DefineLayer::Item, {0, 0, reach}, SMALLEST_ITEM},
                                    {DefineLayer::Player, {0, 0, 2.5f}, figure},
                                    {DefineLayer::Player, {0, 0, reach}, figure}};
        // The slab is 5 thick and stands at -5, so its top is the floor at height 0. The blades of
        // 0.3 and 0.32 are not asked to reach it.
        if (bladeScale >= 0.6f) victims.push_back({DefineLayer::Ground, {0, -5, 0}, {200, 5, 200}});

        for (const bool moving : {false, true}) {
            // Each level has three clips; the strike starts from the pose of the second and plays
            // the third.
            const auto& [charge, hold, hack] =
                (moving ? DefineAnimName::AttackMoves : DefineAnimName::AttackIdles)[level];
            // Start and end are seconds into the clip. For a window of 0.2 to 0.5 the one allowed
            // entry must fall between 0.2 and about 0.483.
            const auto& window = (moving ? player.moveAttackCollideTime : player.idleAttackCollideTime)[level];
            for (const Victim& victim : victims) {
                SCOPED_TRACE(fmt::format("{} x {} at {}, {}", hack, bladeScale, victim.foot.x, victim.foot.z));
                Arm(ARENA_SCALE, bladeScale);
                Hold(hold);
                Target& target = Place(victim.layer, victim.foot, victim.size);
                // The window is looked at a tick after the contact.
                EXPECT_THAT(Entries(hack, target), ElementsAre(AllOf(Ge(window[0]), Le(window[1] - TICK))));
                // The window has to close while the clip still plays, or its end would not be
                // reached.
                EXPECT_LT(window[1], animator->Length());
            }
        }
    }
}

TEST_F(BladeReach, TheWhirlwindHoldsTheBladeLevelAndLowEnoughForItems) {
    Arm(ARENA_SCALE, 3.6f);
    Hold(DefineAnimName::Whirlwind);
    for (int tick = 0; tick < 30; ++tick) {
        Tick();
        // Checks both ends of the blade, at its origin and one box length along it. If both stay
        // between 0.5 and 1.6 high, the line between them does too, and so crosses an item
        // standing on the floor.
        for (const float along : {0.0f, edge.colliderBox[2]}) {
            EXPECT_THAT(TransformPoint(blade->WorldMatrix(), FORWARD * along).y, AllOf(Ge(0.5f), Le(SMALLEST_ITEM.y)));
        }
    }
}

// A blade that falls short, or never leaves the body, would stall a fight for ever.
TEST_F(BladeReach, EveryBattleAttackHitsOnceAtAnyDistanceThatItIsMadeFrom) {
    float furthest = 0;
    for (const auto& monster : tables.monsters) furthest = std::max(furthest, monster.attackRadius);
    const auto& roles = tables.roleAttributes.Rows();
    // Two fighters can stand apart by the sum of their radii, which may exceed what a single
    // monster's radius allows.
    furthest = std::max(furthest, roles.front().attackRadius + roles.back().attackRadius);

    struct Duel {
        float scale, bladeScale, targetScale;
    };
    const auto& captains = DefineAnimName::Battle_Captain_Attack;
    const char* basic = DefineAnimName::Battle_Base_Atk;
    for (const Duel& duel : {Duel{0.6f, 0.5f, 0.6f}, {0.6f, 0.5f, 1.3f}, {1.3f, 0.5f, 0.6f}, {0.9f, 1.25f, 1.3f}}) {
        // Tries the near and the furthest distance, each with the target square on and turned,
        // since a turned box offers a corner in place of a flat face.
        for (const auto& [distance, yaw] :
             {std::pair{5.6f, 0.0f}, {5.6f, 20.0f}, {furthest, 0.0f}, {furthest, 45.0f}}) {
            SCOPED_TRACE(fmt::format("{} against {} at {}, turned {}", duel.scale, duel.targetScale, distance, yaw));
            Arm(duel.scale, duel.bladeScale);
            Hold(DefineAnimName::Show);
            Target& target =
                Place(DefineLayer::Player, FORWARD * distance, ToVector(body.colliderBox) * duel.targetScale, yaw);
            // The clips run on the same target without a reset, and the basic attack follows
            // itself. A blade that stayed inside after one blow would begin no new contact in the
            // next, giving 0 entries instead of 1.
            for (const char* clip : {captains[0], captains[1], captains[2], basic, basic}) {
                EXPECT_THAT(Entries(clip, target), SizeIs(1)) << clip;
            }
        }
    }
}

TEST_F(BladeReach, ASmithHammersTheBladeThatLiesBeforeHim) {
    for (const float distance : {1.0f, 2.5f}) {
        Arm(0.2f, 0.6f);
        Hold(DefineAnimName::Show_Forge);
        // A thin bar across the front, from 0.1 to 0.3 above the floor, so only a blow that comes
        // down low can touch it.
        Target& lying = Place(DefineLayer::Weapon, {0, 0.1f, distance}, {6, 0.2f, 0.4f});
        // The second pass shows that the hammer lifts clear between blows, as it must to count
        // again.
        for (int blow = 0; blow < 2; ++blow)
            EXPECT_THAT(Entries(DefineAnimName::Show_Forge, lying), SizeIs(1)) << distance;
    }
}

TEST_F(BladeReach, ClipsMoveOnlyRealBonesAndLoopsCloseAndTwinsMatch) {
    Arm(1, 1);
    const auto set = packer.RequireAsset<RigClips>(CHARACTER_CLIPS, {});
    for (const std::string& bone : set->Bones()) EXPECT_TRUE(animator->GetNode().FindDescendant(bone)) << bone;
    for (const RigClip& clip : set->Clips()) {
        for (const BoneTrack& track : clip.tracks) {
            // A track without keys leaves the bone alone, so it counts as closed.
            const auto closes = [](const auto& keys) {
                return keys.empty() || Approximately(keys.front(), keys.back());
            };
            // Rotations are compared by the angle between them, with half a degree of slack, where
            // positions and scales are compared by value.
            const bool turnsBack =
                track.rotations.empty() || Angle(track.rotations.front(), track.rotations.back()) < 0.5f;
            EXPECT_TRUE(!clip.loop || (closes(track.positions) && closes(track.scales) && turnsBack)) << clip.name;
        }
        const size_t moving = clip.name.find("_move_");
        if (moving == std::string::npos) continue;
        // Both marks are six characters long, so only the middle of the name changes. The lengths
        // must be equal for the two clips to stay in step.
        const int twin = set->IndexOf(std::string(clip.name).replace(moving, 6, "_idle_"));
        EXPECT_EQ(clip.length, set->Clips().at(twin).length) << clip.name;
    }
}

TEST(ClipRecipe, KeysAreWholePosesAndWavesGoOnTop) {
    const RigBones rig{"hand_R", "hand_L", "head"};
    const RigClip clip = BakeClip("wave",
                                  ParseYaml(R"(
length: 1
keys: [{hand_*: {move: [2, 0, 0]}}, {t: 0.5, ease: linear, head: {turn: [0, 360, 0]}}]
waves: [{wave: hop, hand_L: {move: [0, 1, 0]}}])",
                                            "clip"),
                                  rig);
    const auto trackOf = [&](std::string_view bone) { return *std::ranges::find(clip.tracks, bone, &BoneTrack::bone); };
    // Samples come 60 to the second, so index 15 is at 0.25, halfway between the keys. The second
    // key doesn't mention the hand, which sends it back to 0, so 2 has dropped to 1.
    EXPECT_TRUE(Approximately(trackOf("hand_R").positions[15], Vec3(1, 0, 0)));
    // The starred name also moves the left hand, with x mirrored: 2 becomes -2.
    EXPECT_TRUE(Approximately(trackOf("hand_L").positions[0], Vec3(-2, 0, 0)));
    // At 0.5 the key's own offset is back to 0, so the whole height of 1 comes from the wave.
    EXPECT_TRUE(Approximately(trackOf("hand_L").positions[30], UP));
    // A full turn must not collapse into no turn just because it ends where it began: halfway
    // there it stands at 180.
    EXPECT_NEAR(Angle(trackOf("head").rotations[15], IDENTITY), 180, 0.1f);
    EXPECT_THAT(trackOf("head").positions, SizeIs(0));
    EXPECT_THROW(BakeClip("late", ParseYaml("{length: 1, keys: [{}, {t: 0.5}, {t: 0.4}]}", "clip"), rig), FormatError);
}

TEST(ClipRecipe, ABoneThatTheRigLacksIsAMistakeAtItsLine) {
    const RigBones rig{"hand_R", "head"};
    // In both texts the mistake is on the fourth line. The second one fails because the star also
    // asks for a left hand, which this rig doesn't have.
    for (const char* clip : {"length: 1\nkeys:\n  - {}\n  - {t: 0.5, haed: {turn: [9, 0, 0]}}",
                             "length: 1\nkeys: [{}]\nwaves:\n  - {wave: sine, hand_*: {move: [0, 1, 0]}}"}) {
        EXPECT_THAT([&] { BakeClip("typo", ParseYaml(clip, "clip"), rig); },
                    testing::ThrowsMessage<FormatError>(testing::StartsWith("clip:4")))
            << clip;
    }
}

}  // namespace
}  // namespace pack
