#pragma once

#include <string_view>

#include "core/game_text.h"

namespace sdk {

// What the real-name check keeps between runs.
struct RealNameKey {
    // In the preferences.
    static constexpr std::string_view IS_ADULT = "isaAdult";
    static constexpr std::string_view USER_ID = "addUserId";
    // In protected storage.
    static constexpr std::string_view NAME = "idName";
    static constexpr std::string_view NUMBER = "idcard";
};

// What it tells the player when a submission fails.
struct RealNameText {
    static constexpr game::GameText NO_CONNECTION = {260028, "网络连接失败！如果多次失败请重启游戏尝试！"};
    static constexpr game::GameText BUSY = {260029, "实名认证服务繁忙,请稍后重试"};
    static constexpr game::GameText REJECTED = {260030, "身份证信息错误！"};
};

}  // namespace sdk
