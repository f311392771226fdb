/*
 * Joins relative paths to ANVIL_SOURCE_FOLDER, which is fixed at compile time.
 */
#include "support/source_folder.h"

#include "engine/base/system/files.h"

namespace test {

std::string SourcePath(std::string_view relative) {
    return engine::JoinPath(ANVIL_SOURCE_FOLDER, relative);
}

}  // namespace test
