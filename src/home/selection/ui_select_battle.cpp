/*
 * Lets the player swipe through the battle scenes and start a match in the one chosen. AwakeImpl
 * reads two test groups, builds a card for each config row and works out the highest open scene,
 * the point from which ShowUnlockState measures how far ahead prices are shown. InitData then runs
 * for the centred card: it stores _curIndex, fills the texts and leaves a flag for UpdateImpl,
 * which plays the scene's sound once scrolling slows. The select button works from the same
 * _curIndex, storing the choice before it sets up the match and refreshes the home window.
 */
#include "home/selection/ui_select_battle.h"

#include <algorithm>

#include "arena/match/match_manager.h"
#include "config/arena/item_config.h"
#include "config/arena/scene_unlock_config.h"
#include "config/buffs/buff_config.h"
#include "config/buffs/buff_unlock_config.h"
#include "config/config_manager.h"
#include "config/constants/define_atlas_name.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/time.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText STARS_TO_UNLOCK = {140169, "星升级"};
constexpr GameText COMING_SOON = {140170, "即将开放"};
constexpr GameText CHOOSE = {140171, "选择战场"};
constexpr GameText NEW_SCENE = {150005, "新场景解锁！"};
constexpr GameText SCENE_ITEM = {140167, "新道具玩法加入:"};
constexpr GameText NEXT_BOX = {140147, "{0}星解锁下个技能宝箱"};
// Over the first cards.
constexpr GameText STAR_TIPS[] = {{150029, "star tips"}, {150029, "star tips"}, {150025, "star tips"}};

// A scene further than this beyond the last open one keeps its price a secret.
constexpr int PRICES_SHOWN_AHEAD = 5;
// These have a box only in the second group of the battle-time test.
constexpr int TIME_TEST_SCENES[] = {8, 11};
// Starting value of the minimum search in ShowNextBuffUnlock, far above the counts it is compared
// with, so the first row still out of reach replaces it.
constexpr int NO_NEXT_UNLOCK = 100000000;
constexpr const char* UNKNOWN_BUFF_ICON = "tubiao_x";

constexpr float SETTLED_SPEED = 100;
constexpr float BLINK_ALPHA = 0.2f;
constexpr float BLINK_SECONDS = 0.25f;
constexpr float FLASH_SECONDS = 2;
// Alpha a second.
constexpr float FLASH_RATE = 2;

const SceneUnlockConfigItem* SceneAt(int index) {
    return Global::ConfigManager()->SceneUnlockConfig().GetItem(index);
}

bool IsComingSoon(const SceneUnlockConfigItem& scene) {
    return scene.unlockScore == SceneUnlockConfigItem::COMING_SOON;
}

// Either way of opening a scene is enough: having the stars now, or a saved unlock level that
// reaches its id. With a saved level of 4, scene 4 stays open even if its score is above the
// player's stars.
bool IsLocked(const SceneUnlockConfigItem& scene) {
    const GameDataManager& data = *Global::GameDataManager();
    return data.Star() < scene.unlockScore && data.MaxUnlockIOLevel() < scene.id;
}

// Takes the larger of the saved level and the highest id the stars pay for, so the rows need not
// be sorted. With a saved level of 3, 50 stars, and scenes 4 and 5 costing 40 and 60, the result
// is 4. Rows with a score of zero or less do not raise it.
int HighestOpenScene() {
    const GameDataManager& data = *Global::GameDataManager();
    int highest = std::max(data.MaxUnlockIOLevel(), 0);
    for (const SceneUnlockConfigItem* scene : Global::ConfigManager()->SceneUnlockConfig().Rows()) {
        if (scene->unlockScore > 0 && scene->unlockScore <= data.Star()) highest = std::max(highest, scene->id);
    }
    return highest;
}

// Only the first buff of a box counts. A null box or one without buffs gives null, so callers need
// a fallback.
const BuffConfigItem* BuffOf(const ItemConfigItem* box) {
    return box && !box->buffs.empty() ? Global::ConfigManager()->BuffConfig().GetItem(box->buffs.front()) : nullptr;
}

}  // namespace

void UISelectBattleCell::ShowRow(int index) {
    if (const SceneUnlockConfigItem* scene = SceneAt(index)) {
        ShowPicture(scene->PicturePath(), IsComingSoon(*scene), IsLocked(*scene));
    }
}

