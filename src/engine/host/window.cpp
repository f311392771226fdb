#include "engine/host/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr int MIN_WIDTH = 180;

[[noreturn]] void FailToStart(std::string_view reason) {
    throw StartError(fmt::format("{} ({}).", reason, SDL_GetError()));
}

void AskForFramebuffer() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

}  // namespace

Window::Window(const WindowSettings& settings) : _shape(settings.width, settings.height) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (settings.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToStart("There is no display to open a window on");
    try {
        Open(settings);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const WindowSettings& settings) {
    AskForFramebuffer();
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) FailToStart("A window with OpenGL ES 3.0 could not be opened");
    if (!settings.offscreen) SDL_SetWindowMinimumSize(_window, MIN_WIDTH, MIN_WIDTH * settings.height / settings.width);
    CreateContext();
}

void Window::CreateContext() {
    _context = SDL_GL_CreateContext(_window);
    if (!_context) FailToStart("The graphics driver does not offer OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(1);
}

void Window::RecreateContext() {
    SDL_GL_DeleteContext(_context);
    CreateContext();
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return Vec2(std::max(width, 1), std::max(height, 1));
}

float Window::PixelsPerUnit() const {
    int width = 0;
    SDL_GetWindowSize(_window, &width, nullptr);
    return PixelSize().x / static_cast<float>(std::max(width, 1));
}

Rect Window::Viewport() const {
    const Vec2 pixels = PixelSize();
    const Vec2 size = glm::max(glm::round(_shape * std::min(pixels.x / _shape.x, pixels.y / _shape.y)), Vec2(1));
    const Vec2 corner = glm::floor((pixels - size) / 2.0f);
    return {corner.x, corner.y, size.x, size.y};
}

Vec2 Window::ToViewport(const Vec2& point) const {
    const Vec2 pixel = point * PixelsPerUnit();
    const Rect viewport = Viewport();
    return (Vec2(pixel.x, PixelSize().y - pixel.y) - viewport.Min()) / viewport.Size();
}

Vec2 Window::FromViewport(const Vec2& fractions) const {
    const Rect viewport = Viewport();
    const Vec2 pixel = viewport.Min() + fractions * viewport.Size();
    return Vec2(pixel.x, PixelSize().y - pixel.y) / PixelsPerUnit();
}

Picture Window::TakePicture() const {
    const Rect viewport = Viewport();
    Picture picture{.width = RoundToInt(viewport.width), .height = RoundToInt(viewport.height)};
    // Every driver can read four channels, but not three.
    Bytes rgba(static_cast<size_t>(picture.width * picture.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(RoundToInt(viewport.x), RoundToInt(viewport.y), picture.width, picture.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba.data());
    picture.pixels.reserve(rgba.size());
    for (auto pixel = rgba.begin(); pixel != rgba.end(); pixel += 4) {
        picture.pixels.insert(picture.pixels.end(), pixel, pixel + 3);
    }
    return picture;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace engine
