#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Ties an asset to its copy on the graphics card without the asset knowing of one. The renderer makes the copy when
// it first draws the asset, refreshes it when the version has risen, and frees it once the token has expired.
class GpuLink {
public:
    GpuLink() = default;
    // A copied asset gets a copy of its own.
    GpuLink(const GpuLink&) {}
    GpuLink& operator=(const GpuLink&) = delete;

    void Touch() { ++_version; }
    // Never 0.
    uint64_t Version() const { return _version; }
    const std::shared_ptr<const char>& Token() const { return _token; }

private:
    std::shared_ptr<const char> _token = std::make_shared<const char>();
    uint64_t _version = 1;
};

}  // namespace engine
