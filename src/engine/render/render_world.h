#pragma once

#include <vector>

#include "engine/scene/engine.h"

namespace engine {

class Atmosphere;
class Camera;
class Light;
class Painter;
class Renderer;

// Everything that takes part in the picture right now, each in the order it was enabled. Components enter and leave
// by themselves.
class RenderWorld : public Service {
public:
    // `painter` is an Object and a Painter. It paints until it is removed or destroyed.
    template <class T>
    void AddPainter(T* painter) {
        RemovePainter(painter);
        _painters.push_back({Handle<Object>(painter), painter});
    }
    void RemovePainter(const Painter* painter);
    // In the order they paint.
    std::vector<Painter*> Painters() const;

    std::vector<Handle<Camera>> cameras;
    std::vector<Handle<Light>> lights;
    std::vector<Handle<Atmosphere>> atmospheres;
    std::vector<Handle<Renderer>> renderers;

private:
    struct PainterEntry {
        Handle<Object> owner;
        Painter* painter;
    };

    std::vector<PainterEntry> _painters;
};

}  // namespace engine
