/*
 * Packs bundles into a temporary folder and restarts the engine on them, with short cuts to look
 * up what is loaded.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/assets/type_registry.h"
#include "engine/scene/scene.h"
#include "framework/resource/resource_manager.h"
#include "pack/catalogue.h"
#include "pack/packer.h"
#include "pack/scenes/prefabs.h"
#include "pack/text/yaml.h"
#include "support/fixtures/engine_test.h"
#include "support/source_folder.h"

namespace framework {

// An engine that runs on bundles which the test has packed itself. Write them with `packer`, then call Launch.
class PackedTest : public test::EngineTest {
protected:
    void WritePrefab(std::string_view key, std::string_view yaml) {
        pack::WritePrefab(*packer, pack::ParseYaml(yaml, "test"), key);
    }

    void Launch() {
        // Once launched, `packer` is empty and can't be written through. A later Launch, or one
        // after the test has reset `packer` itself, leaves the bundles on disk as they are and
        // only restarts the engine.
        if (packer) pack::PackCatalogue(*packer);
        packer.reset();
        settings.contentFolder = bundles.Path();
        Restart();
    }

    static resource::ResourceManager& Resources() { return *resource::ResourceManager::Instance(); }
    static bool IsLoaded(std::string_view path) { return Resources().FindLoaded(path) != nullptr; }
    static engine::Node* Find(std::string_view path) { return engine::Use<engine::Scene>().Find(path); }

    // Declared before `packer`, whose initializer already asks for this path.
    engine::TemporaryFolder bundles;
    std::optional<pack::Packer> packer{
        pack::PackerFolders{.content = test::SourcePath("content"), .output = bundles.Path()}};
};

}  // namespace framework
