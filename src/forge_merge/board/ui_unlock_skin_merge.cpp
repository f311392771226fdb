#include <algorithm>

#include "arena/match/match_manager.h"
#include "config/cast/player_config.h"
#include "config/config_manager.h"
#include "config/constants/define_ui_name.h"
#include "config/economy/merge_system_config.h"
#include "config/economy/role_merge_config.h"
#include "config/known_row.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "forge_merge/board/ui_unlock_skin.h"
#include "framework/logger.h"
#include "framework/windows/ui_manager.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

// The camera over the smallest stage, and how it draws back as the stage grows.
constexpr Vec3 CAMERA_POSITION{0, 19, -23.9f};
constexpr float CAMERA_PITCH = 45;
constexpr float FACTOR_PER_SCALE = 0.55f;
constexpr Vec3 POSITION_PER_FACTOR{0, 8.6f, -12.7f};
constexpr float PITCH_PER_FACTOR = -0.6f;

// The first kinds come so fast that a pop-up for each would only be in the way.
constexpr int LAST_UNANNOUNCED_LEVEL = 6;
constexpr float MERGE_GOLD_LIFT = -50;

bool IsKind(int id) {
    return Global::ConfigManager()->PlayerConfig().GetItem(id) != nullptr;
}

}  // namespace

void UIUnlockSkin::OnStartMerge(bool isInit) {
    MatchManager& stage = *Global::MatchManager();
    const StageSize size(_curMergeConfigItem->posNum);
    const float factor = (size.scale - 1) * Global::UIManager()->DisplayRaito() * FACTOR_PER_SCALE;
    Global::SetCameraOffset(factor, CAMERA_PITCH + PITCH_PER_FACTOR * factor,
                            CAMERA_POSITION + POSITION_PER_FACTOR * factor);
    _board.Grow(_curMergeConfigItem->posNum);
    if (isInit) {
        stage.InitSystemInfo(KnownRow::STAGE_SCENE, size.posCount, size.scale);
        ReadAutoFallTime();
        stage.ClearSystem();
        BuildBoard();
        _startMerge = true;
    } else {
        stage.SetEmptyPosCount(size.posCount);
        stage.SetStageScale(size.scale);
    }
    stage.SetLevel(std::to_string(_curMergeConfigItem->id));
}

void UIUnlockSkin::BuildBoard() {
    // A kind that the table has lost would land as another, and its slot would wait for ever.
    for (const int id : Data().FreeRoles()) {
        if (IsKind(id)) _board.Place(id, Data().GetMergeSystemConfigItemByRoleId(id));
    }
    DropRoles(_board.Ids());
    _board.SortById();
}

bool UIUnlockSkin::AddNewFreeRoles(int id, int count, bool store) {
    if (!IsKind(id)) return false;
    std::vector<int> placed;
    for (int i = 0; i < count; ++i) {
        if (_board.Place(id, Data().GetMergeSystemConfigItemByRoleId(id))) {
            placed.push_back(id);
        } else if (store) {
            Data().AddStoredRole(id);
        }
    }
    if (placed.empty()) return false;
    UpdateFreeRoles();
    DropRoles(placed);
    return true;
}

void UIUnlockSkin::DropRoles(const std::vector<int>& ids) {
    Global::MatchManager()->AddMergePlayer(ids, _curBuffData.AniSpeed, _curBuffData.MoveSpeed,
                                           Bind(this, &UIUnlockSkin::OnRoleStandBy));
}

void UIUnlockSkin::UpdateFreeRoles() {
    Data().UpdateFreeRoles(_board.Ids());
    RefreshGoldOutput();
    _board.SortById();
}

// What a step of the replay shares with a normal one: a character from the queue, and a pair.
void UIUnlockSkin::StepBoard(float seconds) {
    if (_board.HaveEmptyPos() && Data().HaveStoredRole()) {
        const int id = Data().GetStoredRole();
        if (id != NO_KIND && !AddNewFreeRoles(id, 1, false)) Data().AddStoredRole(id);
    }
    if ((_autoMergeDelay += seconds) < _curBuffData.MergeDelay) return;
    CheckMerge();
    _autoMergeDelay = 0;
}

