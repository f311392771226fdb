#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/effects/effect_item.h"
#include "framework/manager.h"

namespace framework {

// Plays particle effects by asset path. One that has ended is hidden and kept for the next use of its path, so an
// effect is only instantiated as often as it has ever played at the same time. Effects survive scene loads.
class EffectManager : public engine::Component, public IManager {
public:
    static constexpr int EFFECT_LAYER = 11;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void UnInitialize() override { Clear(); }
    void OnAppFocus(bool, float) override {}

    // Each gives the item at once, also while its asset is still loading. Keep a Handle to stop it later.

    // `color` is the start colour of the particles.
    EffectItem* AddEffect(std::string_view effectPath, const engine::Vec3& pos,
                          std::optional<engine::Color> color = {});
    // `color` goes into the property `key` of their materials.
    EffectItem* AddEffect(std::string_view effectPath, const engine::Vec3& pos, std::string_view key,
                          const engine::Color& color);
    // It follows `target` along the ground.
    EffectItem* AddEffect(std::string_view effectPath, engine::Node* target);

    // Both hand an effect back at once. One that is back already is left alone.
    void RemoveEffect(EffectItem* effect) { ReturnEffect(effect); }
    void ReturnEffect(EffectItem* effect);
    // Destroys every effect, playing or not, along with their parent.
    void Clear();

private:
    void Update() override;
    int UpdateOrder() const override { return MANAGER_ORDER; }

    // An idle item or a new one, at `pos` and listed as playing.
    EffectItem& Take(std::string_view effectPath, const engine::Vec3& pos);
    std::unique_ptr<EffectItem> CreateEffect(const std::string& effectPath);

    std::vector<std::unique_ptr<EffectItem>> _playingEffects;
    std::map<std::string, std::deque<std::unique_ptr<EffectItem>>, std::less<>> _unusedEffects;
    engine::Handle<engine::Node> _effectParent;
    bool _isInitialized = false;
};

}  // namespace framework
