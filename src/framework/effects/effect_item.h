#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/objects/object.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace framework {

// One instance of an effect asset. It can be set up and played before that asset has arrived. Once it has ended or
// been stopped it goes back to EffectManager for someone else, so forget it then.
class EffectItem : public engine::Object {
public:
    // Gives it its instance, and applies everything that has been set so far.
    void SetEffectObject(engine::Node& instance);
    // Null until the asset has arrived.
    engine::Node* EffectObject() const { return _effectObject; }

    void Play();
    void Stop();
    // Deactivates the instance, and forgets the colour key, the rotation and the scale.
    void Hide();
    // An effect with a looping particle system, or with none, plays until it is stopped.
    bool IsPlaying() const;
    // Moves the instance to its target.
    void Follow();

    const engine::Vec3& Position() const { return _position; }
    void SetPosition(const engine::Vec3& position);
    void SetRotation(const engine::Quat& rotation);
    // With `changeChild` the instance's children get that scale too.
    void SetScale(const engine::Vec3& scale, bool changeChild = true);
    void SetParent(engine::Node* parent);

    void SetTarget(engine::Node* target);
    // Whether it stays on the ground under its target, and whether it turns with it.
    void SetUseYZero(bool useYZero) { _useYZero = useYZero; }
    void SetUseRotation(bool useRotation) { _useRotation = useRotation; }

    // The start colour of the particles.
    void SetParticleColor(const engine::Color& color);
    // A colour property of their materials. It tints them, and its alpha does not count.
    void SetRenderParticleColor(std::string_view key, const engine::Color& color);
    // The particles keep the colour that they were last given.
    void ClearColor() { _color.reset(); }
    const std::string& Key() const { return _key; }

    // The path of its asset, once that has arrived.
    const std::string& EffectName() const { return _effectName; }
    void SetEffectName(std::string_view effectName) { _effectName = effectName; }

private:
    friend class EffectTicket;

    static constexpr float ENDLESS = -1;

    void MeasureLength();

    engine::Handle<engine::Node> _effectObject;
    engine::Handle<engine::Node> _parent;
    engine::Vec3 _position;
    engine::Quat _rotation = engine::IDENTITY;
    engine::Vec3 _scale{1};
    engine::Handle<engine::Node> _target;
    std::string _key;
    std::optional<engine::Color> _color;
    std::vector<engine::Handle<engine::ParticleSystem>> _particles;
    float _length = ENDLESS;
    double _startPlayTime = 0;
    bool _isPlaying = false;
    bool _changeChild = true;
    bool _useYZero = true;
    bool _useRotation = false;
    std::string _effectName;
    uint32_t _timesHidden = 0;
};

// Remembers one playing of an effect. It reads as null once that is over, even if the item is playing for someone else
// by then.
class EffectTicket {
public:
    EffectTicket() = default;
    explicit EffectTicket(EffectItem* effect) : _effect(effect), _timesHidden(effect ? effect->_timesHidden : 0) {}

    EffectItem* Get() const { return _effect && _effect->_timesHidden == _timesHidden ? _effect.Get() : nullptr; }

private:
    engine::Handle<EffectItem> _effect;
    uint32_t _timesHidden = 0;
};

}  // namespace framework
