/*
 * Holds the strings that identify stores and the actions that can be asked of them. They are plain
 * character pointers, so comparing two of them with == compares addresses; compare through
 * std::string or std::string_view instead.
 */
#pragma once

namespace sdk {

// How the stores that the game is released in call themselves.
struct ChannelMarks {
    static constexpr const char* ios_release = "IOS_China_GDT";
    static constexpr const char* ios_debug = "IOS_GDT_Test";
    static constexpr const char* android_debug = "Android_GDT_Test";
    static constexpr const char* android_taptap = "Android_TapTap";
    static constexpr const char* android_kuaibao = "Android_KuaiBao";
    static constexpr const char* android_kukupao = "Android_KukuPao";
    static constexpr const char* android_yyb = "Android_YYB";
    static constexpr const char* Android_ylh = "Android_YLH";
    static constexpr const char* Android_momoyu = "Android_MoMoYu";
    // The marks from here on carry no platform prefix, so a test for "Android_" would miss them.
    static constexpr const char* android_4399 = "m4399";
    static constexpr const char* android_ali = "ali";
    static constexpr const char* android_xiaomi = "xiaomi";
    static constexpr const char* android_meizu = "meizu";
    static constexpr const char* android_vivo = "vivo";
    static constexpr const char* android_oppo = "oppo";
};

// What SDKManager::DoChannelAction can ask of a store.
struct ChannelActions {
    // HardcoreChannelSdk hands this text down unchanged to the Java manager, which has to know the
    // same spelling.
    static constexpr const char* OPPO_Link = "OPPO_Link";
};

}  // namespace sdk
