#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

// A hash of plain data, for telling equal contents apart within one run. It is never stored.
class Fingerprinter {
public:
    template <class T>
    void Add(const T& value) {
        AddBytes(&value, sizeof value);
    }

    template <class List>
    void AddAll(const List& items) {
        AddBytes(items.data(), items.size() * sizeof(*items.data()));
    }

    // Never 0.
    uint64_t Result() const { return _hash | 1; }

private:
    void AddBytes(const void* data, size_t size) {
        constexpr uint64_t MIXER = 0x9E3779B97F4A7C15;
        _hash = (_hash ^ _hash >> 29) * MIXER + std::hash<std::string_view>()({static_cast<const char*>(data), size});
    }

    uint64_t _hash = 0;
};

}  // namespace engine
