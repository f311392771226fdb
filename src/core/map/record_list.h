#pragma once

#include <vector>

#include "engine/base/bytes.h"
#include "framework/util_tools.h"

namespace game {

// A record that reads itself from a binary file, and throws FormatError if it cannot.
template <class Record>
concept ILoader = requires(Record record, engine::BinaryReader& reader) {
    record.Load(reader);
};

// A record that writes itself to one.
template <class Record>
concept IWriter = requires(const Record record, engine::BinaryWriter& writer) {
    record.Write(writer);
};

// A count and that many records, none of which takes fewer than `smallestSize` bytes.
template <ILoader Record>
std::vector<Record> LoadLst(engine::BinaryReader& reader, size_t smallestSize) {
    std::vector<Record> list(reader.ReadCount(smallestSize));
    for (Record& record : list) record.Load(reader);
    return list;
}

template <IWriter Record>
void WriteLst(const std::vector<Record>& list, engine::BinaryWriter& writer) {
    framework::UtilTools::WriteLst(&list, writer);
}

}  // namespace game
