/*
 * Opens a window with an OpenGL ES 3.0 context through SDL and converts between its coordinates
 * and those of the picture inside it. The constructor sets hints, starts SDL's video, then opens
 * the window and its context; Close undoes this in reverse. The window stays hidden until Show.
 * _shape is fixed when it opens, and Viewport fits that shape into whatever size the window has
 * later. ToViewport and FromViewport build on the same rectangle.
 */
#include "engine/host/window.h"

#include <GLES3/gl32.h>
#include <SDL.h>

#include <algorithm>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/base/log.h"
#include "engine/render/picture.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr Vec2 USUAL_SHAPE{9, 16};
constexpr float MIN_PORTRAIT_RATIO = 4.0f / 3;
// Leaves room for the title bar.
constexpr float HEIGHT_SHARE = 0.92f;
constexpr int MIN_SIDE = 160;

// The graphics driver and the desktop's libraries never free some of what they allocate as they are loaded.
#ifdef __SANITIZE_ADDRESS__
using IgnoreLeaks = __lsan::ScopedDisabler;

// What the driver's own globals point at would count as lost once it is unloaded.
void KeepLibrariesLoaded() {
    // RTLD_NOLOAD loads nothing new and only marks a library that is already there as never to be
    // unloaded. Returning 0 lets the iteration go on.
    const auto keep = [](dl_phdr_info* library, size_t, void*) {
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(keep, nullptr);
}
#else
// Without the address sanitizer both do nothing, so the callers need no conditions of their own.
struct IgnoreLeaks {};
void KeepLibrariesLoaded() {}
#endif

// Adds SDL's last error, so call it right after the SDL call that failed, before another one
// replaces the text.
[[noreturn]] void FailToStart(std::string_view reason) {
    throw StartError(fmt::format("{} ({}).", reason, SDL_GetError()));
}

// SDL reads these attributes when it creates a window or a context, so they must be set before
// both.
void AskForFramebuffer() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The renderer has depth buffers of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Asks that a reset of the graphics hardware lose the context, which IsContextLost can then
    // detect.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_LOSE_CONTEXT);
}

void SetHints(bool offscreen) {
    // SDL would otherwise install its own handlers for interrupt and termination.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window forward also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The override priority wins over a driver named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
}

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool HasFallenBack() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for, by the hint or the environment, is no fallback. This lets
    // offscreen windows pass.
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

// All of a display that is a portrait itself; on any other, 9 by 16 and nearly as high as it.
Vec2 ShapeForDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) FailToStart("The display cannot be measured");
    const Vec2 room(usable.w, usable.h);
    if (room.y >= room.x * MIN_PORTRAIT_RATIO) return room;
    // Whole multiples of 9 by 16 keep the ratio exact. A room of 1920 by 1080 allows 1080 * 0.92 /
    // 16 = 62.1, so 62, which makes 558 by 992.
    return USUAL_SHAPE * std::max(std::floor(room.y * HEIGHT_SHARE / USUAL_SHAPE.y), 1.0f);
}

}  // namespace

Window::Window(const WindowSettings& settings) {
    [[maybe_unused]] const IgnoreLeaks ignoreLeaks{};
    SetHints(settings.offscreen);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToStart("There is no display to open a window on");
    try {
        Open(settings);
    } catch (...) {
        // The destructor does not run when a constructor throws, so what has been made so far is
        // released here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const WindowSettings& settings) {
    // Only after video has started is the driver known. SDL reports no error in this case, so the
    // message carries none.
    if (HasFallenBack()) throw StartError("There is no display to open a window on.");
    _shape = settings.width > 0 ? Vec2(settings.width, settings.height) : ShapeForDisplay();
    AskForFramebuffer();
    // This size is in window units; on a dense display the drawable area can have more pixels.
    _window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(_shape.x), RoundToInt(_shape.y),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) FailToStart("A window with OpenGL ES 3.0 could not be opened");
    // An offscreen window may be smaller than this, for small pictures.
    if (!settings.offscreen) SDL_SetWindowMinimumSize(_window, MIN_SIDE, MIN_SIDE);
    CreateContext();
}

void Window::CreateContext() {
    [[maybe_unused]] const IgnoreLeaks ignoreLeaks{};
    _context = SDL_GL_CreateContext(_window);
    if (!_context) FailToStart("The graphics driver does not offer OpenGL ES 3.0");
    // The interval belongs to the current context, so each new one needs it again.
    SDL_GL_SetSwapInterval(1);
}

bool Window::IsContextLost() const {
    // glGetError clears the error that it returns, so act on the first true answer.
    return glGetError() == GL_CONTEXT_LOST;
}

void Window::RecreateContext() {
    SDL_GL_DeleteContext(_context);
    // If this throws, _context is null, and Close does not delete the old one again.
    CreateContext();
}

void Window::Close() {
    [[maybe_unused]] const IgnoreLeaks ignoreLeaks{};
    // Must come before the teardown, which can unload the driver.
    KeepLibrariesLoaded();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    // Balances the one successful start in the constructor; when that start fails, Close is not
    // called.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(Picture icon) {
    // SDL wants the top row first. The icon was passed by value, so the caller's picture is not
    // turned over.
    icon.FlipRows();
    // The surface borrows the icon's pixels, which must stay in place until it is freed. The
    // format needs four bytes per pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * icon.BytesPerPixel(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::Show(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
    SDL_ShowWindow(_window);
}

bool Window::IsOutOfSight() const {
    // A window that is merely covered by another still counts as in sight.
    return SDL_GetWindowFlags(_window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    // At least 1 each way, so that the divisions by a size elsewhere never meet a zero.
    return Vec2(std::max(width, 1), std::max(height, 1));
}

// A window 540 units wide with 1080 pixels across gives 2.
float Window::PixelsPerUnit() const {
    int width = 0;
    SDL_GetWindowSize(_window, &width, nullptr);
    return PixelSize().x / static_cast<float>(std::max(width, 1));
}

Rect Window::Viewport() const {
    const Vec2 pixels = PixelSize();
    // The smaller scale makes the whole shape fit. A shape of 900 by 1600 in 2000 by 800 pixels is
    // scaled by 0.5 to 450 by 800, with its corner at (775, 0) and bars at both sides.
    const Vec2 size = glm::max(glm::round(_shape * std::min(pixels.x / _shape.x, pixels.y / _shape.y)), Vec2(1));
    const Vec2 corner = glm::floor((pixels - size) / 2.0f);
    return {corner.x, corner.y, size.x, size.y};
}

// Takes window units with y down and gives fractions with y up. In that example, at one pixel per
// unit, (1000, 200) becomes (0.5, 0.75). Points on the bars fall outside 0 to 1.
Vec2 Window::ToViewport(const Vec2& point) const {
    const Vec2 pixel = point * PixelsPerUnit();
    const Rect viewport = Viewport();
    return (Vec2(pixel.x, PixelSize().y - pixel.y) - viewport.Min()) / viewport.Size();
}

// The inverse of ToViewport; the two must change together.
Vec2 Window::FromViewport(const Vec2& fractions) const {
    const Rect viewport = Viewport();
    const Vec2 pixel = viewport.Min() + fractions * viewport.Size();
    return Vec2(pixel.x, PixelSize().y - pixel.y) / PixelsPerUnit();
}

void Window::Present() {
    // With the swap interval of 1 this can wait for the display's next refresh.
    SDL_GL_SwapWindow(_window);
}

}  // namespace engine
