/*
 * Runs one effect whose instance may arrive after it has been set up. The setters store their
 * value and also apply it if the instance is there, and SetEffectObject replays the stored values
 * when it comes. Play and Stop drive the particle systems found in the instance, and IsPlaying
 * compares the time since Play with the longest of them.
 */
#include "framework/effects/effect_item.h"

#include <algorithm>

#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "framework/util/geometry.h"

namespace framework {

using namespace engine;

void EffectItem::SetEffectObject(Node& instance) {
    _effectObject = &instance;
    const std::vector<ParticleSystem*> systems = instance.GetAllInChildren<ParticleSystem>();
    _particles.assign(systems.begin(), systems.end());
    MeasureLength();

    // The parent comes before the local rotation and scale, which are relative to it.
    if (_parent) SetParent(_parent);
    SetPosition(_position);
    // Never both: a start colour stays for good, and would show through every later use of this item.
    if (_color && _key.empty()) SetParticleColor(*_color);
    if (_color && !_key.empty()) SetRenderParticleColor(_key, *_color);
    SetRotation(_rotation);
    SetScale(_scale, _changeChild);

    // Playing starts anew here, so the time spent loading does not count towards the effect's
    // length.
    if (_isPlaying) return Play();
    Stop();
    Hide();
}

void EffectItem::MeasureLength() {
    for (ParticleSystem* system : _particles) {
        if (system->IsLooping()) {
            // One looping system makes the whole effect endless, whatever the others last.
            _length = ENDLESS;
            return;
        }
        // The length starts at -1, so systems of 2 and 3 seconds give 3, and no systems at all
        // leave it endless.
        _length = std::max(_length, system->Duration());
        system->Stop();
    }
}

void EffectItem::Play() {
    if (_effectObject) _effectObject->SetActive(true);
    _isPlaying = true;
    _startPlayTime = Time::PreciseNow();
    for (ParticleSystem* system : _particles) {
        if (system) system->Play();
    }
}

void EffectItem::Stop() {
    _isPlaying = false;
    for (ParticleSystem* system : _particles) {
        if (system) system->Stop();
    }
}

void EffectItem::Hide() {
    // Ends the tickets taken before this, which compare their own copy of the count.
    ++_timesHidden;
    if (_effectObject) _effectObject->SetActive(false);
    _key.clear();
    SetRotation(IDENTITY);
    SetScale(Vec3(1), _changeChild);
}

bool EffectItem::IsPlaying() const {
    // Time running out does not clear the flag; Stop does.
    return _isPlaying && (_length < 0 || Time::PreciseNow() - _startPlayTime < _length);
}

void EffectItem::Follow() {
    if (!_target || !_effectObject) return;
    // Goes straight to the instance, so Position() still returns what was last set.
    _effectObject->SetPosition(_useYZero ? Vector3Ex::YZero(_target->Position()) : _target->Position());
    if (_useRotation) _effectObject->SetRotation(_target->Rotation());
}

void EffectItem::SetPosition(const Vec3& position) {
    _position = position;
    if (_effectObject) _effectObject->SetPosition(position);
}

void EffectItem::SetRotation(const Quat& rotation) {
    _rotation = rotation;
    if (_effectObject) _effectObject->SetLocalRotation(rotation);
}

void EffectItem::SetScale(const Vec3& scale, bool changeChild) {
    _scale = scale;
    _changeChild = changeChild;
    if (!_effectObject) return;
    _effectObject->SetLocalScale(scale);
    // Only direct children, and on top of the parent's scale: with 2, a child appears four times
    // its size.
    for (int i = 0; changeChild && i < _effectObject->ChildCount(); ++i) _effectObject->Child(i).SetLocalScale(scale);
}

void EffectItem::SetParent(Node* parent) {
    _parent = parent;
    if (_effectObject) _effectObject->SetParent(parent);
}

void EffectItem::SetTarget(Node* target) {
    _target = target;
}

void EffectItem::SetParticleColor(const Color& color) {
    _color = color;
    for (ParticleSystem* system : _particles) {
        if (system) system->SetStartColor(color);
    }
}

void EffectItem::SetRenderParticleColor(std::string_view key, const Color& color) {
    // Copied first, because SetEffectObject passes a view of this very string.
    _key = std::string(key);
    _color = color;
    for (ParticleSystem* system : _particles) {
        if (system && system->IsEnabled() && system->GetMaterial())
            system->GetMaterial()->SetColor(_key, color.WithAlpha(1));
    }
}

}  // namespace framework
