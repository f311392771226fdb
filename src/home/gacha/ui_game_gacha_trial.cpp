/*
 * Presents the trial skin, weapon and buffs in a pop-up and starts the match with them.
 * ShowGachaPopup fills the pop-up and arms a countdown, UpdateImpl runs it down, and OnStartFight
 * hands the same ids to the match manager. _beginCountDown and _beginDelay carry the state between
 * these, and updates have no effect until the countdown is armed.
 */
#include "arena/match/match_manager.h"
#include "config/arena/item_config.h"
#include "config/buffs/buff_config.h"
#include "config/config_manager.h"
#include "config/constants/define_atlas_name.h"
#include "config/constants/define_audio_name.h"
#include "config/known_row.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "engine/animation/clip_player.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/image.h"
#include "framework/widgets/ui_3d_effect.h"
#include "home/gacha/duck_master_manager.h"
#include "home/gacha/ui_game_gacha.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText FIGHT = {150043, "立刻开战！({0}S)"};

constexpr float COUNTDOWN_SECONDS = 60;
constexpr Vec3 FIGURE_POSITION{0, -3.17f, 11.75f};
constexpr float BOX_SCALE = 1;

}  // namespace

void UIGameGacha::ShowGachaPopup() {
    Node* popUp = Child("wnd_gachaPopup");
    Util::SetActive(popUp, true);
    ShowProgress("wnd_gachaPopup/img_bg/reward_progress");
    _displayRole.Init(Child<UI3DEffect>("wnd_gachaPopup/txt_desc/RawImage_display"), FIGURE_POSITION);
    _displayRole.LoadDisplayModel(_gachaSkinId, _gachaWeaponId);
    ShowBoxes();
    ShowBuffIcons();

    if (auto* clips = Util::GetComponent<ClipPlayer>(popUp)) clips->Play("gacha_get");
    Global::PlayAudio(DefineAudioName::COMPLETE);
    _beginCountDown = true;
    _beginDelay = COUNTDOWN_SECONDS;
    // Puts 60 in the text at once instead of leaving it to the first update.
    ShowCountDown();
}

// A box for each buff. There is one model, and the further views repeat its picture.
void UIGameGacha::ShowBoxes() {
    const ItemConfigItem* box = Global::ConfigManager()->ItemConfig().GetItem(KnownRow::GACHA_BOX_ITEM);
    if (!box) return;
    // The node names count from 1: view 0 is RawImage_box1.
    for (size_t i = 0; i < RawImage_boxs.size(); ++i) {
        RawImage_boxs[i] = Child<UI3DEffect>("wnd_gachaPopup/txt_desc/RawImage_box" + std::to_string(i + 1));
    }
    // The other views borrow the first one's render target, so they are set in the callback that
    // Load is given. With two buffs view 1 gets the picture and any later views are left as they
    // are; view 0 has the model itself.
    _displayItem.Load(RawImage_boxs[0], *box, BOX_SCALE, [this] {
        for (size_t i = 1; i < std::min(RawImage_boxs.size(), _gachaBuffs.size()); ++i) {
            if (RawImage_boxs[i]) RawImage_boxs[i]->SetRenderTexture(RawImage_boxs[0]->RenderTarget());
        }
    });
}

void UIGameGacha::ShowBuffIcons() {
    Node* iconTemplate = Child("wnd_gachaPopup/txt_desc/img_itemIcon");
    Node* row = Child("wnd_gachaPopup/txt_desc/buffs_display");
    if (!iconTemplate || !row) return;
    for (int buffId : _gachaBuffs) {
        const BuffConfigItem* buff = Global::ConfigManager()->BuffConfig().GetItem(buffId);
        // An id without a row in the table gets no icon, though ShowBoxes still counts it.
        if (!buff) continue;
        Node& icon = iconTemplate->Clone(row);
        icon.SetActive(true);
        Util::SetSprite(DefineAtlasName::ICON_BUFF_PATH, icon.Get<Image>(), buff->icon);
    }
}

void UIGameGacha::UpdateImpl() {
    if (!_beginCountDown) return;
    _beginDelay -= Time::Delta();
    ShowCountDown();
    if (_beginDelay <= 0) OnStartFight();
}

void UIGameGacha::ShowCountDown() {
    // The cast drops the fraction: 59.98 reads 59, and the last second reads 0.
    Util::SetText(_txtGoFight, FIGHT.Format(static_cast<int>(_beginDelay)));
}

void UIGameGacha::OnStartFight() {
    // Cleared first, so that UpdateImpl stops counting and does not start the match a second time.
    _beginCountDown = false;
    Global::DuckMasterManager()->ExitDuckScene();
    Util::SetActive(Child("wnd_gachaPopup/img_bg/btn_goFight"), false);
    Global::InitCurSelectedBattle();
    Global::PlayAudio(DefineAudioName::GAME_START);
    Windows::CloseAllButNotices();
    Global::ChangeCameraState(ECameraState::Match);
    Global::MatchManager()->RefreshAll(_gachaSkinId, _gachaWeaponId);
    Global::MatchManager()->PrepareMatch(_gachaBuffs);
}

}  // namespace game