void UISelectBattle::AwakeImpl() {
    const GameDataManager& data = *Global::GameDataManager();
    _isSceneTestB = data.BattleBuffABTest() == EABTest::TestB;
    _isTimeTestB = data.BattleTimeABTest() == EABTest::TestB;
    _title = Child<Text>("Title");
    Util::SetText(this, "StarTips", "");
    InitCards<UISelectBattleCell>(Global::ConfigManager()->SceneUnlockConfig().GetTotalCnt(), 0);
    _maxUnlockScene = HighestOpenScene();
    OnClick("Back", [] { Close(DefineUIName::UI_SELECT_BATTLE); });
    OnClick("SelectBattle", &UISelectBattle::OnSelectBattleClick);

    Util::SetActive(Child("TestA"), !_isSceneTestB);
    Util::SetActive(Child("TestB"), _isSceneTestB);
    // Group B has the TestA panel hidden, so its icons and texts are not filled.
    if (_isSceneTestB) return;
    ShowBuffIcons();
    ShowNextBuffUnlock();
}

void UISelectBattle::InitStaticLanguage() {
    STARS_TO_UNLOCK.ShowAt(this, "StarUnlock/Text");
    COMING_SOON.ShowAt(this, "ReadyToOpen");
    CHOOSE.ShowAt(this, "SelectBattle/Text");
}

// One icon for each box. The next to be unlocked blinks, and is described.
void UISelectBattle::ShowBuffIcons() {
    Node* iconTemplate = Child("TestA/Grid/BuffIcon");
    if (!iconTemplate) return;
    const ConfigManager& tables = *Global::ConfigManager();
    const auto& unlocked = Global::GameDataManager()->UnlockedBuffs();
    const auto& unlocks = tables.BuffUnlockConfig().DataLst();
    const BuffConfigItem* nextBuff = nullptr;
    for (size_t i = 0; i < unlocks.size(); ++i) {
        auto& icon = iconTemplate->Clone(iconTemplate->Parent()).GetOrAdd<Image>();
        // The clone is switched on by itself, so the template can stay inactive in the layout.
        icon.GetNode().SetActive(true);
        // Pictures follow the order of the player's unlocked list, while the number of icons
        // follows the config. With 2 unlocked and 5 rows, the first two show their buffs and the
        // other three the unknown icon.
        const BuffConfigItem* buff = i < unlocked.size() ? BuffOf(unlocked[i]) : nullptr;
        Util::SetSprite(DefineAtlasName::ICON_BUFF_PATH, &icon, buff ? buff->icon : UNKNOWN_BUFF_ICON);
        if (i < unlocked.size() || nextBuff) continue;
        nextBuff = BuffOf(tables.ItemConfig().GetItem(unlocks[i]->itemId));
        TweenAlpha(icon, BLINK_ALPHA, BLINK_SECONDS).Yoyo();
    }
    Util::SetText(this, "TestA/UnlockSkillDesc", nextBuff ? GameText{nextBuff->buffdescr}.Get() : "");
}

// Looks for the smallest unlockCount above the player's stars, so the rows may be in any order.
// With 30 stars and counts of 60, 10 and 40, it takes 60, skips 10 as already reached, and ends on
// 40.
void UISelectBattle::ShowNextBuffUnlock() {
    const GameDataManager& data = *Global::GameDataManager();
    const auto& unlocks = Global::ConfigManager()->BuffUnlockConfig().DataLst();
    if (data.UnlockedBuffs().size() >= unlocks.size()) return Util::SetActive(Child("TestA/ItemDesc"), false);

    int stars = NO_NEXT_UNLOCK;
    int position = 0;
    for (int i = 0; i < std::ssize(unlocks); ++i) {
        if (unlocks[i]->unlockCount <= data.Star() || unlocks[i]->unlockCount >= stars) continue;
        stars = unlocks[i]->unlockCount;
        position = i;
    }
    Util::SetText(this, "TestA/ItemDesc", NEXT_BOX.Format(stars, position + 1));
}

void UISelectBattle::OnShow() {
    int focusIndex = 0;
    if (!TryGetParam("focusIndex", focusIndex)) return;
    FocusCard(focusIndex);
    if (focusIndex != Global::GameDataManager()->CurSelectSceneIndex()) StartRoutine(DisplayNewSceneUnlock());
}

void UISelectBattle::InitData(int index) {
    // Has to be tested before _curIndex is overwritten: while it is still NO_CARD this is the
    // opening card, which makes no sound.
    if (_curIndex != NO_CARD) _readyPlayAudio = true;
    _curIndex = index;
    Util::SetText(this, "StarTips", index < std::ssize(STAR_TIPS) ? STAR_TIPS[index].Get() : "");
    const SceneUnlockConfigItem* scene = SceneAt(index);
    if (!scene) return;
    Util::SetText(_title, TitleOf(scene->title).Get());
    GameText{scene->desc, "description not ready yet"}.ShowAt(this, "Desc");
    if (_isSceneTestB) ShowSceneItem(*scene);
    ShowUnlockState(*scene);
}

