#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/character/battle_player_list.h"
#include "bignumber/big_number.h"
#include "config/fighters/battle_player_attribute.h"
#include "data/game_data_types.h"
#include "engine/scene/component.h"
#include "framework/manager.h"

namespace game {

class BattleDuckerStateMachine;
class BattleEntity;
class BattlePlayerStateMachine;
class BattleStateMachine;
struct ChapterConfigItem;

// Runs the chapter battle: it takes the player there and home again behind the loading window, steps the battle, and
// is the one address of the battle's windows. Without a battle their requests do nothing and their questions answer
// null, 0 or false.
class BattleManager : public engine::Component, public framework::IManager {
public:
    BattleManager();
    ~BattleManager() override;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void UnInitialize() override {}
    void OnAppFocus(bool, float) override {}

    // From EnterBattle to ExitBattle, and otherwise null.
    BattleEntity* Battle() const { return _battleEntity.get(); }

    // Coming and going

    // Costs one stamina once the scene has loaded, but does not ask whether there is any. Without a list of the team,
    // a standard one fights. A chapter that cannot be loaded leads home again.
    void EnterBattle(int chapterId, std::optional<std::vector<BattlePlayerData>> playerDatas);
    // The arguments go to the home window, which counts the reward up. It has been paid already.
    void ExitBattle(bool tribble, const super_calculator::BigNumber& oldGold,
                    const super_calculator::BigNumber& newGold, int star);
    void ClearBattleEntity();
    // Puts the home screen's backdrop, camera and light back.
    void OnBattleExit();

    // What the player asks for

    void Attack();
    void Retreat();
    // The last vertical drag in pixels, or 0.
    void SetCameraOperation(float delta);
    // An id may come twice. Also an empty list ends the skill choice.
    void SelectSkill(const std::vector<int>& skillIds);
    // The answer to the offer of automatic skill choice. The fight waits for it.
    void OnCheckAutoResult(bool isAuto);
    // Stops game time and shows the pause window in place of the controls.
    void PauseBattle();
    // The pause window hides itself.
    void ResumeBattle();
    // Makes the team unbeatable, in a build with the developer tools.
    void SetBattleGM();

    // What the windows show

    // One entry for each pick, revives aside. Null also before the team has begun to drop in.
    const std::vector<int>* GetOwnedSkills() const;
    // What the next pick of a skill is multiplied by. One that has not been picked is missing.
    const std::map<int, float>* GetSkillRates() const;
    const BattlePlayerList* GetSelfPlayers() const;
    float GetAttribute(const BattlePlayerEntity& player, EBattlePlayerAttribute attributeType) const;
    int GetCurrentChapterId() const;
    bool IsAutoSelectSkill() const;

private:
    void Update() override;
    int UpdateOrder() const override { return MANAGER_ORDER; }

    void OnChapterSceneLoaded(const ChapterConfigItem& chapter,
                              const std::optional<std::vector<BattlePlayerData>>& playerDatas);
    engine::Routine CoChargeForMap(engine::Handle<BattleEntity> battle);
    engine::Routine CoShowBattleScene(engine::Handle<BattleEntity> battle);
    void AbandonBattle(int chapterId);

    bool _isInitialized = false;
    std::shared_ptr<BattleEntity> _battleEntity;
    std::unique_ptr<BattlePlayerStateMachine> _playerStateMachine;
    std::unique_ptr<BattleDuckerStateMachine> _duckerStateMachine;
    std::unique_ptr<BattleStateMachine> _battleStateMachine;
};

}  // namespace game
