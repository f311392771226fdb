#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

// Paths are plain strings, which keeps <filesystem> out of the headers that everything includes.
namespace engine {

std::string JoinPath(std::string_view folder, std::string_view name);
bool FileExists(const std::string& path);

// Up to `maxSize` bytes from `offset` on; nothing when the file cannot be read. Safe on any thread.
std::optional<Bytes> ReadFile(const std::string& path, uint64_t offset = 0, uint64_t maxSize = UINT64_MAX);

enum class FileAccess { Anyone, OwnerOnly };

// Writes under a temporary name and renames, so that a reader finds either the old file or the whole new one. Makes
// the folders on the way.
[[nodiscard]] bool WriteFile(const std::string& path, ByteView bytes, FileAccess access = FileAccess::Anyone);

void RemoveFile(const std::string& path);

// The folder of the running program.
std::string ProgramFolder();

// A new, empty folder that is removed with everything in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace engine
