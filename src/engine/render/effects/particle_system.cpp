/*
 * Simulates particles and turns them into quads or copies of a mesh. ParticleSimulation calls
 * Advance on every enabled system, which ages and moves the living particles and then emits new
 * ones. They are kept either in the emitter's space or in the world's, as IsLocal says, and
 * ParticlesToWorld bridges the two when they are drawn. AppendGeometry and Paint are two ways out
 * of the same AppendParticles, one for the scene and one for a painter's batcher.
 */
#include "engine/render/effects/particle_system.h"

#include <glm/gtc/quaternion.hpp>

#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/render/batcher.h"
#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr std::string_view FLAT_MATERIAL = "mat/particle";
constexpr std::string_view MESH_MATERIAL = "mat/debris";
constexpr size_t MAX_PARTICLES = 1000;
// The share of its sideways speed and its spin that a particle keeps when it hits the ground.
constexpr float GROUND_SLIDE = 0.7f;
// In order round the quad. Each serves as a texture coordinate and, less the pivot, as a position.
constexpr Vec2 CORNERS[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// In the emitter's space, before any scale or turn of the node. The direction has length 1, so the
// speed can be multiplied in later.
struct Launch {
    Vec3 position;
    Vec3 direction;
};

float Draw(RandomSource& random, const Vec2& range) {
    return random.Range(range.x, range.y);
}

Launch DrawLaunch(RandomSource& random, const ParticleStyle& style) {
    const float radius = Draw(random, style.radius);
    if (style.shape == ParticleStyle::Shape::Sphere) {
        const Vec3 direction = random.OnUnitSphere();
        return {direction * radius, direction};
    }
    const Vec3 outward = Rotate(AngleAxis(random.Range(0.0f, 360.0f), UP), FORWARD);
    // The root keeps directions from crowding round the axis of a cone: with a spread of 40, a
    // draw of 0.25 tilts by 20 degrees, not 10. A ring tilts up from the horizontal, the other
    // shapes outward from straight up.
    const float tilt = style.spread * std::sqrt(random.Value()) * DEG_TO_RAD;
    if (style.shape == ParticleStyle::Shape::Ring) {
        return {outward * radius, outward * std::cos(tilt) + UP * std::sin(tilt)};
    }
    const Vec3 direction = UP * std::cos(tilt) + outward * std::sin(tilt);
    if (style.shape == ParticleStyle::Shape::Cone) return {outward * radius, direction};
    const Vec3 inCube{random.Value(), random.Value(), random.Value()};
    return {(inCube - 0.5f) * style.box, direction};
}

// A particle has one size, so an uneven scale has to become one number: (1, 2, 3) gives 3.
float LargestScale(const Mat4& pose) {
    return std::sqrt(std::max({SqrLength(Vec3(pose[0])), SqrLength(Vec3(pose[1])), SqrLength(Vec3(pose[2]))}));
}

Color Unpacked(uint32_t color) {
    // Undoes Color::Packed, lowest byte first. The shifts bind before the masks.
    return Color::FromBytes(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF, color >> 24);
}

}  // namespace

// Advances every enabled particle system, once the tick has moved their nodes.
class ParticleSimulation : public Service {
public:
    std::vector<Handle<ParticleSystem>> systems;
    // Gives each system a random source of its own in Awake, so how much one draws does not alter
    // another.
    RandomSource seeds;

private:
    void Step(Phase phase) override {
        if (phase != Phase::Particles || Time::Delta() <= 0) return;
        // Advance must not enable or disable a system, since that would change the list during
        // this walk.
        for (ParticleSystem* system : systems) system->Advance(Time::Delta());
    }
};

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    // Only the emission ends; particles already in flight live out their time.
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->_isPlaying = false;
}

float ParticleSystem::Duration() const {
    // The longest time until the last particle is gone: a delay of 0.5, a duration of 2 and
    // lifetimes up to 1.5 make 4. For a loop it covers one round.
    return _style.delay + _style.duration + _style.lifetime.y;
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    _style.Describe(fields);
}

// Each system has a material of its own, so that tinting one effect leaves the others alone.
void ParticleSystem::Awake() {
    _random = RandomSource(Use<ParticleSimulation>().seeds.NextBits());
    const auto base =
        GetMaterial() ? GetMaterial() : LoadBuiltIn<Material>(_style.mesh ? MESH_MATERIAL : FLAT_MATERIAL);
    if (!base) return;
    SetMaterial(std::make_shared<Material>(*base));
    if (_style.texture) GetMaterial()->SetMainTexture(_style.texture);
    if (_style.glow > 0) GetMaterial()->SetFloat("_Glow", _style.glow);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Use<ParticleSimulation>().systems.push_back(this);
    OnHierarchyChanged();
    if (_style.autoPlay) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    std::erase(Use<ParticleSimulation>().systems, this);
    _particles.clear();
    _isPlaying = false;
}

