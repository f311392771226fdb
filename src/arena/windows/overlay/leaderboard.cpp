/*
 * Fills the ranking rows of a panel, and one separate row for the player. Attach sorts the panel's
 * children into these two kinds and hides them; Show then refills them from a list of ids. Row
 * order is child order, so the first listed child shows the leader.
 */
#include "arena/windows/overlay/leaderboard.h"

#include "arena/character/player_entity.h"
#include "arena/match/match_manager.h"
#include "arena/windows/overlay/player_color.h"
#include "core/global.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/text_format.h"
#include "framework/util.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// A null row leaves the handles null, as for _selfRank before Attach.
Leaderboard::RankItemInfo::RankItemInfo(Node* row) : root(row) {
    if (!row) return;
    txtRank = Util::FindChild<Text>(row, "txt_rank");
    txtLength = Util::FindChild<Text>(row, "txt_length");
    txtName = Util::FindChild<Text>(row, "txt_name");
    imgSelf = Util::FindChild<Image>(row, "img_self");
    imgOther = Util::FindChild<Image>(row, "img_other");
}

void Leaderboard::RankItemInfo::Fill(const PlayerEntity& player) const {
    Util::SetActive(root, true);
    // The player's colour is the ground of their row, so their text needs another.
    const Color skin = PlayerColor(player);
    // Others are written in their own skin colour. The player's text is white, or grey if the skin
    // itself is white.
    const Color color = !player.IsSelf() ? skin : (skin == WHITE ? GREY : WHITE);
    // Ranks count from 0, so the leader reads "1-".
    Util::SetTextWithColor(txtRank, FormatText("{0}-", player.runtime.rank + 1), color);
    Util::SetTextWithColor(txtLength, FormatText("{0:N2}", player.NormalWeaponLength()), color);
    Util::SetTextWithColor(txtName, player.property.viewName, color);
    Util::SetActive(imgSelf, player.IsSelf());
    Util::SetActive(imgOther, !player.IsSelf());
    if (imgSelf) imgSelf->SetColor(skin);
}

void Leaderboard::Attach(Node* panel) {
    if (!panel) return;
    for (Node* row : panel->Children()) {
        row->SetActive(false);
        if (row->Name() == "panel_rank_self") {
            _selfRank = RankItemInfo(row);
        } else {
            _rankArr.emplace_back(row);
        }
    }
}

void Leaderboard::Show(const std::vector<uint64_t>& ranking) const {
    size_t row = 0;
    for (; row < _rankArr.size() && row < ranking.size(); ++row) {
        const PlayerEntity* player = Global::MatchManager()->GetPlayer(ranking[row]);
        // An id without an entity ends the list just as a dead player does; the loop below hides
        // the rows that are left.
        if (!player || player->IsDead()) break;
        _rankArr[row].Fill(*player);
    }
    for (; row < _rankArr.size(); ++row) Util::SetActive(_rankArr[row].root, false);

    const PlayerEntity* self = PlayerEntity::Self();
    // At rank 2 the player gets no extra row; at rank 3 it appears and reads "4-".
    if (self && self->runtime.rank > LAST_LISTED_RANK) {
        _selfRank.Fill(*self);
    } else {
        Util::SetActive(_selfRank.root, false);
    }
}

}  // namespace game
