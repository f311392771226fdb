#pragma once

#include "arena/character/show_components.h"
#include "core/entity/base_entity.h"

namespace game {

class ShowWeaponRenderObject;
struct WeaponConfigItem;

struct WeaponRuntimeComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    const WeaponConfigItem* config = nullptr;
};

struct WeaponFlyComponent : PositionTranComponent {
    void Reset() override { *this = {}; }

    // The EWeaponState that follows the landing.
    int nextStateId = 0;
};

// The blade in the middle of the stage, lying on the anvil or standing finished.
class ShowWeaponEntity : public BaseEntity {
public:
    // The Euler angles of a finished blade.
    static constexpr engine::Vec3 UPRIGHT{-90, 0, 0};

    explicit ShowWeaponEntity(int weaponId);

    // Half its thickness at that scale above the centre of the floor. The origin for a blade without a model.
    engine::Vec3 RestingPoint(float scale) const;
    void AimDrop(const engine::Vec3& target);
    // Puts it out of the workers' reach.
    void OnForgeComplete();

    void OnResourceLoaded(EntityRenderObject* renderObject) override;

    WeaponRuntimeComponent runtime;
    WeaponFlyComponent fly;
    PositionTranComponent complete;

private:
    engine::Handle<ShowWeaponRenderObject> _renderObject;
};

}  // namespace game