void ParticleSystem::OnHierarchyChanged() {
    // Has to be read before _isPainted changes, as IsLocal can depend on it. Positions kept in one
    // space mean nothing in the other, so a switch drops the particles.
    const bool wasLocal = IsLocal();
    _isPainted = GetNode().GetInParents<Painter>() != nullptr;
    if (IsLocal() != wasLocal) _particles.clear();
}

void ParticleSystem::Restart() {
    _isPlaying = true;
    _burstIsDue = true;
    // Time below zero is the delay: Emit does nothing until it has risen above zero.
    _time = -_style.delay;
    _owed = 0;
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : _particles) particle.age += seconds;
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_particles.empty()) Move(seconds);
    // Comes last, so new particles start at age 0 where they were launched and first move in the
    // next tick.
    if (_isPlaying) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    _time += seconds;
    if (_time <= 0) return;
    _owed += _style.rate * seconds;
    if (std::exchange(_burstIsDue, false)) _owed += static_cast<float>(_style.burst);
    // Whole particles are emitted and the fraction is carried over: at 30 a second and ticks of
    // 0.02, 0.6 gives none, then 1.2 gives one and leaves 0.2.
    const int count = FloorToInt(_owed);
    _owed -= static_cast<float>(count);
    // What does not fit under the limit is dropped, not put off, since it has already left _owed.
    for (int i = 0; i < count && _particles.size() < MAX_PARTICLES; ++i) Spawn();

    if (_time < _style.duration) return;
    _isPlaying = _style.loop;
    // A loop without a duration ends a round every tick, and would repeat its burst each time if
    // this were set regardless. With one, the time left over is carried into the next round.
    _burstIsDue = _style.duration > 0;
    _time = _style.duration > 0 ? _time - _style.duration : 0;
}

void ParticleSystem::Spawn() {
    // A local particle keeps the emitter's coordinates and follows the node when drawn. Any other
    // is placed in the world here, scale included, and is then on its own.
    const Mat4 toSimulation = IsLocal() ? Mat4(1) : EmitterMatrix();
    const Launch launch = DrawLaunch(_random, _style);
    // Braces evaluate from left to right, so the random draws come in the order of these members.
    // Reordering them changes what a given seed produces.
    _particles.push_back({
        .position = TransformPoint(toSimulation, launch.position),
        .velocity = TransformVector(toSimulation, launch.direction * Draw(_random, _style.speed) + _style.drift),
        .axis = _random.OnUnitSphere(),
        .color = _style.colors[_random.Range(0, static_cast<int>(_style.colors.size()))],
        .size = Draw(_random, _style.size) * LargestScale(toSimulation),
        .angle = Draw(_random, _style.angle),
        .spin = Draw(_random, _style.spin),
        .lifetime = Draw(_random, _style.lifetime),
    });
}

void ParticleSystem::Move(float seconds) {
    const Mat4 emitter = IsLocal() ? Mat4(1) : EmitterMatrix();
    const Vec3 centre(emitter[3]);
    const Quat turn = AngleAxis(_style.orbit * seconds, UP);
    const float fall = _style.gravity * LargestScale(emitter) * seconds;
    // Exponential, so the slowing does not depend on the tick: two halves of a tick slow as much
    // as a whole one. A drag of 1 leaves about 37% after a second.
    const float slowing = std::exp(-_style.drag * seconds);
    for (Particle& particle : _particles) {
        if (_style.orbit != 0) {
            particle.position = centre + turn * (particle.position - centre);
            // The velocity turns along with the position, or the particle would drift off its
            // circle.
            particle.velocity = turn * particle.velocity;
        }
        particle.velocity = (particle.velocity - UP * fall) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;

        const float floor = particle.size / 2;
        // The ground is at height 0 of the space the particles are kept in. A negative bounce
        // turns it off, and a particle already rising is left alone.
        if (_style.bounce < 0 || particle.position.y >= floor || particle.velocity.y >= 0) continue;
        particle.position.y = floor;
        // Falling at 4 with a bounce of 0.5, it rises at 2; with 0 it stays down.
        particle.velocity *= Vec3(GROUND_SLIDE, -_style.bounce, GROUND_SLIDE);
        particle.spin *= GROUND_SLIDE;
    }
}

