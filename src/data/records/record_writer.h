#pragma once

#include <cstdint>
#include <ranges>
#include <span>
#include <utility>

#include "bignumber/big_number.h"
#include "data/game_data_types.h"
#include "framework/date_time.h"

namespace game {

// Writes the fields of a record, as its Layout names them, into a buffer that never grows. What does not fit is counted
// and not written, so Length also says by how much a record is too long.
class RecordWriter {
public:
    explicit RecordWriter(std::span<uint8_t> buffer) : _buffer(buffer) {}

    template <class... Fields>
    void operator()(const Fields&... fields) {
        (Write(fields), ...);
    }

    void Queue(const std::deque<int>& ids, int) { Write(ids); }

    size_t Length() const { return _length; }

private:
    void Write(bool value) { Put(static_cast<uint8_t>(value)); }
    void Write(int value) { Put(value); }
    void Write(int64_t value) { Put(value); }
    void Write(float value) { Put(value); }
    void Write(const std::string& text);
    void Write(const super_calculator::BigNumber& amount) { Write(amount.ToStringWithoutDecimal()); }
    void Write(framework::DateTime date) { (*this)(date.Year(), date.Month(), date.Day()); }
    void Write(EABTest group) { Write(static_cast<int>(group)); }
    void Write(const RoleInfo& role) { (*this)(role.id, role.buyTime); }
    void Write(const RobotInfo& robot) { (*this)(robot.id, robot.count); }
    void Write(const ChapterMonsterInfo& look) { (*this)(look.monsterSkinId, look.monsterWeaponId); }

    template <class Value>
    void Write(const std::pair<const int, Value>& entry) {
        (*this)(entry.first, entry.second);
    }

    template <std::ranges::sized_range Items>
    void Write(const Items& items) {
        Write(static_cast<int>(items.size()));
        for (const auto& item : items) Write(item);
    }

    template <class Number>
    void Put(Number value) {
        Put(&value, sizeof value);
    }

    void Put(const void* bytes, size_t count);

    std::span<uint8_t> _buffer;
    size_t _length = 0;
};

}  // namespace game
