#pragma once

namespace game {

// Materials are drawn in ascending order of their queue.
struct DefineRenderQueue {
    static constexpr int PLAYER = 2003;
    static constexpr int ITEM_START = 2010;
    static constexpr int MAP_SCALE_NOTICE = 3001;
    static constexpr int ATTACK_NOTICE = 3002;
    static constexpr int TRAIL = 3010;
};

}  // namespace game
