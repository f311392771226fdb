#include "engine/render/gl/camera_pass.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/gl/shadow_fit.h"
#include "engine/render/render_world.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// The light of a camera that draws into a texture, as seen from that camera.
constexpr Vec3 STUDIO_ANGLES{42, 48, 0};
constexpr Rect WHOLE_VIEWPORT{0, 0, 1, 1};
// A viewport this close to the whole is a shaking camera's, and must leave no gap at the edge.
constexpr float SHAKE_MARGIN = 0.04f;
constexpr int SMALL_SHADOW_MAP = 1024;
constexpr int LARGE_SHADOW_MAP = 2048;
constexpr int HEIGHT_FOR_LARGE_SHADOW_MAP = 1400;
// The rim of the shadow map stays empty, so that whatever lies beyond it is lit.
constexpr int SHADOW_MAP_RIM = 2;
// A float keeps its precision for this long.
constexpr double SHADER_TIME_PERIOD = 3600;

bool IsAlmostWhole(const Rect& viewport) {
    const Vec2 gap = glm::max(glm::abs(viewport.Min()), glm::abs(viewport.Max() - 1.0f));
    return std::max(gap.x, gap.y) < SHAKE_MARGIN;
}

// Puts what the camera sees where its viewport says, when more than that viewport is drawn.
Mat4 PlaceInWhole(const Rect& viewport) {
    return Compose(Vec3(viewport.Center() * 2.0f - 1.0f, 0), IDENTITY, Vec3(viewport.Size(), 1));
}

bool HasReceivers(const DrawList& list) {
    return std::ranges::any_of(list.Calls(), &DrawList::Call::receivesShadows);
}

Color Premultiplied(const Color& color) {
    return (color * color.a).WithAlpha(color.a);
}

}  // namespace

CameraPass::Weather CameraPass::Weather::For(const Camera& camera) {
    const RenderWorld& world = Use<RenderWorld>();
    const Atmosphere* atmosphere = world.atmospheres.empty() ? nullptr : world.atmospheres.back().Get();
    Weather weather;
    if (camera.clearMode == ClearMode::Sky) {
        weather.sky = atmosphere && atmosphere->sky ? atmosphere->sky.get() : Use<Lighting>().sky.get();
    }
    if (camera.target) {
        weather.sunDirection = Rotate(camera.GetNode().Rotation() * Euler(STUDIO_ANGLES), FORWARD);
        return weather;
    }
    const Light* light = world.lights.empty() ? nullptr : world.lights.front().Get();
    weather.sunDirection = light ? light->GetNode().Forward() : Rotate(Euler(Light::DEFAULT_ANGLES), FORWARD);
    if (light) weather.sunColor = light->color * light->intensity;
    if (atmosphere) weather.sunColor = weather.sunColor * atmosphere->sunTint;
    weather.shadows = light ? light->shadows : LightShadows::Soft;
    weather.ambient = atmosphere ? atmosphere->ambient : Use<Lighting>().ambient;
    return weather;
}

PixelRect CameraPass::Draw(const Camera& camera, const std::vector<Drawable>& drawables, const Surface& target) {
    const bool fillsTarget = IsAlmostWhole(camera.viewport);
    const PixelRect whole = target.Whole();
    const PixelRect area = fillsTarget ? whole : PixelsOf(camera.viewport, WHOLE_VIEWPORT, whole);
    if (area.width <= 0 || area.height <= 0) return {};

    Weather weather = Weather::For(camera);
    const int mapSize = area.height < HEIGHT_FOR_LARGE_SHADOW_MAP ? SMALL_SHADOW_MAP : LARGE_SHADOW_MAP;
    const ShadowFit fit(camera, weather.sunDirection, mapSize);
    DrawList::View view{camera.ProjectionMatrix() * camera.ViewMatrix(), camera.GetNode().Position(),
                        camera.GetNode().Rotation(), camera.layerMask};
    if (fillsTarget) view.viewProjection = PlaceInWhole(camera.viewport) * view.viewProjection;
    if (weather.shadows != LightShadows::None) view.shadowProjection = fit.viewProjection;
    _list.Build(drawables, view);
    const bool drawsOver = camera.clearMode == ClearMode::Depth && !camera.target;
    if (drawsOver && _list.Calls().empty()) return area;

    _device.Upload(_list);
    if (!HasReceivers(_list)) weather.shadows = LightShadows::None;
    if (weather.shadows != LightShadows::None) DrawShadowMap(fit.viewProjection, mapSize);
    _device.SetView({
        .viewProjection = view.viewProjection,
        .shadowMatrix = Compose(Vec3(0.5f), IDENTITY, Vec3(0.5f)) * fit.viewProjection,
        .eye = {view.position, ShaderTime()},
        .toSun = {-weather.sunDirection, 0},
        .sunColor = weather.sunColor,
        .ambientAbove = weather.ambient.above,
        .ambientBelow = weather.ambient.below,
        .shadowTexel = {1.0f / static_cast<float>(mapSize), fit.texelSize, 0, 0},
    });

    // Samples cannot be filled from a finished picture, so a camera that draws over one goes without.
    Surface& samples = camera.target ? _textureSamples : _screenSamples;
    if (!drawsOver) {
        const PixelRect kept = camera.target ? samples.Whole() : whole;
        samples.Resize(std::max(kept.width, whole.width), std::max(kept.height, whole.height));
    }
    (drawsOver ? target : samples).Bind(area);
    if (!drawsOver) ClearColor(camera.target ? Premultiplied(camera.clearColor) : camera.clearColor.WithAlpha(1));
    ClearDepth();
    DrawScene(weather);
    if (!drawsOver) samples.ResolveInto(target, area);
    return area;
}

void CameraPass::DrawShadowMap(const Mat4& projection, int size) {
    _device.SetShadowMap(nullptr);
    _shadowMap.Resize(size, size);
    _shadowMap.Bind(_shadowMap.Whole());
    ClearDepth();
    SetScissor({SHADOW_MAP_RIM, SHADOW_MAP_RIM, size - 2 * SHADOW_MAP_RIM, size - 2 * SHADOW_MAP_RIM});
    _device.SetView({.viewProjection = projection});
    _device.DrawShadowCalls(_list.ShadowCalls());
    _device.SetShadowMap(&_shadowMap);
}

// The sky comes as late as it can, so that it costs nothing where it is covered.
void CameraPass::DrawScene(const Weather& weather) {
    const std::vector<DrawList::Call>& calls = _list.Calls();
    const auto blends = [](const DrawList::Call& call) { return call.material->GetShader()->transparent; };
    const auto firstBlended = std::ranges::find_if(calls, blends);
    _device.DrawCalls({calls.begin(), firstBlended}, weather.shadows);
    if (weather.sky) _device.DrawSky(*weather.sky);
    _device.DrawCalls({firstBlended, calls.end()}, weather.shadows);
}

float ShaderTime() {
    return static_cast<float>(std::fmod(Time::PreciseRealNow(), SHADER_TIME_PERIOD));
}

}  // namespace engine