void UISelectBattle::ShowSceneItem(const SceneUnlockConfigItem& scene) {
    // An icon alone is not enough for scenes 8 and 11: outside the second time-test group their
    // item stays hidden even when the config names one.
    const bool hasItem = !scene.buffIcon.empty() && (_isTimeTestB || !std::ranges::count(TIME_TEST_SCENES, scene.id));
    for (const char* control : {"TestB/ItemIcon", "TestB/ItemTitle", "TestB/ItemDesc"}) {
        Util::SetActive(Child(control), hasItem);
    }
    if (!hasItem) return;
    SCENE_ITEM.ShowAt(this, "TestB/ItemTitle");
    GameText{scene.buffdescr}.ShowAt(this, "TestB/ItemDesc");
    Util::SetSprite(DefineAtlasName::ICON_BUFF_PATH, Child<Image>("TestB/ItemIcon"), scene.buffIcon);
}

// Exactly one of the button, the price and the coming-soon label is visible. If the highest open
// scene is 4, a locked scene 9 shows its price (9 - 4 = 5), while a locked scene 10 shows only the
// label.
void UISelectBattle::ShowUnlockState(const SceneUnlockConfigItem& scene) {
    const bool isOpen = !IsComingSoon(scene) && !IsLocked(scene);
    const bool showsPrice = IsLocked(scene) && scene.id - _maxUnlockScene <= PRICES_SHOWN_AHEAD;
    Util::SetActive(Child("SelectBattle"), isOpen);
    Util::SetActive(Child("StarUnlock"), showsPrice);
    Util::SetActive(Child("ReadyToOpen"), !isOpen && !showsPrice);
    if (!showsPrice) return;
    const int stars = Global::GameDataManager()->Star();
    Util::SetText(this, "StarUnlock/ProgressText", FormatText("{0}/{1}", stars, scene.unlockScore));
    if (auto* bar = Child<Slider>("StarUnlock/Slider")) {
        // The casts avoid integer division: 30 of 40 stars gives 0.75, not 0. A price is shown
        // only for a locked scene, so the stars are below the score and the bar stays short of
        // full.
        bar->SetValue(static_cast<float>(stars) / static_cast<float>(scene.unlockScore));
    }
}

void UISelectBattle::UpdateImpl() {
    if (!_readyPlayAudio || ScrollSpeed() >= SETTLED_SPEED) return;
    // Cleared before playing, so one stop gives one sound. A swipe from card 2 to 5 sets the flag
    // at each card passed, but _curIndex is read only now, so just scene 5 is heard.
    _readyPlayAudio = false;
    const SceneUnlockConfigItem* scene = SceneAt(_curIndex);
    if (scene && !scene->scenebgm.empty()) Global::PlayAudio(scene->scenebgm);
}

// There is no lock test here, because ShowUnlockState shows the button for open scenes only. The
// saved choice is the card index, whereas the match takes the row's sceneId.
void UISelectBattle::OnSelectBattleClick() {
    if (const SceneUnlockConfigItem* scene = SceneAt(_curIndex)) {
        GameDataManager& data = *Global::GameDataManager();
        data.ModifySelectScene(_curIndex);
        Global::MatchManager()->InitMatch(scene->sceneId, data.GetUnlockBoxes());
        Windows::Refresh(DefineUIName::UI_GAME_START, UIParam::Require("tag", "sceneChange"));
    }
    Close(DefineUIName::UI_SELECT_BATTLE);
}

Routine UISelectBattle::DisplayNewSceneUnlock() {
    float alpha = 1;
    float direction = -1;
    for (float remaining = FLASH_SECONDS; remaining > 0; remaining -= Time::Delta()) {
        // The text is set every tick, as a card that comes to the middle writes its own.
        Util::SetTextWithColor(_title, NEW_SCENE.Get(), {1, 1, 0, alpha});
        alpha += direction * FLASH_RATE * Time::Delta();
        // The bounds are tested before the clamp. Clamped first, alpha could not leave the range
        // and the direction would not turn. At 2 a second it fades out in half a second and
        // returns in another, about two pulses in all.
        if (alpha < 0 || alpha > 1) direction = -direction;
        alpha = std::clamp(alpha, 0.0f, 1.0f);
        co_await NextFrame{};
    }
    // Looked up after the flashing, since the player may have scrolled meanwhile; the title goes
    // back to the scene now centred.
    const SceneUnlockConfigItem* scene = SceneAt(_curIndex);
    Util::SetTextWithColor(_title, scene ? TitleOf(scene->title).Get() : "", WHITE);
}

}  // namespace game