void UIUnlockSkin::DoAutoFall() {
    if (const RoleInfo* role = Data().GetRoleInfoByIndex(_curMergeConfigItem->autoDropLimit - 1)) {
        AddNewFreeRoles(role->id, 1, true);
    }
    ReadAutoFallTime();
}

void UIUnlockSkin::ReadAutoFallTime() {
    const auto* level = Global::ConfigManager()->MergeSystemConfig().GetItem(_curMergeConfigItem->autoDropLimit);
    if (level) _autoFallTime = level->autoDropDelay;
}

void UIUnlockSkin::CheckMerge() {
    const auto [first, second] = _board.FindPair([](int id) { return Data().IsRoleCanMerge(id); });
    if (!first) return;
    first->State = second->State = RoleState::Merging;
    Global::MatchManager()->MergePlayer(first->EntityId, second->EntityId, Bind(this, &UIUnlockSkin::OnRoleMerge));
}

void UIUnlockSkin::OnRoleStandBy(uint64_t eid, int id) {
    if (_board.StandBy(eid, id) && id == _newId && !IsInFlashMode()) AnnounceNewRole();
}

void UIUnlockSkin::OnRoleMerge(uint64_t eid1, uint64_t eid2) {
    RoleData* first = _board.FindByEntity(eid1);
    RoleData* second = _board.FindByEntity(eid2);
    if (!first || !second) return CLogger::Log(ELoggerLevel::Error, "OnRoleMerge error {0} {1}", eid1, eid2);

    const BigNumber gold(first->MergeConfig ? first->MergeConfig->MergeGoldOutput().ToStringWithoutDecimal() : "0");
    // The replay floats no gold: its merges come so fast that the amounts would pile up on one spot.
    if (const Node* pivot = Child("panel_goldPivot"); pivot && !IsInFlashMode()) {
        ShowOutputText(pivot->LocalPosition(), gold, FloatClip::BIG, MERGE_GOLD_LIFT);
    }
    first->SetEmpty();

    const int next = Data().GetNextMergeId(second->Id);
    if (next == NO_KIND) {
        CLogger::Log(ELoggerLevel::Error, "OnRoleMerge nextId error {0} {1} {2}", eid1, eid2, next);
    } else {
        // The slot is taken again after the unlock, which gives the kind its level and may move the slots.
        second->SetEmpty();
        const bool isNew = !Data().IsRoleUnlocked(next);
        if (isNew) UnlcokNewRole(next);
        _board.Place(next, Data().GetMergeSystemConfigItemByRoleId(next));
        if (isNew) {
            Data().SetSkinSpeakIndex(Data().SkinSpeakIndex() + 1);
            CheckNextGuide(false);
        }
        Global::MatchManager()->CreateMergedPlayer(next, _curBuffData.AniSpeed, _curBuffData.MoveSpeed,
                                                   Bind(this, &UIUnlockSkin::OnRoleStandBy));
    }
    // In this order the change of gold saves the new board too.
    UpdateFreeRoles();
    Data().ModifyGold(gold, GoldSource::Default, false);
}

void UIUnlockSkin::UnlcokNewRole(int id) {
    Data().UnlockedRole(id);
    _newId = id;
    _curMergeConfigItem = Data().CurRoleMergeConfigItem();
    OnStartMerge(false);
    AddToList(id);
    RefreshInfos();
}

void UIUnlockSkin::AnnounceNewRole() {
    const int id = std::exchange(_newId, NO_KIND);
    UIManager& windows = *Global::UIManager();
    if (windows.IsViewShowing(DefineUIName::UI_OFFLINE_NOTE) || windows.IsViewShowing(DefineUIName::UI_UNLOCK_POPUP) ||
        _curMergeConfigItem->id <= LAST_UNANNOUNCED_LEVEL) {
        return;
    }
    windows.SendEvent(EUIOption::Hide, DefineUIName::UI_BUFF_POPUP);
    Announce(DefineUIName::UI_UNLOCK_SKIN, id, DisplayType::Character);
}

// The board has gone on merging under the pop-up, so there may be any number of the old kind by now.
void UIUnlockSkin::OnSwap(int oldId, int newId) {
    SwapInList(oldId, newId);
    Global::MatchManager()->RemovePlayersOfKind(oldId);
    AddNewFreeRoles(newId, std::max(_board.RemoveKind(oldId), 1), true);
}

}  // namespace game
