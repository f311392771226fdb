#pragma once

#include <set>

#include "bignumber/big_number.h"
#include "data/game_data_types.h"
#include "engine/base/bytes.h"
#include "framework/date_time.h"

namespace game {

// Fills the fields of a fresh record, as its Layout names them, from stored bytes. It throws FormatError when the bytes
// cannot be such a record. A value that is merely wrong does not cost the player the whole record: an amount that is
// not a number, and a float that is not finite, read as 0.
class RecordReader {
public:
    explicit RecordReader(engine::ByteView bytes) : _reader(bytes) {}

    template <class... Fields>
    void operator()(Fields&... fields) {
        (Read(fields), ...);
    }

    // Ids beyond the capacity are read and dropped.
    void Queue(std::deque<int>& ids, int capacity);

    size_t Remaining() const { return _reader.Remaining(); }

private:
    void Read(bool& value) { value = _reader.ReadBoolean(); }
    void Read(int& value) { value = _reader.ReadInt32(); }
    void Read(int64_t& value) { value = _reader.ReadInt64(); }
    void Read(float& value);
    void Read(std::string& text) { text = _reader.ReadString(); }
    void Read(super_calculator::BigNumber& amount) { amount = super_calculator::BigNumber(_reader.ReadString()); }
    void Read(framework::DateTime& date);
    void Read(EABTest& group);
    void Read(RoleInfo& role) { (*this)(role.id, role.buyTime); }
    void Read(RobotInfo& robot) { (*this)(robot.id, robot.count); }
    void Read(ChapterMonsterInfo& look) { (*this)(look.monsterSkinId, look.monsterWeaponId); }
    void Read(std::set<int>& ids);

    template <class Item>
    void Read(std::vector<Item>& items) {
        items.resize(ReadCount());
        for (Item& item : items) Read(item);
    }

    template <class Value>
    void Read(std::map<int, Value>& entries) {
        for (int left = ReadCount(); left > 0; --left) {
            const auto [entry, isNew] = entries.try_emplace(_reader.ReadInt32());
            if (!isNew) throw engine::FormatError("a key comes twice");
            Read(entry->second);
        }
    }

    // Every item of every list holds at least one Int32.
    int ReadCount() { return _reader.ReadCount(sizeof(int32_t)); }

    engine::BinaryReader _reader;
};

}  // namespace game
