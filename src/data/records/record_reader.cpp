#include "data/records/record_reader.h"

#include <chrono>
#include <cmath>

namespace game {
namespace {

bool IsDate(int year, int month, int day) {
    // The calendar types keep only the low bits of what they are given, so the ranges come first.
    const bool inRange = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    return inRange && (std::chrono::year(year) / month / day).ok();
}

}  // namespace

void RecordReader::Queue(std::deque<int>& ids, int capacity) {
    for (int left = _reader.ReadInt32(); left > 0; --left) {
        const int id = _reader.ReadInt32();
        if (std::ssize(ids) < capacity) ids.push_back(id);
    }
}

void RecordReader::Read(float& value) {
    value = _reader.ReadSingle();
    // A timer that is not a number would never run out.
    if (!std::isfinite(value)) value = 0;
}

void RecordReader::Read(framework::DateTime& date) {
    int year = 0;
    int month = 0;
    int day = 0;
    (*this)(year, month, day);
    if (!IsDate(year, month, day)) throw engine::FormatError("a date is not in the calendar");
    date = framework::DateTime(year, month, day);
}

void RecordReader::Read(EABTest& group) {
    group = static_cast<EABTest>(_reader.ReadInt32());
}

void RecordReader::Read(std::set<int>& ids) {
    for (int left = ReadCount(); left > 0; --left) ids.insert(_reader.ReadInt32());
}

}  // namespace game
