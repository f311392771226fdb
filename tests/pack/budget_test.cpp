#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "engine/base/system/files.h"
#include "support/child_process.h"
#include "support/source_folder.h"

// What the content may cost: the download that it adds to the game, and the wait that a change to it adds to a build.
namespace pack {
namespace {

namespace fs = std::filesystem;
using engine::JoinPath;
using engine::ProgramFolder;
using engine::TemporaryFolder;

// A chapter's landmark and its card cost about 85 kB, and each of the fifty chapters has its own.
constexpr uintmax_t MOST_BYTES = 23'000'000;
constexpr auto LONGEST_PACK = std::chrono::seconds(60);

TEST(LongPack, EverythingPacksFromScratchInUnderAMinuteToUnderTwentyThreeMegabytes) {
    const TemporaryFolder output, cache;
    const auto start = std::chrono::steady_clock::now();
    test::ChildProcess packer(
        {JoinPath(ProgramFolder(), "anvil-pack"), test::SourcePath(""), output.Path(), cache.Path()});
    ASSERT_EQ(packer.Wait(), EXIT_SUCCESS) << packer.Output();
    EXPECT_LT(std::chrono::steady_clock::now() - start, LONGEST_PACK);

    uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(output.Path())) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    EXPECT_LT(bytes, MOST_BYTES);
}

}  // namespace
}  // namespace pack
