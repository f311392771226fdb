/*
 * Composes a frame on a surface of its own and copies it to the default framebuffer. Painters fill
 * their batchers first, then the cameras whose target textures appear in those batches are drawn,
 * then the cameras without a target in their order, each followed by its own paintings. Paintings
 * without a camera come last and so lie on top. The Backend holds all GL state of this and lives
 * from the first draw until the context is lost.
 */
#include "engine/render/frame_renderer.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl/camera_pass.h"
#include "engine/render/render_world.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

// What a painter has painted for this frame.
struct Painting {
    // Null when no camera paints it; the view is then the whole screen.
    const Camera* camera;
    Rect view;
    Batcher batcher;
};

Rect ViewOf(const Camera* camera) {
    if (!camera) return {0, 0, Screen::Size().x, Screen::Size().y};
    const Vec3 min = camera->ViewportToWorldPoint({0, 0, 0});
    const Vec3 size = camera->ViewportToWorldPoint({1, 1, 0}) - min;
    return {min.x, min.y, size.x, size.y};
}

std::vector<Painting> PaintAll() {
    std::vector<Painting> paintings;
    for (Painter* painter : Use<RenderWorld>().Painters()) {
        const Camera* camera = painter->PaintedBy();
        if (camera && !camera->IsActiveAndEnabled()) continue;
        const Rect view = ViewOf(camera);
        paintings.push_back({camera, view, Batcher(view)});
        // The painter writes straight into the entry in the vector. The reference ends with this
        // call, so later growth of the vector cannot leave it dangling.
        Guarded("painter", [&] { painter->Paint(paintings.back().batcher); });
    }
    return paintings;
}

bool Shows(const std::vector<Painting>& paintings, const Texture& texture) {
    // Compares addresses, so an equal picture in another texture does not count.
    const auto uses = [&texture](const Batcher::Batch& batch) { return batch.texture.get() == &texture; };
    return std::ranges::any_of(
        paintings, [&](const Painting& painting) { return std::ranges::any_of(painting.batcher.Batches(), uses); });
}

std::vector<const Camera*> CamerasInOrder() {
    const auto& enabled = Use<RenderWorld>().cameras;
    std::vector<const Camera*> cameras(enabled.begin(), enabled.end());
    // Cameras of equal order keep the sequence in which RenderWorld lists them.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

}  // namespace

// Painters go first, though they are drawn last: only then is it known which texture views can be seen.
class FrameRenderer::Backend {
public:
    void Draw(int width, int height) {
        device.BeginFrame();
        screen.Resize(width, height);
        const std::vector<Painting> paintings = PaintAll();
        const std::vector<Drawable> drawables = Drawable::Gather();
        const std::vector<const Camera*> cameras = CamerasInOrder();
        std::vector<const Camera*> shown = cameras;
        // Leaves the cameras with a target that some painting shows; the other targets are not
        // redrawn in this frame.
        std::erase_if(shown,
                      [&](const Camera* camera) { return !camera->target || !Shows(paintings, *camera->target); });
        _cameraPass.DrawIntoTargets(shown, drawables, screen);
        device.Stats().textureViews = static_cast<int>(shown.size());

        screen.Bind(screen.Whole());
        ClearColor(BLACK);
        for (const Camera* camera : cameras) {
            // Paintings follow their camera at once, so a later camera that overlaps its area
            // draws over them.
            if (!camera->target) DrawPaintings(paintings, camera, _cameraPass.DrawOnScreen(*camera, drawables, screen));
        }
        DrawPaintings(paintings, nullptr, screen.Whole());
        // Counted at the end, to include what this frame has created.
        device.Stats().residentObjects = device.Store().Count();
    }

    Device device;
    Surface screen{Surface::Kind::ColorAndDepth};

private:
    void DrawPaintings(const std::vector<Painting>& paintings, const Camera* camera, const PixelRect& area) {
        for (const auto& [paintedBy, view, batcher] : paintings) {
            if (paintedBy != camera || batcher.Batches().empty()) continue;
            screen.Bind(area);
            device.SetView({
                .viewProjection = glm::ortho(view.Min().x, view.Max().x, view.Min().y, view.Max().y),
                .eye = {0, 0, 0, ShaderTime()},
                .localSpace = batcher.LocalSpace(),
            });
            device.DrawBatches(batcher, view, area);
        }
    }

    // Takes a reference to `device`, which must therefore be declared before it.
    CameraPass _cameraPass{device};
};

// Defaulted here, where Backend is complete, as a unique_ptr needs that to delete it.
FrameRenderer::FrameRenderer() = default;
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw(int width, int height, const PixelRect& area) {
    // An empty area leaves the last picture and its counts as they were.
    if (area.width <= 0 || area.height <= 0) return;
    if (!_backend) _backend = std::make_unique<Backend>();
    // The frame has the size of `area`; its position matters only for the copy below.
    _backend->Draw(area.width, area.height);
    _stats = _backend->device.Stats();

    if (area != PixelRect{0, 0, width, height}) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The scissor test also limits clearing and would leave part of the border untouched.
        glDisable(GL_SCISSOR_TEST);
        ClearColor(BLACK);
    }
    _backend->screen.CopyTo(0, _backend->screen.Whole(), area);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Picture FrameRenderer::ReadPixels() const {
    // Empty before the first draw and after a lost context.
    return _backend ? _backend->screen.ReadPixels() : Picture();
}

// The new context has no objects yet, so deleting the old names in it does no harm beyond an error flag.
void FrameRenderer::OnContextLost() {
    _backend.reset();
    // Takes that flag away, so that a later check does not find it.
    glGetError();
}

}  // namespace engine
