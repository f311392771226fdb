#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/objects/object.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class PlayerEntity;

// The longest blades of the match, with a row of the player's own beneath them while the player is not among those.
class Leaderboard {
public:
    // Every child of `panel` is a row.
    void Attach(engine::Node* panel);
    // `ranking` holds entity ids, the leader first. The rows end at the first who is dead.
    void Show(const std::vector<uint64_t>& ranking) const;

private:
    // Counted from 0.
    static constexpr int LAST_LISTED_RANK = 2;

    struct RankItemInfo {
        explicit RankItemInfo(engine::Node* row);
        void Fill(const PlayerEntity& player) const;

        engine::Handle<engine::Node> root;
        engine::Handle<engine::Text> txtRank;
        engine::Handle<engine::Text> txtLength;
        engine::Handle<engine::Text> txtName;
        engine::Handle<engine::Image> imgSelf;
        engine::Handle<engine::Image> imgOther;
    };

    std::vector<RankItemInfo> _rankArr;
    RankItemInfo _selfRank{nullptr};
};

}  // namespace game
