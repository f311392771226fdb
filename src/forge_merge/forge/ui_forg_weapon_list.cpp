/*
 * Builds the list of blades and keeps it in step with buying, finishing, equipping and swapping.
 * The entries in _weaponItems stand in a fixed order: activity places with negative numbers, owned
 * blades from 1 up, the blade being forged or for sale, then some unknown ones. A position is a
 * place in that vector and differs from the Index shown in the cell. LookOf works out a cell anew
 * from its entry and the game data, so a change needs only a new state or config and a redraw.
 */
#include <algorithm>

#include "arena/match/match_manager.h"
#include "config/cast/weapon_config.h"
#include "config/config_manager.h"
#include "config/constants/define_audio_name.h"
#include "config/economy/weapon_forge_config.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "forge_merge/forge/ui_forg_weapon.h"

namespace game {

namespace {

constexpr GameText FORGING = {140059, "锻造中"};
constexpr GameText PRICE = {140105, "{0}\n购买锻造"};

const WeaponConfigItem* BladeRow(int weaponId) {
    return Global::ConfigManager()->WeaponConfig().GetItem(weaponId);
}

}  // namespace

void UIForgWeapon::InitScrollList() {
    GameDataManager& data = *Global::GameDataManager();
    const int gifts = static_cast<int>(data.GetActivityWeapons().size());
    const int places = ActivityPlaces(gifts);
    // The activity places are numbered so that they end at -1. With 4 places and 2 gifts, the
    // empty ones get -4 and -3 and the gifts -2 and -1.
    for (int index = -places; index < -gifts; ++index) _weaponItems.push_back({index, WeaponState::UnknownActivity});
    AddEntries(data.GetActivityWeapons(), -gifts, WeaponState::Activity);
    AddEntries(data.OwnedWeapons(), 1, WeaponState::Owned);

    const int owned = static_cast<int>(data.OwnedWeapons().size());
    int known = owned;
    if (data.ForgingWeaponId() != GameDataConst::NONE) {
        // The places and the owned blades fill the vector up to here: with 4 places and 3 owned
        // blades the next entry lands at position 7.
        _curForgingWeapon = places + owned;
        AddEntries({data.ForgingWeaponId()}, ++known,
                   data.IsForgingWeapon() ? WeaponState::Forging : WeaponState::Unlocked);
    }
    // The number of opened blades is the upper limit, so near the end of the collection there are
    // fewer than MAX_UNKNOWN unknown entries, or none.
    const int last = std::min(known + MAX_UNKNOWN, data.TotalOpenedWeapon());
    for (int index = known + 1; index <= last; ++index) _weaponItems.push_back({index, WeaponState::Unknown});

    InitList(static_cast<int>(_weaponItems.size()));
    const bool hasNewGift = gifts > 0 && data.UnlockedNewActivityWeapon();
    if (hasNewGift) data.SetUnlockedNewActivityWeapon(false);
    // Goes to the last activity place if a new gift is waiting, otherwise to the last owned blade:
    // with 4 places and 3 owned blades, position 3 or 6. The flag was cleared above, so a gift
    // draws the list to itself once.
    ScrollTo(places + (hasNewGift ? 0 : owned) - 1);
}

void UIForgWeapon::AddEntries(const std::vector<int>& weaponIds, int firstIndex, WeaponState state) {
    for (const int weaponId : weaponIds) _weaponItems.push_back({firstIndex++, state, BladeRow(weaponId)});
}

// The very last blade gets no unknown entry here, only a place when its turn has come.
void UIForgWeapon::RevealNextBlade(int nextId) {
    const auto append = [this] { _weaponItems.push_back({_weaponItems.back().Index + 1, WeaponState::Unknown}); };
    // The first unknown entry becomes the blade for sale, so one is added if none is left. With 10
    // opened blades and 8 as the last number, 9 is appended as unknown below; with 9 as the last,
    // nothing is, and number 10 is added here when it goes on sale.
    if (FindState(WeaponState::Unknown) == NO_POSITION) append();
    _curForgingWeapon = FindState(WeaponState::Unknown);
    _weaponItems[_curForgingWeapon].State = WeaponState::Unlocked;
    _weaponItems[_curForgingWeapon].config = BladeRow(nextId);
    if (_weaponItems.back().Index + 1 < Global::GameDataManager()->TotalOpenedWeapon()) append();
    ResizeList(static_cast<int>(_weaponItems.size()));
}

int UIForgWeapon::FindBlade(int weaponId) const {
    // Unknown entries have no config and are passed over.
    const auto isBlade = [weaponId](const WeaponInfo& info) { return info.config && info.config->id == weaponId; };
    const auto found = std::ranges::find_if(_weaponItems, isBlade);
    return found == _weaponItems.end() ? NO_POSITION : static_cast<int>(found - _weaponItems.begin());
}

int UIForgWeapon::FindState(WeaponState state) const {
    const auto found = std::ranges::find(_weaponItems, state, &WeaponInfo::State);
    return found == _weaponItems.end() ? NO_POSITION : static_cast<int>(found - _weaponItems.begin());
}

CellLook UIForgWeapon::LookOf(int position) const {
    using Footer = CellLook::Footer;
    const GameDataManager& data = *Global::GameDataManager();
    const WeaponInfo& info = _weaponItems[position];
    CellLook look;
    look.index = info.Index;
    look.blade = info.config;
    // A blade still being forged is not owned yet, so it is grey although its config is set.
    look.isGreyed = !info.IsOwned();
    look.isInUse = info.config && info.config->id == data.CurWeaponId();
    switch (info.State) {
        case WeaponState::Unknown:
        case WeaponState::UnknownActivity:
            look.footer = Footer::Locked;
            look.text = LOCKED.Get();
            break;
        case WeaponState::Unlocked:
            look.footer = Footer::Buy;
            // Price and affordability come from the tier being worked towards and not from the
            // entry, which works because one blade at a time is for sale.
            look.text = PRICE.Format(_curForgingConfigItem->Price().ShowString(GOLD_DECIMALS));
            look.canBuy = data.Gold() >= _curForgingConfigItem->Price();
            break;
        case WeaponState::Activity:
            look.footer = Footer::Activity;
            look.text = OWNED.Get();
            break;
        case WeaponState::Owned:
        case WeaponState::Forging:
            look.footer = Footer::State;
            look.text = (info.IsOwned() ? OWNED : FORGING).Get();
            break;
    }
    return look;
}

// The entry must have a config, which unknown ones lack. OnSwapped also calls this to show a
// replaced blade on the figure.
void UIForgWeapon::OnSelected(int position) {
    const WeaponConfigItem& blade = *_weaponItems[position].config;
    if (!blade.audios.empty()) Global::PlayAudio(blade.audios.front());
    RefreshUseButton();
    _figure.ShowBlade(Global::GameDataManager()->CurSkinId(), blade.id);
}

// Also for a blade that is finished or equipped while it is selected.
void UIForgWeapon::RefreshUseButton() {
    if (SelectedPosition() == NO_POSITION) return;
    const CellLook look = LookOf(SelectedPosition());
    ShowUseButton(look.isGreyed ? UseButton::Locked : (look.isInUse ? UseButton::InUse : UseButton::Use));
}

void UIForgWeapon::OnEquipClicked() {
    const WeaponInfo* info = SelectedPosition() == NO_POSITION ? nullptr : &_weaponItems[SelectedPosition()];
    // Nothing is redrawn if no owned blade is selected or EquipWeapon gives false. The click sound
    // plays either way.
    if (info && info->IsOwned() && Global::GameDataManager()->EquipWeapon(info->config->id)) {
        RefreshUseButton();
        RefreshItems();
    }
    Global::PlayAudio(DefineAudioName::UI_CLICK);
}

void UIForgWeapon::OnUseNew(int id) {
    const int position = FindBlade(id);
    if (position == NO_POSITION) return;
    // Acts as if the player had tapped the entry, after bringing it into view. An id that is not
    // in the list was turned away above.
    ScrollTo(position);
    RefreshItems();
    OnItemClicked(position);
    RefreshUseButton();
}

void UIForgWeapon::OnSwapped(int oldId, int newId) {
    const WeaponConfigItem* blade = BladeRow(newId);
    if (!blade) return;
    // The new blade takes over the entry of the old one, which keeps its number and state. If the
    // old one is not in the list, only the stage below may change.
    if (const int position = FindBlade(oldId); position != NO_POSITION) {
        _weaponItems[position].config = blade;
        RefreshItems();
        if (position == SelectedPosition()) OnSelected(position);
    }
    // During a forge the stage shows the blade being worked on, so the swap leaves it alone.
    if (!Global::GameDataManager()->IsForgingWeapon())
        Global::MatchManager()->SwitchForgeWeapon(newId, BladeScale(), {});
}

}  // namespace game
