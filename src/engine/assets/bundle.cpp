/*
 * Turns a group of assets into one block of bytes with a checksum, and such a block back into
 * assets. Encode writes each asset's fields as tagged values; an asset without an address that
 * turns up on the way joins the list and is written in its turn. Decode goes through three stages:
 * it makes the assets empty, reads their values, and then fills them in the order of their
 * references, so a reference may point forward. ReadBody and IsWhole deal only with the header and
 * checksum around the body. What a bundle hands out goes through Share, which ties the asset's
 * life to the bundle's.
 */
#include "engine/assets/bundle.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/system/files.h"

namespace engine {
namespace {

using AssetList = std::vector<std::shared_ptr<Asset>>;

constexpr uint32_t MAGIC = 0x42564E41;
// Three 32-bit numbers of four bytes each: magic, body size and checksum.
constexpr size_t HEADER_SIZE = 12;
// Bounds two recursions, through nested values and through assets that refer to each other, so
// that bad data ends in an error and not in a stack overflow. Depth 64 still passes, 65 throws.
constexpr int MAX_DEPTH = 64;
// The buffer of this size takes the header too, so it must not get smaller than HEADER_SIZE.
constexpr size_t CHECK_PIECE = 16 * 1024;

// The numbers behind these names are stored in files. A new kind belongs at the end, since one in
// the middle would shift the meaning of those after it.
enum class Tag : uint8_t { Null, False, True, Small, Int, Single, Double, Text, Blob, List, Map, Own, Foreign };

template <class T>
uint32_t IndexOrAppend(std::vector<T>& items, const T& item) {
    // For a missing item the search ends at the end of the list, so the index equals the size,
    // which is the place that push_back then fills. With {a, b}, looking for c gives 2 and appends
    // it.
    const auto index = static_cast<uint32_t>(std::ranges::find(items, item) - items.begin());
    if (index == items.size()) items.push_back(item);
    return index;
}

// Writes values, and collects on the way the assets that they refer to.
struct ValueWriter {
    AssetList own;
    std::vector<std::string> foreign;
    BinaryWriter out;

    void Write(Tag tag) { out.WriteByte(static_cast<uint8_t>(tag)); }

    void Write(Tag tag, size_t number) {
        Write(tag);
        out.WriteVarUInt(static_cast<uint32_t>(number));
    }

    void WriteInt(int64_t number) {
        // Numbers from 0 to 4294967295 take the variable-length form. A negative one such as -1
        // does not fit it and takes the 64-bit form.
        if (std::in_range<uint32_t>(number)) return Write(Tag::Small, static_cast<size_t>(number));
        Write(Tag::Int);
        out.WriteInt64(number);
    }

    void WriteFloat(double number) {
        // Four bytes are used only if the way to float and back loses nothing: 0.5 passes, the
        // double 0.1 does not. NaN equals nothing, itself included, so it goes out as a double.
        const bool single = static_cast<float>(number) == number;
        Write(single ? Tag::Single : Tag::Double);
        single ? out.WriteSingle(static_cast<float>(number)) : out.WriteDouble(number);
    }

    void WriteAsset(const std::shared_ptr<Asset>& asset) {
        // The listed assets have addresses too, so the address alone does not decide. Without the
        // search, a reference between two of them would be stored as a dependency of the bundle on
        // itself.
        const bool isOwn = asset->Address().empty() || std::ranges::find(own, asset) != own.end();
        isOwn ? Write(Tag::Own, IndexOrAppend(own, asset))
              : Write(Tag::Foreign, IndexOrAppend(foreign, asset->Address()));
    }

