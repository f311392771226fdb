#pragma once

#include <memory>
#include <vector>

#include "engine/base/random_source.h"
#include "engine/render/effects/particle_style.h"
#include "engine/render/renderer.h"

namespace engine {

class Batcher;

// Emits, moves and draws one kind of particle, on game time; an effect is a tree of these. It starts to play when
// it is enabled, unless its style says otherwise, and loses its particles when it is disabled.
//
// Under a Painter, such as a canvas, no camera draws it: the painter calls Paint when it comes to this node.
class ParticleSystem : public Renderer {
public:
    // Both also reach the active systems under this node. Play starts from the beginning; after Stop the particles
    // that exist live out their lives.
    void Play();
    void Stop();
    // Emitting, or waiting to.
    bool IsPlaying() const { return _isPlaying; }
    bool IsLooping() const { return _style.loop; }
    // From Play until the last particle of one round has gone.
    float Duration() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    // For the particles still to come, in place of the style's colours.
    void SetStartColor(const Color& color) { _style.colors = {color}; }

    // Adds the particles at their world x and y.
    void Paint(Batcher& batcher, float alpha = 1) const;

    Bounds WorldBounds() const override;
    void AppendGeometry(Geometry& geometry, const Quat& viewRotation) const override;
    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

private:
    friend class ParticleSimulation;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        // What a mesh particle tumbles about.
        Vec3 axis;
        Color color;
        float size = 1;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 1;
    };

    void Restart();
    void Advance(float seconds);
    void Emit(float seconds);
    void Spawn();
    void Move(float seconds);
    Mat4 EmitterMatrix() const;
    Mat4 ParticlesToWorld() const;
    bool IsLocal() const { return _style.local || _isPainted; }
    void AppendParticles(Geometry& geometry, const Quat& viewRotation, float alpha) const;
    // Its x and y span the particle's picture.
    Quat Orientation(const Particle& particle, const Mat4& toWorld, const Quat& viewRotation) const;

    ParticleStyle _style;
    RandomSource _random;
    std::vector<Particle> _particles;
    // Since the round began; below zero during the delay.
    float _time = 0;
    // The part of a particle that the rate has yet to emit.
    float _owed = 0;
    bool _burstIsDue = false;
    bool _isPlaying = false;
    bool _isPainted = false;
};

}  // namespace engine
