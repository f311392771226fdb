/*
 * Builds the list of kinds, keeps it in step with the board, and handles selecting, equipping and
 * buying. _skinItems holds, in this order, empty gift places, gifts, the owned kinds, and some
 * places for kinds still to come; the code that searches by state or swaps entries relies on
 * positions in it. LookOf turns an entry into what its cell shows, so a change to the entries or
 * to the skin in use is followed by RefreshItems. InitScrollList must run first, as it also sets
 * the board's level, on which SaleState depends. A purchase goes through AddNewFreeRoles to the
 * board.
 */
#include <algorithm>

#include "config/cast/player_config.h"
#include "config/config_manager.h"
#include "config/constants/define_audio_name.h"
#include "config/economy/merge_system_config.h"
#include "config/economy/role_merge_config.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/random.h"
#include "forge_merge/board/ui_unlock_skin.h"

namespace game {

using namespace engine;

namespace {

constexpr GameText NEVER_ON_SALE = {140044, "未解锁"};
constexpr GameText NOT_MERGED_YET = {140044, "未合成"};
constexpr GameText ON_SALE_FROM = {140069, "{0}级解锁"};
constexpr GameText PRICE = {140102, "{0}\n购买合体"};
constexpr GameText BOARD_FULL = {140085, "茅坑已经占满，骚等片刻~"};
constexpr GameText BUY_TIPS[] = {{140075, "购买成功！人来啦"}, {140076, "成功购买！人马上就到"}};
constexpr GameText NO_MONEY_TIPS[] = {
    {140120, "然而你并没有这么多钱"},
    {140121, "有没有钱你心里没点数？"},
    {140132, "大飞蛋里可能有大量金币"},
    {140122, "木有钱啊"},
    {140123, "金币不够无法购买"},
    {140124, "显然你买不起"},
    {140125, "钱不够点了也没用"},
    {140126, "你需要更多的金币"},
    {140127, "请检查你的钱包"},
    {140128, "你看看左上角的数字"},
    {140129, "没钱扎心"},
    {140130, "想办法挣点金币吧"},
    {140131, "灰色按钮就是钱不够"},
};

constexpr float BAD_NEWS_SCALE = 1.5f;
// The next failed purchase after this many brings an offer of gold.
constexpr int PATIENT_FAILURES = 3;

// Null for an id that the table does not have, which the users of PlayerConfig check for.
const PlayerConfigItem* FindKind(int id) {
    return Global::ConfigManager()->PlayerConfig().GetItem(id);
}

}  // namespace

void UIUnlockSkin::InitScrollList() {
    const GameDataManager& data = Data();
    _curMergeConfigItem = data.CurRoleMergeConfigItem();
    if (!_curMergeConfigItem) return;

    const std::vector<int>& gifts = data.GetActivitySkins();
    const int giftCount = static_cast<int>(gifts.size());
    // Gifts are numbered below zero and the chain from 1. With 3 places and 1 gift, the empty
    // places get -3 and -2, the gift gets -1, and index stands at 0, so that the first owned kind
    // becomes 1. This needs ActivityPlaces to give at least the number of gifts.
    int index = -ActivityPlaces(giftCount);
    while (index < -giftCount) _skinItems.push_back({index++, SkinState::UnknownActivity});
    // MergeConfig stays null here: a gift has no price and is not part of the chain.
    for (const int id : gifts) _skinItems.push_back({index++, SkinState::Activity, 0, FindKind(id)});

    for (const RoleInfo& role : data.OwnedSkins()) _skinItems.push_back(OwnedInfo(role.id, ++index));
    // The total caps the unknown places: with 5 kinds owned out of 6, no more than one follows.
    const int lastIndex = std::min(index + MAX_UNKNOWN, data.TotalSkinsCount());
    while (index < lastIndex) _skinItems.push_back({++index, SkinState::Unknown});

    InitList(static_cast<int>(_skinItems.size()));
    if (!ShowActivitySkinGuide()) JumpToIndex(LastPosition(SkinState::CanBuy));
}

// The list opens on a gift that the player has not seen yet.
bool UIUnlockSkin::ShowActivitySkinGuide() {
    const int position = LastPosition(SkinState::Activity);
    // During the replay the flag is left set, so the gift can still be shown at a later opening.
    if (position == NO_POSITION || !Data().UnlockedNewActivitySkin() || IsInFlashMode()) return false;
    ScrollTo(position);
    Data().SetUnlockedNewActivitySkin(false);
    return true;
}

UIUnlockSkin::SkinInfo UIUnlockSkin::OwnedInfo(int id, int index) const {
    const MergeSystemConfigItem* level = Data().GetMergeSystemConfigItemByRoleId(id);
    // Without a merge level there is no sale level either, and LookOf shows any negative one as
    // never on sale.
    const int saleLevel = level ? Global::ConfigManager()->RoleMergeConfig().GetBuyUnlockedLevel(level->id) : -1;
    return {index, SaleState(level), saleLevel, FindKind(id), level};
}

// With a buyLimit of 4, level 4 is on sale and level 5 is not. A missing config gives Owned, so an
// entry in state CanBuy always has a MergeConfig, and the code that reads prices counts on that.
// The answer holds for the current board level only.
UIUnlockSkin::SkinState UIUnlockSkin::SaleState(const MergeSystemConfigItem* mergeConfig) const {
    return mergeConfig && mergeConfig->id <= _curMergeConfigItem->buyLimit ? SkinState::CanBuy : SkinState::Owned;
}

void UIUnlockSkin::AddToList(int id) {
    // UnlcokNewRole has already moved the board to its new level, which may have raised the buy
    // limit, so the older entries are judged again.
    for (SkinInfo& info : _skinItems) {
        if (info.IsInChain()) info.State = SaleState(info.MergeConfig);
    }
    if (const int position = FirstPosition(SkinState::Unknown); position != NO_POSITION) {
        // The new kind takes over the number of the unknown place it fills, which keeps the
        // numbering without gaps.
        _skinItems[position] = OwnedInfo(id, _skinItems[position].Index);
    }
    // One unknown place was used up, so another is added at the end until the total is reached:
    // with 10 kinds and a last number of 8, 9 is added; at 10 the list keeps its length.
    if (const int lastIndex = _skinItems.back().Index; lastIndex < Data().TotalSkinsCount()) {
        _skinItems.push_back({lastIndex + 1, SkinState::Unknown});
        ResizeList(static_cast<int>(_skinItems.size()));
    }
    RefreshItems();
}

void UIUnlockSkin::SwapInList(int oldId, int newId) {
    const int position = PositionOf(oldId);
    // A gift is left alone even if its id matches, since OwnedInfo would turn it into an entry of
    // the chain.
    if (position == NO_POSITION || !_skinItems[position].IsInChain()) return;
    _skinItems[position] = OwnedInfo(newId, _skinItems[position].Index);
    RefreshItems();
    // Or the details would go on showing a character that the player no longer has.
    if (position == SelectedPosition()) OnSelected(position);
}

int UIUnlockSkin::PositionOf(int id) const {
    const auto found = std::ranges::find_if(
        _skinItems, [id](const SkinInfo& info) { return info.PlayerConfig && info.PlayerConfig->id == id; });
    return found == _skinItems.end() ? NO_POSITION : static_cast<int>(found - _skinItems.begin());
}

int UIUnlockSkin::FirstPosition(SkinState state) const {
    const auto found = std::ranges::find(_skinItems, state, &SkinInfo::State);
    return found == _skinItems.end() ? NO_POSITION : static_cast<int>(found - _skinItems.begin());
}

int UIUnlockSkin::LastPosition(SkinState state) const {
    // The loop relies on NO_POSITION being -1: that is where an empty list starts, and where a
    // search without a match ends after position 0.
    int position = static_cast<int>(_skinItems.size()) - 1;
    while (position != NO_POSITION && _skinItems[position].State != state) --position;
    return position;
}

CellLook UIUnlockSkin::LookOf(int position) const {
    const SkinInfo& info = _skinItems[position];
    CellLook look = {.index = info.Index,
                     .character = info.PlayerConfig,
                     .isInUse = info.PlayerConfig && info.PlayerConfig->id == Data().CurSkinId()};
    switch (info.State) {
        case SkinState::Owned:
            look.footer = CellLook::Footer::Buy;
            look.text = info.BuyUnlockedLevel < 0 ? NEVER_ON_SALE.Get() : ON_SALE_FROM.Format(info.BuyUnlockedLevel);
            break;
        case SkinState::CanBuy:
            look.footer = CellLook::Footer::Buy;
            look.text = PRICE.Format(info.MergeConfig->RealTimeBuyPrice().ShowString(GOLD_DECIMALS));
            look.canBuy = true;
            // The same comparison as in OnBuyClicked, so a player with exactly the price can buy.
            look.lacksGold = info.MergeConfig->RealTimeBuyPrice() > Data().Gold();
            break;
        case SkinState::Unknown:
            look.text = NOT_MERGED_YET.Get();
            break;
        case SkinState::UnknownActivity:
            look.text = LOCKED.Get();
            break;
        case SkinState::Activity:
            look.footer = CellLook::Footer::Activity;
            look.text = OWNED.Get();
            break;
    }
    return look;
}

void UIUnlockSkin::OnSelected(int position) {
    const PlayerConfigItem* kind = _skinItems[position].PlayerConfig;
    // Places without a kind leave the figure and the button as they were.
    if (!kind) return;
    Global::PlayAudio(kind->audioName);
    ShowUseButton(kind->id == Data().CurSkinId() ? UseButton::InUse : UseButton::Use);
    _figure.LoadDisplayModel(kind->id, Data().CurWeaponId());
}

void UIUnlockSkin::OnEquipClicked() {
    const PlayerConfigItem* kind =
        SelectedPosition() == NO_POSITION ? nullptr : _skinItems[SelectedPosition()].PlayerConfig;
    if (kind && Data().EquipSkin(kind->id)) {
        ShowUseButton(UseButton::InUse);
        // Two cells change, the skin just equipped and the one it replaces.
        RefreshItems();
    }
    Global::PlayAudio(DefineAudioName::UI_CLICK);
}

// The pop-up has equipped it already.
void UIUnlockSkin::OnUseNew(int id) {
    const int position = PositionOf(id);
    if (position == NO_POSITION) return;
    ScrollTo(position);
    RefreshItems();
    OnItemClicked(position);
    // It may have been selected before it was equipped.
    if (id == Data().CurSkinId()) ShowUseButton(UseButton::InUse);
}

void UIUnlockSkin::OnBuyClicked(int position) {
    GameDataManager& data = Data();
    data.SetBuyRoleClicked(true);
    Global::PlayAudio(DefineAudioName::UI_CLICK);
    const SkinInfo& info = _skinItems[position];
    if (info.State != SkinState::CanBuy || !info.PlayerConfig) return;

    // A copy, since the purchase raises it.
    const BigNumber price = info.MergeConfig->RealTimeBuyPrice();
    if (price > data.Gold()) return OnNoMoney();
    // Having the gold is enough to end the row of failures, even if the board then turns out to be
    // full.
    _extraGoldTriggerCount = 0;
    // Placed before anything is paid, and without the queue, so a full board costs the player
    // nothing and does not raise the price.
    if (!AddNewFreeRoles(info.PlayerConfig->id, 1, false)) {
        return ShowTip(BOARD_FULL.Get(), FloatClip::RED, BAD_NEWS_SCALE);
    }
    data.IncreaseRoleBuyTime(info.PlayerConfig->id);
    data.ModifyGold(-price, GoldSource::BuySkin, true);
    RefreshGold();
    ShowBuyTip(BUY_TIPS);
}

void UIUnlockSkin::OnNoMoney() {
    ShowTip(Random::Pick(NO_MONEY_TIPS).Get(), FloatClip::YELLOW, BAD_NEWS_SCALE);
    // The failure is counted before the day's total is looked at. Once that total is used up no
    // more offers come from here, and ShowGoldEgg begins to allow the gold egg instead.
    if (++_extraGoldTriggerCount <= PATIENT_FAILURES || Data().ExtraGoldCount() >= _extraGoldTotal) return;
    _extraGoldTriggerCount = 0;
    OnShowBuffPopup(BuffType::MergeExtraGold, false);
}

}  // namespace game
