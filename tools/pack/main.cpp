/*
 * Runs the whole packing from the command line: it sets up an engine, registers the game's types
 * and hands the three folders to a packer. An exception on the way ends the run with its message
 * on stderr and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>

#include "engine/assets/type_registry.h"
#include "engine/base/system/files.h"
#include "game_types.h"
#include "pack/packer.h"
#include "pack/recipes.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: anvil-pack CHECKOUT OUTPUT_FOLDER CACHE_FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        // Without a content folder, a reference can only reach what this run has written.
        const engine::Engine engine({});
        // The registry belongs to the engine made just above, and it is filled before any packing
        // starts.
        game::RegisterGameTypes(engine::Use<engine::TypeRegistry>());
        pack::Packer packer({.content = engine::JoinPath(argv[1], "content"),
                             .output = argv[2],
                             .cache = argv[3],
                             .packerSource = engine::JoinPath(argv[1], "tools/pack")});
        pack::PackEverything(packer);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
