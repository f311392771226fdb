/*
 * Brings up the configuration tables and the map object manager on a bare engine and opens a first
 * scene, so that tests can work on the world directly. SetUp does this in a fixed order, because
 * the scene is chosen by a table row and the tables load over several frames. Tests then fetch
 * rows, make figures and let time pass through the helpers. Figures record contacts instead of
 * acting on them, which lets a test compare what was reported.
 */
#pragma once

#include "config/arena/scene_config.h"
#include "config/config_manager.h"
#include "core/entity/player_base_entity.h"
#include "core/global.h"
#include "core/view/base_player_render_object.h"
#include "core/world/map_object_manager.h"
#include "support/fixtures/engine_test.h"

namespace test {

// The tables and the world outside the windows, with no mode running in it.
class WorldTest : public EngineTest {
protected:
    // The scene numbers are row ids for SceneRow, while the character and the blade go to
    // Initialize. All of them have to exist in the loaded tables.
    static constexpr int MEADOW_SCENE = 1;
    static constexpr int STAGE_SCENE = 10;
    static constexpr int PRESENTER_SCENE = 18;
    static constexpr int FIRST_CHARACTER = 2;
    static constexpr int FIRST_BLADE = 1;

    // Ignores collisions of the body, so that they have no effect on a test.
    struct FigureView : game::BasePlayerRenderObject {
        void OnCollision(const engine::Collision&) override {}
    };

    // A character that writes down what its blade reports.
    struct Figure : game::PlayerBaseEntity {
        // One flag answers both this and IsAttack, so a test turns striking on and off in a single
        // place.
        bool ResponseCollide() const override { return isStriking; }
        void DealWeaponToPlayerCollision(PlayerBaseEntity& other) override {
            hit.push_back(&other);
            // Keeps the blade's collision on after a hit, so that a later one can be reported too.
            SetWeaponCollideEnable(true);
        }
        bool IsAttack() const override { return isStriking; }
        void DealWeaponToWeaponCollision(PlayerBaseEntity& other) override { crossed.push_back(&other); }
        void CheckHitFloorEffect(const engine::Vec3& position) override { scars.push_back(position); }

        bool isStriking = false;
        // The lists keep the order of the reports and any repeats. The pointers do not own, so the
        // other figures must outlive their use.
        std::vector<PlayerBaseEntity*> hit;
        std::vector<PlayerBaseEntity*> crossed;
        std::vector<engine::Vec3> scars;
    };

    void SetUp() override {
        engine::Node& root = engine::Node::Create("managers");
        auto& managers = engine::Use<game::Managers>();
        managers.config = &root.Add<game::ConfigManager>();
        managers.mapObjects = &root.Add<game::MapObjectManager>();
        managers.config->Initialize();
        World().Initialize();
        // A failed assertion here ends SetUp, and the test body is then not run on a world that is
        // half loaded.
        ASSERT_TRUE(RunUntil([&] { return managers.config->IsInitialized() && World().IsInitialized(); }));
        World().InitMatchScene(SceneRow(MEADOW_SCENE));
        Settle();
    }

    // Long enough for a load and for the loads that it starts.
    void Settle() { Tick(20); }

    static game::MapObjectManager& World() { return *game::Global::MapObjectManager(); }

    static const game::SceneConfigItem* SceneRow(int id) {
        // Needs the tables to be loaded, which SetUp guarantees for the tests.
        return game::Global::ConfigManager()->SceneConfig().GetItem(id);
    }

    // It has asked for its view, which may not have arrived yet.
    static std::shared_ptr<Figure> MakeFigure(const engine::Vec3& position = {}) {
        auto figure = std::make_shared<Figure>();
        figure->Initialize(FIRST_CHARACTER, FIRST_BLADE);
        // The position is set before the view is requested.
        figure->SetPosition(position);
        figure->LoadResource<FigureView>();
        return figure;
    }
};

}  // namespace test
