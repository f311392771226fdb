/*
 * Drives whole battles mission by mission and checks the stages they pass through, the progress
 * they save, the skill giver between missions and the camera. A test first lays its missions with
 * AddMission, then Load or Open builds the battle on them, and Kill, Choose and Await push it
 * onward. Monsters() and Stage() are read anew at each step, because both follow the battle as it
 * moves on. Waiting conditions sometimes act as well as look, answering a skill choice that would
 * otherwise hold the battle up.
 */
#include "battle/battle_fixture.h"
#include "config/chapter/chapter_reward_config.h"
#include "config/constants/define_audio_name.h"
#include "drive/paths.h"
#include "engine/render/camera.h"
#include "framework/audio/audio_item.h"
#include "support/fakes/table_rows.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace testing;
using Name = DefineUIName;

using BattleFlowTest = BattleTest;

// Goes by the audio name on the nodes found and does not ask whether one is playing, so silence
// here means that no such item is left under that name.
bool IsHumming() {
    return std::ranges::any_of(drive::FindAll("audioItem"), [](const Node* node) {
        return node->Get<framework::AudioItem>()->AudioName() == DefineAudioName::BATTLE_DUCK_KEEP;
    });
}

TEST_F(BattleFlowTest, AChapterRunsThroughItsStatesFromTheFlyOverToTheResult) {
    AddMission(1, true);
    AddMission(2);
    AddMission(1);
    Load(TeamOf(4), 1001);
    std::vector stages{Stage()};
    std::vector<int> choicesIn;
    Await(
        [&] {
            // Only a change is recorded, so two missions in a row within the same stage give one
            // entry. That is how three missions come to show Battle just twice.
            if (Stage() != stages.back()) stages.push_back(Stage());
            if (Windows::IsShowing(Name::UI_RPG_GETSKILL)) {
                // The mission is noted before the choice is made, as the choice lets the battle go
                // on. The single 0 expected below also proves that the window was gone by the next
                // look; otherwise 0 would be listed twice.
                choicesIn.push_back(Battle().Runtime().curMission);
                Choose({});
            }
            return Stage() == EBattleState::Exit;
        },
        90);

    using enum EBattleState;
    EXPECT_THAT(stages, ElementsAre(ShowScene, Prepare, Battle, MissionOver, Battle, ChapterOver, Exit));
    EXPECT_THAT(choicesIn, ElementsAre(0));
    for (const auto& member : Team()) {
        EXPECT_EQ(StateOf(*member), State::Celebrate);
        // Three missions of 70 make 210, so each member must have walked beyond the last of them.
        // The forward z of -1 then means that it has turned to face back down the road.
        EXPECT_GT(member->Position().z, 3 * MISSION_LENGTH);
        EXPECT_NEAR(member->Forward().z, -1, 0.001);
    }
    EXPECT_TRUE(Windows::IsShowing(Name::UI_CHAPTER_OVER));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// The cases share one saved progress and build on each other, so their order matters. After two
// missions won, a defeat with one must leave {1010, 2} as it is; a win moves on to {1011, 0}, and
// a later defeat in 1010 must not pull that back. Chapter 1050 has no successor, so its win is
// saved as all three missions of the same chapter.
TEST_F(BattleFlowTest, TheResultMovesTheProgressOnAndKnowsAFirstTime) {
    using Progress = std::pair<int, int>;
    constexpr int MISSIONS = 3;
    const struct {
        const char* what;
        int chapterId;
        int won;
        Progress saved;
        bool isFirst;
    } cases[] = {
        {"a defeat in the third mission", 1010, 2, {1010, 2}, true},
        {"an earlier defeat", 1010, 1, {1010, 2}, true},
        {"a win", 1010, MISSIONS, {1011, 0}, true},
        {"the same win again", 1010, MISSIONS, {1011, 0}, false},
        {"a defeat behind the progress", 1010, 2, {1011, 0}, false},
        {"the last chapter", 1050, MISSIONS, {1050, MISSIONS}, true},
        {"the last chapter again", 1050, MISSIONS, {1050, MISSIONS}, false},
    };
    std::vector<ChapterRewardConfigItem> rewards;
    for (const int chapterId : {1010, 1050}) {
        // One row for each count of missions won, from none to all three. The id joins both
        // numbers: chapter 1010 with 2 won gives 10102, which stays unique while the count has one
        // digit.
        for (int won = 0; won <= MISSIONS; ++won) rewards.push_back({chapterId * 10 + won, chapterId, won, 1, "1", 0});
    }
    ReadRows(Tables().ChapterRewardConfig(), rewards);
    for (int i = 0; i < MISSIONS; ++i) AddMission(1);
    for (const auto& [what, chapterId, won, saved, isFirst] : cases) {
        SCOPED_TRACE(what);
        Open(TeamOf(1), chapterId);
        // Monsters() means those of the current mission, so each round clears the next one. With 2
        // won, the team then falls in the third mission; with 3 won, the last kill has already
        // ended the chapter.
        for (int i = 0; i < won; ++i) Kill(Monsters());
        if (won < MISSIONS) Kill(Team());
        // Only a first time earns stars.
        EXPECT_EQ(driver.Text("ui_chapter_over/**/panel_star/txt_count") != "+0", isFirst);
        EXPECT_EQ(drive::FindAll("ui_chapter_over/panel_root/panel_win").at(0)->IsActiveSelf(), won == MISSIONS);
        EXPECT_EQ(Progress(Data().CurChapter(), Data().CurChapterLevel()), saved);
        Manager().ExitBattle(false, {}, {}, 0);
    }
}

TEST_F(BattleFlowTest, WhenBothSidesFallTogetherItIsADefeat) {
    AddMission(1);
    Open(1);
    // This list holds both sides, so the last monster and the last member die in one tick. The
    // defeat has to win: the mission must not count as over, and the progress stays at no missions
    // won.
    Kill(Battle().totalPlayerEntities);
    EXPECT_TRUE(Battle().Runtime().isShowResult);
    EXPECT_FALSE(Battle().Runtime().missionOver);
    EXPECT_EQ(Data().CurChapter(), CHAPTER);
    EXPECT_EQ(Data().CurChapterLevel(), 0);
}

TEST_F(BattleFlowTest, ASkillGiverShrugsOffBladesWaitsForTheChoiceAndLeaves) {
    AddMission(1, true);
    AddMission(1);
    Open(2);
    Begin();
    BattlePlayerEntity& ducker = *Battle().GetMissionDucker(0);
    // The collision is reported by hand, so the hit is certain to happen. No check follows at
    // once; what counts is that the giver still makes its offer afterwards.
    Monster(0).DealWeaponToPlayerCollision(ducker);

    ReachSkillChoice();
    driver.Wait(3);
    EXPECT_TRUE(Windows::IsShowing(Name::UI_RPG_GETSKILL));
    EXPECT_FALSE(Windows::IsShowing(Name::UI_BATTLE_MAIN));
    EXPECT_TRUE(IsHumming());
    EXPECT_NEAR(Camera::Main()->GetNode().Position().z, ducker.Position().z - 70, 0.5);

    Choose({});
    Await([] { return Battle().Runtime().curMission == 1; }, 5);
    // The mission number changes first, and the ticks give the rest of the handover time to
    // follow.
    driver.Tick(2);
    EXPECT_FALSE(IsHumming());
    // The giver is lifted far above the road instead of being destroyed, so the reference taken
    // earlier can still be read.
    EXPECT_GT(ducker.Position().y, 9999);
    EXPECT_EQ(StateOf(Member(1)), State::FindTarget);
    EXPECT_TRUE(Windows::IsShowing(Name::UI_BATTLE_MAIN));
}

TEST_F(BattleFlowTest, LeavingDuringTheChoiceStopsTheHum) {
    AddMission(1, true);
    Open(1);
    ReachSkillChoice();
    // Without this the last check would pass even if the hum had never begun.
    ASSERT_TRUE(IsHumming());
    Leave();
    EXPECT_FALSE(IsHumming());
}

TEST_F(BattleFlowTest, ASkillGiverInTheLastMissionEndsTheChapterAsItLeaves) {
    AddMission(1, true);
    Open(2);
    ReachSkillChoice();
    Choose({});
    Await([] { return Stage() == EBattleState::Exit; });
    EXPECT_EQ(Data().CurChapter(), CHAPTER + 1);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(BattleFlowTest, APlayerWithoutSkillsMeetsNoSkillGiver) {
    // Must come before Open, which decides for each mission whether a giver is made. The list then
    // still has one slot per mission, empty where there is none.
    const_cast<std::vector<int>&>(Data().UnlockedRpgSkills()).clear();
    AddMission(1, true);
    AddMission(1);
    Open(2);
    EXPECT_THAT(Battle().duckEntities, ElementsAre(nullptr, nullptr));
    Kill(Monsters());
    EXPECT_EQ(Battle().Runtime().curMission, 1);
    Await([] { return Battle().Runtime().isAttacking; });
    EXPECT_GT(Captain().Position().z, MISSION_LENGTH);
}

TEST_F(BattleFlowTest, APauseInTheTickOfAMissionsLastKillKeepsTheControlsAwayWhileTheTeamWalksOn) {
    const struct {
        const char* where;
        int missions;
        bool hasDucker;
    } cases[] = {
        {"to the skill giver", 2, true},
        {"to the next mission", 2, false},
        {"to the celebration", 1, false},
    };
    for (const auto& [where, count, hasDucker] : cases) {
        SCOPED_TRACE(where);
        // The fixture keeps its missions between rounds, so without this the last case would have
        // more than the single mission it is about.
        missions.clear();
        AddMission(1, hasDucker);
        if (count > 1) AddMission(1);
        Open(2);
        Begin();
        // The pause comes before the kill, and the kill takes the tick in which it happens, so
        // both fall into the same tick.
        Manager().PauseBattle();
        Kill(Monsters());
        driver.Run("until btn_continue 1\ntap btn_continue\ngone ui_rpg_pause 0.1");

        // Where the battle stood when the controls first came back: the mission and whether its fight had begun.
        std::optional<std::pair<int, bool>> back;
        Await([&] {
            if (Windows::IsShowing(Name::UI_RPG_GETSKILL)) Choose({});
            // Only the first return of the controls is kept. With a second mission it must come
            // once that mission's fight has begun, giving {1, true}; with one mission the battle
            // reaches Exit first and nothing is stored.
            if (Windows::IsShowing(Name::UI_BATTLE_MAIN) && !back)
                back = {Battle().Runtime().curMission, Battle().Runtime().isAttacking};
            return back || Stage() == EBattleState::Exit;
        });
        if (count > 1) {
            EXPECT_EQ(back, std::pair(1, true));
        } else {
            EXPECT_EQ(back, std::nullopt);
        }
        Leave();
    }
}

class BattleCameraTest : public BattleTest {
protected:
    static float Depth() { return Battle().camera.target->Position().z; }
};

TEST_F(BattleCameraTest, ItFliesOverTheRoadBeforeAnybodyDropsIn) {
    AddMission(1);
    Load(TeamOf(1));
    const ChapterInfo& map = *Battle().Property().chapterInfo;
    const Node& camera = Camera::Main()->GetNode();
    driver.Wait(0.9f);
    EXPECT_EQ(camera.Position(), Vec3(map.cameraStartPosition.x, 99.8f, map.cameraStartPosition.z));
    Await([] { return Battle().IsStart(); }, 1);
    EXPECT_NEAR(camera.Position().z, map.cameraEndPosition.z, 0.01);
}

TEST_F(BattleCameraTest, ItFollowsTheCaptainThenTheNearestMonsterThenTheForemostMember) {
    // Both monsters stand in one row, so moving the second 5 closer makes it the nearest one.
    AddMission(2, true).enemies[1].tranInfo.pos.z -= 5;
    Open(2);
    EXPECT_EQ(Depth(), Captain().Position().z);
    Kill(Captain());
    driver.Tick();
    EXPECT_EQ(Depth(), Monster(1).Position().z);
    Kill(Monsters());
    Await([] { return Member(1).Position().z > 35; });
    // A walking member is followed only loosely, hence the 9, while the targets above match
    // exactly.
    EXPECT_NEAR(Depth(), Member(1).Position().z, 9);
}

TEST_F(BattleCameraTest, APanStaysInTheMissionAndEndsTwoSecondsAfterTheDrag) {
    AddMission(1, true);
    Open(1);
    // A negative drag moves the view down the road. Three seconds of it end exactly at 70, the
    // mission's length, and a later drag of 400 brings it back to 55.
    Manager().SetCameraOperation(-20);
    driver.Wait(3);
    EXPECT_EQ(Depth(), MISSION_LENGTH);
    Manager().SetCameraOperation(400);
    driver.Tick(5);
    EXPECT_EQ(Depth(), MISSION_LENGTH - 15);
    Manager().SetCameraOperation(0);
    // A drag of 0 means the finger has let go, and the view stays where it was. The waits of 1.9
    // and 0.2 seconds lie on either side of the two-second limit.
    driver.Wait(1.9f);
    EXPECT_EQ(Depth(), MISSION_LENGTH - 15);
    driver.Wait(0.2f);
    EXPECT_EQ(Depth(), Captain().Position().z);

    Kill(Monsters());
    Manager().SetCameraOperation(-20);
    driver.Tick(2);
    EXPECT_EQ(Stage(), EBattleState::Battle) << "the mission is over";
}

}  // namespace
}  // namespace test