    void Write(const Value& value) {
        switch (value.GetKind()) {
            case Value::Kind::Null:
                return Write(Tag::Null);
            case Value::Kind::Bool:
                return Write(value.AsBool() ? Tag::True : Tag::False);
            case Value::Kind::Int:
                return WriteInt(value.AsInt64());
            case Value::Kind::Float:
                return WriteFloat(value.AsDouble());
            case Value::Kind::Text:
                Write(Tag::Text);
                return out.WriteString(value.AsText());
            case Value::Kind::Blob:
                Write(Tag::Blob, value.AsBlob().size());
                return out.WriteBytes(value.AsBlob());
            case Value::Kind::List:
                Write(Tag::List, value.AsList().size());
                for (const Value& item : value.AsList()) Write(item);
                return;
            case Value::Kind::Map:
                Write(Tag::Map, value.AsMap().size());
                for (const auto& [key, item] : value.AsMap()) {
                    out.WriteString(key);
                    Write(item);
                }
                return;
            case Value::Kind::Asset:
                return WriteAsset(value.AsAsset());
            case Value::Kind::Object:
                // TreeLinks turns handles within a prefab into numbers, so a live handle that gets
                // here has its target outside.
                throw FormatError("a handle that leads out of its prefab cannot be stored");
        }
    }
};

// Before Read is called, `own` must hold every asset of the bundle, `uses` must have an entry for
// each, and `current` must name the asset whose fields come next.
struct ValueReader {
    BinaryReader& in;
    AssetList own;
    // An asset that was not found stays here as null, so that the indices of those after it still
    // match.
    AssetList foreign;
    size_t current = 0;
    // For each asset, the assets of this bundle that it refers to.
    std::vector<std::vector<size_t>> uses;

    uint32_t ReadIndex(const AssetList& assets) {
        const uint32_t index = in.ReadVarUInt();
        if (index >= assets.size()) throw FormatError("a reference leads nowhere");
        return index;
    }

    Value ReadOwn() {
        const uint32_t index = ReadIndex(own);
        // The asset handed out may still be empty. Noting the use lets Fill do it first: if asset
        // 0 refers to asset 2, uses[0] becomes {2} and 2 is filled before 0.
        uses[current].push_back(index);
        return Value(own[index]);
    }

    Value ReadForeign() {
        const auto& asset = foreign[ReadIndex(foreign)];
        return asset ? Value(asset) : Value();
    }

    // Lists and maps grow item by item, so a false count runs into the end of the data before it costs memory.
    Value ReadList(int depth) {
        Value::List items;
        for (uint32_t left = in.ReadVarUInt(); left > 0; --left) items.push_back(Read(depth + 1));
        return items;
    }

    Value ReadMap(int depth) {
        Value::Map entries;
        for (uint32_t left = in.ReadVarUInt(); left > 0; --left) {
            // The key is read in a statement of its own because C++ does not fix the order in
            // which arguments are evaluated, and the key lies before its value.
            std::string key = in.ReadString();
            entries.emplace_back(std::move(key), Read(depth + 1));
        }
        return entries;
    }

