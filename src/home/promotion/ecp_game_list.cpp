/*
 * Turns the downloaded JSON text into game entries and orders them. Parse takes the GameList array
 * and hands each element to ParseEntry, which reads its fields through FieldOr, so missing and
 * null values are dealt with in one place.
 */
#include "home/promotion/ecp_game_list.h"

#include <algorithm>
#include <functional>

#include "engine/net/json.h"

namespace game {

using namespace engine;

namespace {

Value FieldOr(const Value& object, std::string_view name, Value fallback) {
    if (!object.IsMap()) object.Fail("expected an object");
    const Value* field = object.Find(name);
    return field && !field->IsNull() ? *field : fallback;
}

ECPGameItemInfo ParseEntry(const Value& entry) {
    // Returns a copy of the text, because the value from FieldOr ends with the call.
    const auto text = [&entry](std::string_view name) -> std::string { return FieldOr(entry, name, "").AsText(); };
    return {.Code = text("Code"),
            .Seq = FieldOr(entry, "Seq", 0).AsInt(),
            .Name = text("Name"),
            .Version = FieldOr(entry, "Version", 0).AsInt(),
            .TapTapUrl = text("TapTapUrl"),
            .IosStoreUrl = text("IosStoreUrl"),
            .KuaiBaoUrl = text("KuaiBaoUrl"),
            .MoMoYuUrl = text("MoMoYuUrl"),
            .KuKuPaoUrl = text("KuKuPaoUrl"),
            .C4399Url = text("C4399Url"),
            .YouHaoDuoUrl = text("YouHaoDuoUrl")};
}

}  // namespace

ECPGameList ECPGameList::Parse(std::string_view json) {
    const Value entries = FieldOr(ParseJson(json), "GameList", {});
    ECPGameList list;
    // One malformed entry throws and so rejects the whole list.
    for (const Value& entry : entries.AsList()) list.GameList.push_back(ParseEntry(entry));
    return list;
}

void ECPGameList::SortBySeq() {
    // Stable, so entries with the same Seq keep the order they were listed in.
    std::ranges::stable_sort(GameList, std::greater(), &ECPGameItemInfo::Seq);
}

}  // namespace game
