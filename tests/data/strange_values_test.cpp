/*
 * Runs the whole game on player data that loads well but makes no sense. Each profile is filled by
 * Play, spoilt in memory by a seeded Spoiler, and then taken through the screens, the lottery and
 * both kinds of fight. Spoiler passes itself to the Layout of each record, which hands back the
 * fields to spoil. Apart from the check that the spoilt roles arrived, a test passes by getting
 * through without a failure.
 */
#include <gtest/gtest.h>

#include <ranges>

#include "config/constants/define_ui_name.h"
#include "core/windows/windows.h"
#include "data/info/game_data_info.h"
#include "engine/base/random_source.h"
#include "home/gacha/duck_master_manager.h"
#include "support/fixtures/game_test.h"

// A record has no checksum, so damage may leave one that parses and holds nonsense. The whole game has to run on it.
namespace game {
namespace {

using Window = DefineUIName;

// Walks a record's layout, and spoils about one field in four.
class Spoiler {
public:
    explicit Spoiler(int seed) : _random(seed) {}

    void SpoilEveryRecord(GameDataInfo& info) {
        // GameDataInfo derives from these records, and each is spoilt through its own Layout. A
        // record left out of this list keeps its good values.
        SpoilRecords<RecordV3, RecordV4, RecordV5, RecordV6, RecordV7, RecordV8, RecordV9, RecordV10, RecordV11>(info);
    }

    // Layout calls this with the fields of a record. They are spoilt from left to right, so a seed
    // gives the same damage each time.
    void operator()(auto&... fields) { (Spoil(fields), ...); }
    void Queue(std::deque<int>& ids, int) { Spoil(ids); }

private:
    static constexpr int STRANGE[] = {0, -1, -77, 9999, 1 << 30, -(1 << 30)};

    template <class... Records>
    void SpoilRecords(GameDataInfo& info) {
        (Records::Layout(*this, static_cast<Records&>(info)), ...);
    }

    // True one time in four.
    bool IsHit() { return _random.Range(0, 4) == 0; }
    int Strange() { return STRANGE[_random.Range(0, static_cast<int>(std::size(STRANGE)))]; }

    void Spoil(RoleInfo& role) { (*this)(role.id, role.buyTime); }
    void Spoil(RobotInfo& robot) { (*this)(robot.id, robot.count); }
    void Spoil(ChapterMonsterInfo& look) { (*this)(look.monsterSkinId, look.monsterWeaponId); }
    // The elements of a set cannot be changed in place, so sets stay as they are.
    void Spoil(std::set<int>&) {}
    void Spoil(framework::DateTime&) {}

    template <class Value>
    void Spoil(std::pair<const int, Value>& entry) {
        // The key of a map entry is const, so only the value can be spoilt.
        Spoil(entry.second);
    }

    template <class Field>
    void Spoil(Field& field) {
        if constexpr (std::ranges::range<Field>) {
            // Two hits in a row empty a list one time in sixteen. Otherwise each item gets its own
            // chance.
            if (IsHit() && IsHit()) field.clear();
            for (auto& item : field) Spoil(item);
        } else if (IsHit()) {
            // The cast fits the value to the field's type: a bool, for example, becomes true for
            // every strange value but 0.
            field = static_cast<Field>(Strange());
        }
    }

    engine::RandomSource _random;
};

class LongStrangeValuesTest : public test::GameTest, public testing::WithParamInterface<int> {
protected:
    // Something in every list, so that there is something to spoil.
    static void Play(GameDataManager& data) {
        // The index into OwnedSkins relies on the unlocking earlier in the same pass, so that at
        // least i + 1 skins are owned.
        for (int i = 0; i < 6; ++i) {
            data.GM_UnlockSkin();
            data.GM_UnlockWeapon();
            data.AddMatchTime(1, true);
            data.ModifyRobotId(true, 1);
            data.AddStoredRole(data.OwnedSkins()[i].id);
        }
        data.ModifyStar(50, StarSource::Game);
        data.StartForgeWeaponTime(1000);
        const GachaResult roll = data.GetGachaResult(false);
        // Every other profile has a full series, whose next draw offers the choice.
        for (int draws = GetParam() % 2 ? 4 : 1; draws > 0; --draws) {
            data.AddGachaSkin(roll.skinId);
            data.AddGachaWeapon(roll.weaponId);
        }
        data.AddActivitySkin(data.GetGachaResult(false).skinId);
        data.AddActivityWeapon(data.GetGachaResult(false).weaponId);
        data.AddChapterMonsterInfo(data.CurChapter(), roll.skinId, roll.weaponId);
    }
};

TEST_P(LongStrangeValuesTest, EveryScreenOpensAndBothKindsOfFightStart) {
    std::vector<RoleInfo> spoiltRoles;
    Enter([&](GameDataManager& data) {
        Play(data);
        // The damage is done inside the callback, after Play, so the good values that Play needs
        // are still there while it runs.
        Spoiler(GetParam()).SpoilEveryRecord(*data.DataInfo());
        spoiltRoles = data.OwnedSkins();
    });
    // If the start had repaired or replaced the roles, the rest would run on good data and prove
    // nothing.
    ASSERT_EQ(Data().OwnedSkins(), spoiltRoles);
    driver.Wait(1);
    for (const char* window :
         {Window::UI_UNLOCK_SKIN, Window::UI_FORG_WEAPON, Window::UI_SELECT_BATTLE, Window::UI_SELECT_CHAPTER,
          Window::UI_SEVEN_DAY, Window::UI_GAME_SETTING, Window::UI_RPG_UPGRADESKILL, Window::UI_GAME_GACHA}) {
        SCOPED_TRACE(window);
        Windows::CloseAllButNotices();
        Windows::Show(window);
        driver.Wait(3);
        // Leaving and coming back makes the open window deal with time away on strange values too.
        driver.Away(100);
        driver.Wait(1);
    }
    Global::DuckMasterManager()->StartLottery();
    driver.Run("until effectLayer 10\nwait 2");
    // Entering again gives each fight a fresh start from the game's entry.
    Enter();
    driver.Run("arena 1\nfight 3");
    Enter();
    driver.Run("chapter 1001\nmarch 3");
}

// Gives the seeds 0 to 5. The odd ones also get the four draws of a full series.
INSTANTIATE_TEST_SUITE_P(Long, LongStrangeValuesTest, testing::Range(0, 6));

}  // namespace
}  // namespace game