    Value Read(int depth = 0) {
        if (depth > MAX_DEPTH) throw FormatError("values are nested too deeply");
        switch (static_cast<Tag>(in.ReadByte())) {
            case Tag::Null:
                return {};
            case Tag::False:
                return false;
            case Tag::True:
                return true;
            case Tag::Small:
                return static_cast<int64_t>(in.ReadVarUInt());
            case Tag::Int:
                return in.ReadInt64();
            case Tag::Single:
                return in.ReadSingle();
            case Tag::Double:
                return in.ReadDouble();
            case Tag::Text:
                return in.ReadString();
            case Tag::Blob: {
                const ByteView blob = in.ReadBytes(in.ReadVarUInt());
                return Bytes(blob.begin(), blob.end());
            }
            case Tag::List:
                return ReadList(depth);
            case Tag::Map:
                return ReadMap(depth);
            case Tag::Own:
                return ReadOwn();
            case Tag::Foreign:
                return ReadForeign();
        }
        // Reached when the byte matches no tag, as the cast accepts any number.
        throw FormatError("a value of an unknown kind");
    }
};

// Fills an asset after those that it refers to, so that it can rely on them. Assets in a circle would never be freed.
void Fill(size_t index, const ValueReader& reader, const std::vector<Value>& fields, std::vector<bool>& filled,
          int depth = 0) {
    if (filled[index]) return;
    // In a circle no asset gets marked, because each waits for the next. With 0 using 1 and 1
    // using 0, the calls alternate until the depth passes the limit.
    if (depth > MAX_DEPTH) throw FormatError("assets refer to each other in a circle");
    for (const size_t used : reader.uses[index]) Fill(used, reader, fields, filled, depth + 1);
    Fields::Read(*reader.own[index], fields[index]);
    filled[index] = true;
}

}  // namespace

Bundle::Encoded Bundle::Encode(std::string_view key, const AssetList& assets) {
    // Serves only to give out the addresses. The assets keep them after it is gone.
    Bundle bundle;
    bundle._key = ToLower(key);
    bundle._listed = assets;
    bundle.AssignAddresses();

    ValueWriter writer{.own = assets};
    // The list can grow during the loop, so the size is read anew each time and an index is used,
    // which stays valid when the vector moves its items. Values end up in the order of `own`, as
    // Decode expects.
    for (size_t i = 0; i < writer.own.size(); ++i) writer.Write(Fields::Write(*writer.own[i]));

    Encoded encoded;
    // The tables at the front of the body are complete only once all values are written, which is
    // why the values went to a writer of their own and are appended last.
    BinaryWriter body;
    body.WriteString(bundle._key);
    body.WriteCount(writer.foreign.size());
    for (const std::string& address : writer.foreign) {
        body.WriteString(address);
        // Cuts an address down to its bundle's key: "props/lamp#bulb" and "props/lamp" both give
        // "props/lamp", which is listed once. Without a '#' the whole address is kept.
        IndexOrAppend(encoded.dependencies, address.substr(0, address.find('#')));
    }
    body.WriteCount(assets.size());
    body.WriteCount(writer.own.size());
    for (const auto& asset : writer.own) {
        body.WriteString(Use<TypeRegistry>().NameOf(*asset));
        body.WriteString(asset->Name());
    }
    body.WriteBytes(writer.out.Data());

    encoded.crc = Crc32(body.Data());
    BinaryWriter file;
    file.WriteUInt32(MAGIC);
    file.WriteCount(body.Data().size());
    file.WriteUInt32(encoded.crc);
    file.WriteBytes(body.Data());
    encoded.bytes = file.Take();
    return encoded;
}

std::optional<Bytes> Bundle::ReadBody(const std::string& file, uint32_t crc, uint64_t offset) {
    const std::optional<Bytes> header = ReadFile(file, offset, HEADER_SIZE);
    if (!header || header->size() != HEADER_SIZE) return std::nullopt;
    BinaryReader reader(*header);
    const uint32_t magic = reader.ReadUInt32();
    const uint32_t size = reader.ReadUInt32();
    const uint32_t storedCrc = reader.ReadUInt32();
    // A `crc` of 0 skips only the comparison with the header. The body is still checked against
    // the stored checksum.
    if (magic != MAGIC || (crc != 0 && crc != storedCrc)) return std::nullopt;

    std::optional<Bytes> body = ReadFile(file, offset + HEADER_SIZE, size);
    if (!body || body->size() != size || Crc32(*body) != storedCrc) return std::nullopt;
    return body;
}

bool Bundle::IsWhole(const std::string& file, uint32_t crc, uint64_t offset) {
    std::ifstream in(file, std::ios::binary);
    std::array<uint8_t, CHECK_PIECE> piece;
    if (!in.seekg(static_cast<std::streamoff>(offset)) ||
        !in.read(reinterpret_cast<char*>(piece.data()), HEADER_SIZE)) {
        return false;
    }
    // The three numbers must be taken out before the loop below, which reads over the same buffer.
    BinaryReader reader(ByteView(piece.data(), HEADER_SIZE));
    const uint32_t magic = reader.ReadUInt32();
    uint32_t left = reader.ReadUInt32();
    const uint32_t storedCrc = reader.ReadUInt32();
    if (magic != MAGIC || (crc != 0 && crc != storedCrc)) return false;

    uint32_t sum = 0;
    while (left > 0) {
        const uint32_t size = std::min<uint32_t>(left, CHECK_PIECE);
        if (!in.read(reinterpret_cast<char*>(piece.data()), size)) return false;
        // Passing the last sum in continues the checksum over the pieces. A body of 40000 bytes is
        // summed as 16384, 16384 and 7232.
        sum = Crc32(ByteView(piece.data(), size), sum);
        left -= size;
    }
    return sum == storedCrc;
}

std::string Bundle::FileName(std::string_view key) {
    return ToLower(key) + ".bundle";
}

// Starts at the table of addresses, so the caller must have read the key off the front of the body
// and set `_key`, which the new addresses are built from.
void Bundle::Decode(BinaryReader& in) {
    ValueReader reader{in};
    for (int left = in.ReadCount(); left > 0; --left) {
        const std::string address = in.ReadString();
        if (!reader.foreign.emplace_back(Use<Assets>().Find(address))) LogError("{} misses {}", _key, address);
    }
    const int listedCount = in.ReadCount();
    const int count = in.ReadCount();
    // This also keeps the copy of the first `listedCount` assets below within the list.
    if (listedCount < 1 || listedCount > count) throw FormatError("the bundle has no main asset");
    for (int i = 0; i < count; ++i) {
        reader.own.push_back(Use<TypeRegistry>().MakeAsset(in.ReadString()));
        reader.own.back()->SetName(in.ReadString());
    }

    std::vector<Value> fields;
    reader.uses.resize(reader.own.size());
    // The loop counts with the reader's own `current`, by which ReadOwn knows whose reference it
    // is noting.
    for (; reader.current < reader.own.size(); ++reader.current) fields.push_back(reader.Read());
    std::vector<bool> filled(fields.size());
    for (size_t i = 0; i < fields.size(); ++i) Fill(i, reader, fields, filled);

    // The rest stay alive only through the assets that refer to them, and get no address.
    _listed.assign(reader.own.begin(), reader.own.begin() + listedCount);
    AssignAddresses();
}

void Bundle::AssignAddresses() const {
    // With the key "props/lamp" the first asset gets just that, and a later one named "bulb" gets
    // "props/lamp#bulb".
    for (const auto& asset : _listed) asset->_address = asset == _listed.front() ? _key : _key + '#' + asset->Name();
}

bool Bundle::IsScene() const {
    return dynamic_cast<const SceneAsset*>(MainAsset().get()) != nullptr;
}

std::shared_ptr<Asset> Bundle::MainAsset() const {
    return _listed.empty() ? nullptr : Share(0);
}

std::vector<std::shared_ptr<Asset>> Bundle::AllAssets() const {
    AssetList all;
    for (size_t i = 0; i < _listed.size(); ++i) all.push_back(Share(i));
    return all;
}

std::shared_ptr<Asset> Bundle::Find(std::string_view name) const {
    for (size_t i = 0; i < _listed.size(); ++i) {
        // If names repeat, the first one listed wins.
        if (_listed[i]->Name() == name) return Share(i);
    }
    return nullptr;
}

std::shared_ptr<Asset> Bundle::Share(size_t index) const {
    // The pointer leads to the asset but shares ownership of the bundle, so one held asset keeps
    // them all. The bundle must itself be held by a shared_ptr, or shared_from_this throws.
    // References between its assets are plain pointers made in ReadOwn; made here, they would let
    // the bundle keep itself alive.
    return {shared_from_this(), _listed[index].get()};
}

}  // namespace engine