Mat4 ParticleSystem::EmitterMatrix() const {
    const Node& node = GetNode();
    // With ownScale the scales of the parents do not count, only the node's own.
    return _style.ownScale ? Compose(node.Position(), node.Rotation(), node.LocalScale()) : node.WorldMatrix();
}

Mat4 ParticleSystem::ParticlesToWorld() const {
    return IsLocal() ? EmitterMatrix() : Mat4(1);
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    if (_isPainted || _particles.empty()) return bounds;
    float reach = std::max(_style.stretch, 1.0f);
    // A mesh can turn any way about its origin, so its farthest possible corner counts: bounds
    // from (-1, -1, -1) to (2, 1, 1) give the length of (2, 1, 1), about 2.45.
    if (_style.mesh) reach *= glm::length(glm::max(-_style.mesh->GetBounds().min, _style.mesh->GetBounds().max));
    for (const Particle& particle : _particles) {
        const float radius = particle.size * _style.sizeOverLife.At(particle.age / particle.lifetime) * reach;
        bounds.Add(particle.position - radius);
        bounds.Add(particle.position + radius);
    }
    return bounds.Transformed(ParticlesToWorld());
}

void ParticleSystem::AppendGeometry(Geometry& geometry, const Quat& viewRotation) const {
    AppendParticles(geometry, viewRotation, 1);
}

void ParticleSystem::Paint(Batcher& batcher, float alpha) const {
    if (!GetMaterial()) return;
    Geometry geometry;
    // Without a view rotation, quads that face the camera lie flat in x and y, so dropping z below
    // loses nothing of their shape.
    AppendParticles(geometry, IDENTITY, alpha);
    std::vector<Vertex2D> flat;
    for (const Vertex& vertex : geometry.vertices) flat.push_back({Vec2(vertex.position), vertex.uv, vertex.color});
    // No texture is passed, so the one that the material holds is used.
    batcher.Add(flat, geometry.indices, nullptr, GetMaterial());
}

void ParticleSystem::AppendParticles(Geometry& geometry, const Quat& viewRotation, float alpha) const {
    const Mat4 toWorld = ParticlesToWorld();
    // This is 1 for particles kept in the world, whose size took in the scale when they were
    // spawned; it is thus never applied twice.
    const float scale = LargestScale(toWorld);
    // An upright particle stands on its position; the others are centred on it.
    const Vec2 pivot(0.5f, _style.facing == ParticleStyle::Facing::Upright ? 0 : 0.5f);
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        Color color = particle.color * _style.colorOverLife.At(life);
        color.a *= _style.alphaOverLife.At(life) * alpha;
        const Vec3 size = Vec3(1, _style.stretch, 1) * (particle.size * _style.sizeOverLife.At(life) * scale);
        // Put together from its parts rather than multiplied by toWorld, so the emitter's own turn
        // does not tilt quads away from the viewer.
        const Mat4 pose =
            Compose(TransformPoint(toWorld, particle.position), Orientation(particle, toWorld, viewRotation), size);

        if (_style.mesh) {
            for (Vertex& vertex : geometry.Append(_style.mesh->Data(), pose)) {
                vertex.color = (Unpacked(vertex.color) * color).Packed();
            }
            continue;
        }
        for (const Vec2& corner : CORNERS) {
            geometry.vertices.push_back({TransformPoint(pose, Vec3(corner - pivot, 0)), UP, corner, color.Packed()});
        }
        geometry.CloseQuad();
    }
}

Quat ParticleSystem::Orientation(const Particle& particle, const Mat4& toWorld, const Quat& viewRotation) const {
    // A mesh tumbles about the axis drawn at its birth, whatever the facing.
    if (_style.mesh) return AngleAxis(particle.angle, particle.axis);
    switch (_style.facing) {
        case ParticleStyle::Facing::Ground:
            return GetNode().Rotation() * Euler(90, particle.angle, 0);
        case ParticleStyle::Facing::Upright:
            // The view's right crossed with up is a level direction, so the quad turns towards the
            // viewer but stays upright even when seen from above.
            return LookRotation(glm::cross(Rotate(viewRotation, RIGHT), UP));
        case ParticleStyle::Facing::Motion: {
            const Vec3 seen = Rotate(Inverse(viewRotation), TransformVector(toWorld, particle.velocity));
            // Turns the quad's y axis along the motion as seen on the picture: straight up gives 0
            // degrees, and to the right gives atan2(-1, 0), which is -90.
            return viewRotation * AngleAxis(std::atan2(-seen.x, seen.y) * RAD_TO_DEG, FORWARD);
        }
        case ParticleStyle::Facing::Camera:
            break;
    }
    return viewRotation * AngleAxis(particle.angle, FORWARD);
}

}  // namespace engine
