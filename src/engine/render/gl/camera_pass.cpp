#include "engine/render/gl/camera_pass.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/gl/shadow_fit.h"
#include "engine/render/render_world.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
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

// Rows of places for the cameras' targets, on a sheet as wide as the screen.
struct SheetLayout {
    SheetLayout(std::span<const Camera* const> cameras, const PixelRect& screen) {
        const Vec2 limit(screen.width, screen.height);
        int x = 0, y = 0;
        for (const Camera* camera : cameras) {
            const Vec2 size = glm::min(camera->target->Size() * (limit.x / Screen::Size().x), limit);
            const int width = CeilToInt(size.x), height = CeilToInt(size.y);
            if (x + width > screen.width) {
                x = 0;
                y = used.height;
            }
            places.push_back({x, y, width, height});
            x += width;
            used.width = std::max(used.width, x);
            used.height = std::max(used.height, y + height);
        }
    }

    std::vector<PixelRect> places;
    PixelRect used;
};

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

PixelRect CameraPass::DrawOnScreen(const Camera& camera, const std::vector<Drawable>& drawables,
                                   const Surface& screen) {
    const PixelRect area = Prepare(camera, drawables, screen.Whole());
    if (camera.clearMode == ClearMode::Depth) {
        if (_list.Calls().empty()) return area;
        // Samples cannot be filled from a finished picture, so a camera that draws over one goes without.
        screen.Bind(area);
        ClearDepth();
        DrawScene();
        return area;
    }
    _screenSamples.Resize(screen.Whole().width, screen.Whole().height);
    _screenSamples.Bind(area);
    ClearColor(camera.clearColor.WithAlpha(1));
    ClearDepth();
    DrawScene();
    _screenSamples.ResolveInto(screen, area);
    return area;
}

void CameraPass::DrawIntoTargets(std::span<const Camera* const> cameras, const std::vector<Drawable>& drawables,
                                 const Surface& screen) {
    if (cameras.empty()) return;
    const SheetLayout layout(cameras, screen.Whole());
    // It only grows, so that scrolling a list does not make it again and again.
    const int height = std::max(layout.used.height, _sheet.Whole().height);
    _sheet.Resize(screen.Whole().width, height);
    _sheetSamples.Resize(screen.Whole().width, height);
    _sheetSamples.Bind(_sheetSamples.Whole());
    ClearColor(CLEAR);
    ClearDepth();

    for (size_t i = 0; i < cameras.size(); ++i) {
        const Color& background = cameras[i]->clearColor;
        _sheetSamples.Bind(Prepare(*cameras[i], drawables, layout.places[i]));
        if (background.a > 0) ClearColor((background * background.a).WithAlpha(background.a));
        DrawScene();
    }
    _sheetSamples.ResolveInto(_sheet, layout.used);

    for (size_t i = 0; i < cameras.size(); ++i) {
        Surface& target = _device.Store().SurfaceOf(*cameras[i]->target);
        target.Resize(layout.places[i].width, layout.places[i].height);
        _sheet.CopyTo(target.FramebufferName(), layout.places[i], target.Whole());
    }
}

PixelRect CameraPass::Prepare(const Camera& camera, const std::vector<Drawable>& drawables, const PixelRect& whole) {
    const bool fillsWhole = IsAlmostWhole(camera.viewport);
    _weather = Weather::For(camera);
    const int mapSize = whole.height < HEIGHT_FOR_LARGE_SHADOW_MAP ? SMALL_SHADOW_MAP : LARGE_SHADOW_MAP;
    const ShadowFit fit(camera, _weather.sunDirection, mapSize);
    DrawList::View view{camera.ProjectionMatrix() * camera.ViewMatrix(), camera.GetNode().Position(),
                        camera.GetNode().Rotation(), camera.layerMask};
    if (fillsWhole) view.viewProjection = PlaceInWhole(camera.viewport) * view.viewProjection;
    if (_weather.shadows != LightShadows::None) view.shadowProjection = fit.viewProjection;
    _list.Build(drawables, view);
    _device.Upload(_list);

    if (!HasReceivers(_list)) _weather.shadows = LightShadows::None;
    if (_weather.shadows == LightShadows::Soft && _device.IsSoftware() && !Use<Lighting>().softShadowsInSoftware) {
        _weather.shadows = LightShadows::Hard;
    }
    if (_weather.shadows != LightShadows::None) DrawShadowMap(fit.viewProjection, mapSize);
    _device.SetView({
        .viewProjection = view.viewProjection,
        .shadowMatrix = Compose(Vec3(0.5f), IDENTITY, Vec3(0.5f)) * fit.viewProjection,
        .eye = {view.position, ShaderTime()},
        .toSun = {-_weather.sunDirection, 0},
        .sunColor = _weather.sunColor,
        .ambientAbove = _weather.ambient.above,
        .ambientBelow = _weather.ambient.below,
        .shadowTexel = {1.0f / static_cast<float>(mapSize), fit.texelSize, 0, 0},
    });
    return fillsWhole ? whole : PixelsOf(camera.viewport, WHOLE_VIEWPORT, whole);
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

// The sky comes as late as it can, so that it costs nothing where it is covered. A software rasteriser only starts
// filling at a flush, so the ground and the scenery go to it on their own: its threads fill them while this one works
// out the vertices of the figures, which are most of a crowd's.
void CameraPass::DrawScene() {
    const std::vector<DrawList::Call>& calls = _list.Calls();
    const auto blends = [](const DrawList::Call& call) { return call.material->GetShader()->transparent; };
    const auto firstBlended = std::ranges::find_if(calls, blends);
    const auto firstFigure = std::find_if(calls.begin(), firstBlended, [](const DrawList::Call& call) {
        return call.material->RenderQueue() >= OPAQUE_QUEUE;
    });
    _device.DrawCalls({calls.begin(), firstFigure}, _weather.shadows);
    if (_device.IsSoftware() && firstFigure != calls.begin()) _device.Flush();
    _device.DrawCalls({firstFigure, firstBlended}, _weather.shadows);
    if (_weather.sky) _device.DrawSky(*_weather.sky);
    _device.DrawCalls({firstBlended, calls.end()}, _weather.shadows);
}

float ShaderTime() {
    return static_cast<float>(std::fmod(Time::PreciseRealNow(), SHADER_TIME_PERIOD));
}

}  // namespace engine
