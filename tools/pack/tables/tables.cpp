/*
 * Runs the table recipe from reading to writing; the checks stand in between, so a broken rule
 * stops it before any table is written.
 */
#include "pack/tables/tables.h"

#include "pack/tables/checks/checks.h"

namespace pack {

void CheckTables(const TableSet& tables) {
    CheckTexts(tables);
    CheckCast(tables);
    CheckEconomy(tables);
    CheckFeatures(tables);
    CheckArena(tables);
    CheckBuffs(tables);
    CheckChapters(tables);
    CheckGlobals(tables);
}

void PackTables(Packer& packer) {
    const TableSet tables(packer);
    CheckTables(tables);
    CheckAssets(packer, tables);
    tables.Write(packer);
}

}  // namespace pack
