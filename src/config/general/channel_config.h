#pragma once

#include "config/table/row_table.h"

namespace game {

// What the platform services need to know about one store that the game is released in.
struct ChannelConfigItem {
    int id = 0;
    std::string channelMark;
    std::string appName;
    int payChannel = 0;
    int channelType = 0;  // 1 starts the store's own back-end
    int slashDelayCount = 0;
    std::string analyticsAppKey;
    std::string crashReportAppId;
    std::string adappId_en;
    std::string adappId_zh;  // the "_zh" columns serve both languages
    std::vector<std::string> adIds_en;
    std::vector<std::string> adIds_zh;  // a placement for each advertisement slot
    std::vector<int> adTypes;           // for each placement: 1 full-screen, 2 rewarded
    std::string analysisURL;
    std::string game_id;
    std::string pushTime;

    TABLE_COLUMNS(id, channelMark, appName, payChannel, channelType, slashDelayCount, analyticsAppKey, crashReportAppId,
                  adappId_en, adappId_zh, adIds_en, adIds_zh, adTypes, analysisURL, game_id, pushTime)
};

// The release channels. A build uses the row of its `channelId`.
class ChannelConfig : public KeyedTable<ChannelConfigItem> {
public:
    static constexpr std::string_view NAME = "channelconfig";

    ChannelConfig();
};

}  // namespace game
