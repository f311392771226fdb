/*
 * Fills a table error's two numbers into its format and logs it at error level.
 */
#include "config/table/row_table.h"

#include "framework/logger.h"

namespace game {

void LogTableError(std::string_view format, int first, int second) {
    if (!format.empty()) framework::CLogger::Log(framework::ELoggerLevel::Error, format, first, second);
}

}  // namespace game
