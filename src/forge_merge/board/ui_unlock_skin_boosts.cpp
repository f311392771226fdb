/*
 * Offers the board's boosts and applies them: eggs that come up on a timer, and a speed-up behind
 * a button. A click does no more than make an offer; the reward is given in OnStartBuff, by type.
 * UpdateEgg drives the eggs: when their clock runs out it draws a type, asks whether that egg is
 * of use just now, and shows it. A speed-up is stored in the player data, while _curBuffData is
 * the copy the board works with, so a change of the stored level has to be copied again. InitEggs
 * comes first, since it reads the weights and limits.
 */
#include "config/config_manager.h"
#include "config/constants/define_audio_name.h"
#include "config/economy/merge_system_config.h"
#include "config/economy/role_merge_config.h"
#include "config/general/global_config.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/random.h"
#include "forge_merge/board/ui_unlock_skin.h"

namespace game {

using namespace engine;

namespace {

constexpr GameText SPEED_UP_OFFER = {140050, "他们太慢了？给他们打鸡血吧，一针下去疯狂鬼畜合体{0}分钟！"};
constexpr GameText FREE_SPEED_UP_OFFER = {140116,
                                          "他们合体太慢了？给他们打鸡血吧，疯狂合体{0}分钟！本次可免广告直接使用。"};
constexpr GameText GOLD_OFFER = {140051, "一大波金币袭来，一夜暴富不是梦！"};
constexpr GameText ROLES_OFFER = {140052, "快看，一批牛皮轰轰的角色来了！马上迎接他们吧！"};
constexpr GameText FREE_ROLES_OFFER = {140117, "人数太少？可呼叫一大波空降角色，快速合体！本次可免广告直接使用。"};

constexpr float EGG_BUTTON_LIFT = 50;
// Until more eggs than this have come in a day, the first of an opening comes after that many seconds.
constexpr int EARLY_EGGS = 10;
constexpr float EARLY_EGG_WAIT = 10;
// After drawing an egg that the player has no use for.
constexpr float REDRAW_WAIT = 1;

}  // namespace

void UIUnlockSkin::InitEggs() {
    const GlobalConfig& tuning = Global::ConfigManager()->GlobalConfig();
    _buffRandomRange = {tuning.GetFloatValue(GlobalRow::ROLE_EGG_WEIGHT),
                        tuning.GetFloatValue(GlobalRow::GOLD_EGG_WEIGHT)};
    _showMergeRolePercent = tuning.GetFloatValue(GlobalRow::SHOW_MERGE_ROLE_PERCENT);
    _showEggLevelLimit = tuning.GetIntValue(GlobalRow::MERGE_EGG_LEVEL_LIMIT);
    _showGoldEggMinLimit = tuning.GetIntValue(GlobalRow::SHOW_GOLD_EGG_MIN_LIMIT);
    _extraGoldTotal = tuning.GetIntValue(GlobalRow::EXTRA_GOLD_TOTAL);

    _egg.Init(Child("btn_egg"), EGG_BUTTON_LIFT, GlobalRow::MERGE_EGG_DEFAULT_COOLDOWN);
    _egg.Define(BuffType::MergeExtraRole, GlobalRow::ROLE_EGG);
    _egg.Define(BuffType::MergeGold, GlobalRow::GOLD_EGG);
    const bool isEarly = Data().DailyShowMergeEggTime() <= EARLY_EGGS;
    _egg.Restart(isEarly ? EARLY_EGG_WAIT : _egg.GetShowEggTotalTime(BuffType::None));
}

// The clock serves two ends: when it runs out, an egg that is out goes away, and otherwise the
// next one is drawn. Up to the level limit it does not run at all, as the level is tested first.
void UIUnlockSkin::UpdateEgg(float seconds) {
    if (_curMergeConfigItem->id <= _showEggLevelLimit || !_egg.Advance(seconds)) return;
    if (_egg.IsShown()) return _egg.RemoveEgg();

    const BuffType type = GetRandomBuffBype();
    // Weights that add up to less than 1 leave a chance that the eggs stop until the next opening.
    if (type == BuffType::None) return;
    const bool isUseful = type == BuffType::MergeGold ? ShowGoldEgg() : ShowExtraRolesEgg();
    // The draw itself is repeated after this wait, so the other type gets its chance too.
    if (!isUseful || !ShowEgg(type)) _egg.Restart(REDRAW_WAIT);
}

BuffType UIUnlockSkin::GetRandomBuffBype() const {
    // Never 1 itself, which no weights would cover.
    const float draw = Repeat(Random::Value(), 1);
    // With weights 0.6 and 0.3, a draw of 0.5 gives the characters, 0.7 the gold, and 0.95
    // nothing.
    if (draw < _buffRandomRange[0]) return BuffType::MergeExtraRole;
    return draw < _buffRandomRange[0] + _buffRandomRange[1] ? BuffType::MergeGold : BuffType::None;
}

bool UIUnlockSkin::ShowExtraRolesEgg() const {
    // On a crowded board the characters would mostly end up in the queue.
    return _board.FreeShare() > _showMergeRolePercent;
}

// For a player who is short of gold, and has used up the offers that failed purchases bring.
bool UIUnlockSkin::ShowGoldEgg() const {
    const int best = LastPosition(SkinState::CanBuy);
    // With nothing on sale there is no entry to read a price from, so a default number stands in.
    const BigNumber price = best == NO_POSITION ? BigNumber() : _skinItems[best].MergeConfig->RealTimeBuyPrice();
    // At a price of 200 and a limit of 3, the player must have less than 600.
    return Data().Gold() < price * _showGoldEggMinLimit && Data().ExtraGoldCount() >= _extraGoldTotal;
}

// An egg counts towards the day's number only if it really came out. The tutorial shows its egg
// through here as well, so that one counts too.
bool UIUnlockSkin::ShowEgg(BuffType type) {
    if (!_egg.ShowEgg(type)) return false;
    Data().IncreaseShowMergeEggTime();
    return true;
}

void UIUnlockSkin::OnEggButtonClicked() {
    if (!_egg.IsShown()) return;
    Data().SetSkinEggClicked(true);
    // The offer is made from the egg's type, so it has to come before the egg is removed. The egg
    // goes whether or not the offer is taken.
    OnShowBuffPopup(_egg.Type(), false);
    _egg.RemoveEgg();
}

void UIUnlockSkin::OnShowBuffPopup(BuffType type, bool autoClose) {
    if (type == BuffType::MergeGold || type == BuffType::MergeExtraGold) {
        Offer(type, 0, GOLD_OFFER.Get(), false, autoClose);
    } else if (type == BuffType::MergeExtraRole) {
        // Either egg sets this flag in OnStartBuff, so taking a gold egg also ends the free offer
        // of characters.
        const bool isFree = !Data().SkinEggUse();
        Offer(type, 0, (isFree ? FREE_ROLES_OFFER : ROLES_OFFER).Get(), isFree, autoClose);
    }
}

// The first one is free, and goes straight to the top.
void UIUnlockSkin::OnSpeedButtonClicked() {
    Data().SetSkinSpeedUpClicked(true);
    const bool isFree = !Data().SkinSpeedUpUse();
    // With a top level of 4, the first offer is for 4; after that, a player at level 1 is offered
    // 2. A level that the table lacks brings no offer, just the click sound.
    const int level = isFree ? _speedUpBuffDatas.TopLevel() : SpeedUpData().Level + 1;
    if (_speedUpBuffDatas.Has(level)) {
        const GameText& desc = isFree ? FREE_SPEED_UP_OFFER : SPEED_UP_OFFER;
        Offer(BuffType::MergeSpeedUp, static_cast<float>(level), desc.Format(_speedUpBuffDatas.Minutes(level)), isFree);
    }
    Global::PlayAudio(DefineAudioName::UI_CLICK);
}

void UIUnlockSkin::OnStartBuff(BuffType type, float param) {
    GameDataManager& data = Data();
    if (type == BuffType::MergeSpeedUp) {
        // The level was passed to the offer as a float, since all boosts share one parameter.
        StartSpeedUp(TruncateToInt(param));
    } else if (type == BuffType::MergeGold) {
        data.SetSkinEggUse(true);
        PayGold(data.GetGoldEggOutput(), GoldSource::GoldEgg);
        _egg.RemoveEgg();
    } else if (type == BuffType::MergeExtraRole) {
        data.SetSkinEggUse(true);
        DropExtraRoles();
        PayGold(data.GetMergeEggOutput(), GoldSource::MergeEgg);
        _egg.RemoveEgg();
    } else if (type == BuffType::MergeExtraGold) {
        // Counted when the offer is taken, not when it is made, so a declined one does not use up
        // the day's total.
        data.IncreaseExtraGoldCount();
        PayGold(data.GetGoldEggOutput(), GoldSource::MergeExtraGold);
    }
}

void UIUnlockSkin::StartSpeedUp(int level) {
    GameDataManager& data = Data();
    data.SetSkinSpeedUpUse(true);
    if (!_speedUpBuffDatas.Has(level)) return;
    const SpeedUpBuffData& buff = _speedUpBuffDatas[level];
    data.SetMergeSpeedUpBuffLevel(buff.Level);
    data.SetMergeSpeedUpBuffValue(buff.Speed);
    data.SetMergeSpeedUpBuffRemainTime(buff.Time);
    // SpeedUpData looks the level up in the player data, so this must follow the calls that store
    // it.
    _curBuffData = SpeedUpData();
    RefreshSpeedUp();
    CheckSpeedUpMusic();
}

void UIUnlockSkin::DropExtraRoles() {
    // The drop id counts from 1 and the index from 0: an id of 5 asks for index 4. Characters
    // beyond the free slots are queued.
    if (const RoleInfo* role = Data().GetRoleInfoByIndex(_curMergeConfigItem->GetVideoDropId() - 1)) {
        AddNewFreeRoles(role->id, _curMergeConfigItem->videoDropNum, true);
    }
    _usedRoleEgg = true;
}

// A replay keeps its own speeds to its end.
void UIUnlockSkin::OnSpeedUpTimeOut() {
    Global::PlayBGMusic(DefineAudioName::MAIN_MUSIC);
    if (Data().IsInFlashMode()) return;
    _curBuffData = SpeedUpData();
    RefreshSpeedUp();
}

const SpeedUpBuffData& UIUnlockSkin::SpeedUpData() const {
    return _speedUpBuffDatas[Data().MergeSpeedUpBuffLevel()];
}

void UIUnlockSkin::RefreshSpeedUp() {
    _speedUp.Show(_curBuffData, _speedUpBuffDatas.TopLevel(), Data().MergeSpeedUpBuffRemainTime());
}

void UIUnlockSkin::UpdateSpeedUpBuff() {
    _speedUp.UpdateClock(Data().MergeSpeedUpBuffRemainTime());
}

void UIUnlockSkin::CheckSpeedUpMusic() const {
    // Below the top level the music that is playing simply goes on.
    if (_speedUpBuffDatas.IsTop(Data().MergeSpeedUpBuffLevel())) Global::PlayBGMusic(DefineAudioName::SPEED_UP_MUSIC);
}

// While the board is closed its earnings go into a pot.
void UIUnlockSkin::CheckStoredGold() {
    const BigNumber pot = Data().StoredGold();
    // Stopped before the test of the pot, so that it also happens when the pot is empty.
    Data().StopCalculateOnlineGold();
    if (pot <= 0) return;
    Data().CollectStoredGold(1);
    RefreshGold();
}

}  // namespace game
