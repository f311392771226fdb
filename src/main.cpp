/*
 * Starts the engine with the program's names, titles and icon, and gives it `StartGame` to begin
 * with.
 */
#include "engine/host/program.h"
#include "game_start.h"

int main() {
    return engine::RunProgram({.name = "anvil-arena",
                               .title = "Anvil Arena",
                               .chineseTitle = "铁砧竞技场",
                               .icon = "textures/app_icon",
                               .start = game::StartGame});
}
