/*
 * Gives the two star tables, which share one row type, their own files and duplicate messages.
 */
#include "config/results/star_config.h"

namespace game {

StarKillConfig::StarKillConfig() : KeyedTable(TablePath(NAME), {.duplicate = "The star-kill table has id {0} twice"}) {}

StarRankConfig::StarRankConfig() : KeyedTable(TablePath(NAME), {.duplicate = "The star-rank table has id {0} twice"}) {}

}  // namespace game
