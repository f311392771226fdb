#include "battle/battle_fixture.h"
#include "config/chapter/chapter_config.h"
#include "config/constants/define_constant.h"
#include "config/known_row.h"
#include "drive/bots/chapter_bot.h"
#include "engine/scene/random.h"
#include "framework/logger.h"

namespace test {
namespace {

using namespace game;
using namespace testing;

constexpr int FIRST = DefineConstant::CHAPTER_START_ID;
constexpr int LAST = KnownRow::LAST_CHAPTER;

// Plays the real chapters with the real tables.
class ChapterPlayTest : public BattleTest {
protected:
    // No chapter takes longer, and no fight goes that long without a wound.
    static constexpr float CHAPTER_SECONDS = 300;
    static constexpr float LULL_SECONDS = 10;

    void SetUp() override {
        Enter();
        framework::CLogger::SetEnable(true);
        log.Clear();
    }

    // To the result and home again, or to the end of that many missions. Says whether the team still stands.
    bool Play(int chapterId, int characters, int blades, int missionsToPlay = INT_MAX) {
        drive::ChapterBot bot(driver);
        bot.RaiseTeam(characters, blades);
        bot.Enter(chapterId);
        const BattleRuntimeComponent& runtime = Battle().Runtime();
        double hitPoints = 0;
        float lastWound = 0;
        while (!runtime.isShowResult && runtime.curMission < missionsToPlay) {
            bot.Step();
            if (meddle) meddle();
            const bool isFighting = runtime.isAttacking && !runtime.missionOver;
            if (const double now = AllHitPoints(); std::exchange(hitPoints, now) != now || !isFighting) {
                lastWound = runtime.time;
            }
            if (runtime.time - lastWound > LULL_SECONDS || runtime.time > CHAPTER_SECONDS) {
                driver.Run("troops");
                ADD_FAILURE() << "it stalls: " << PrintToString(printed);
                return false;
            }
        }
        const bool stands = !std::ranges::all_of(Team(), &BattlePlayerEntity::IsDead);
        if (runtime.isShowResult) {
            driver.Tap("ui_chapter_over/panel_root/panel_operation/btn_get");
            AwaitHome();
        }
        EXPECT_THAT(log.Errors(), IsEmpty());
        return stands;
    }

    // What the player does besides, every tick.
    std::function<void()> meddle;

private:
    static double AllHitPoints() {
        double sum = 0;
        for (const auto& player : Battle().totalPlayerEntities) sum += std::max(player->Attribute(Attribute::Hp), 0.0f);
        return sum;
    }
};

TEST_F(ChapterPlayTest, TheWeakestTeamComesToAResultInTheFirstChapter) {
    Play(FIRST, 1, 1);
}

TEST_F(ChapterPlayTest, TheWeakestTeamLosesTheLastChapter) {
    EXPECT_FALSE(Play(LAST, 1, 1));
}

TEST_F(ChapterPlayTest, TheStrongestTeamWinsTheFirstChapter) {
    Data().UnlockAllSkin();
    Data().UnlockAllWeapon();
    EXPECT_TRUE(Play(FIRST, 1, 1));
}

TEST_F(ChapterPlayTest, TheStrongestTeamWinsTheLastChaptersFirstMission) {
    Data().UnlockAllSkin();
    Data().UnlockAllWeapon();
    EXPECT_TRUE(Play(LAST, 1, 1, 1));
}

class EveryChapter : public ChapterPlayTest, public WithParamInterface<int> {};

// By a player with no stars and no upgraded skill.
TEST_P(EveryChapter, IsWonByTheTeamThatItRecommends) {
    const ChapterConfigItem& chapter = *Tables().ChapterConfig().GetItem(GetParam());
    EXPECT_TRUE(Play(chapter.id, chapter.recommondMergeLvl, chapter.recommondWeaponLvl));
    EXPECT_GT(std::pair(Data().CurChapter(), Data().CurChapterLevel()), std::pair(chapter.id, chapter.maxLevels - 1));
}

INSTANTIATE_TEST_SUITE_P(Long, EveryChapter, Range(FIRST, LAST + 1), PrintToStringParamName());

class MeddlingPlayer : public ChapterPlayTest, public WithParamInterface<int> {};

// The team is too weak, so it loses members and gets some back, and it is called off and sent in again all the time.
TEST_P(MeddlingPlayer, CannotStallAChapter) {
    Data().ModifyStar(10'000, "");
    Data().CheckSkillUnlock();
    meddle = [] {
        if (!Windows::IsShowing(DefineUIName::UI_BATTLE_MAIN)) return;
        const int roll = engine::Random::Range(0, 400);
        if (roll == 0) Manager().Retreat();
        if (roll >= 1 && roll <= 4) Manager().Attack();
        if (roll == 5) Manager().SetCameraOperation(engine::Random::Range(-1.0f, 1.0f));
        if (roll >= 6 && roll <= 12) Manager().SetCameraOperation(0);
    };
    const ChapterConfigItem& chapter = *Tables().ChapterConfig().GetItem(GetParam());
    Play(chapter.id, chapter.recommondMergeLvl - 4, chapter.recommondWeaponLvl - 2);
}

INSTANTIATE_TEST_SUITE_P(Long, MeddlingPlayer, Range(FIRST + 2, FIRST + 23, 4), PrintToStringParamName());

}  // namespace
}  // namespace test
