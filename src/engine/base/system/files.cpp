#include "engine/base/system/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int descriptor, ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    return path.append(name);
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<Bytes> ReadFile(const std::string& path, uint64_t offset, uint64_t maxSize) {
    std::error_code error;
    const uint64_t size = fs::file_size(path, error);
    if (error || offset > size) return std::nullopt;

    Bytes bytes(std::min(size - offset, maxSize));
    std::ifstream file(path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::string& path, ByteView bytes, FileAccess access) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);

    // A leftover from an interrupted write would keep its old permissions.
    const std::string temporary = path + ".tmp";
    RemoveFile(temporary);
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) return false;

    const bool written = WriteAll(descriptor, bytes);
    const bool closed = close(descriptor) == 0;
    if (written && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    RemoveFile(temporary);
    return false;
}

void RemoveFile(const std::string& path) {
    unlink(path.c_str());
}

std::string ProgramFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "anvil-XXXXXX") {
    if (mkdtemp(_path.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    fs::remove_all(_path, error);
}

}  // namespace engine
