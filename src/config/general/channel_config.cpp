/*
 * Binds the channel rows to their table file and duplicate message.
 */
#include "config/general/channel_config.h"

namespace game {

ChannelConfig::ChannelConfig() : KeyedTable(TablePath(NAME), {.duplicate = "The channel table has id {0} twice"}) {}

}  // namespace game
