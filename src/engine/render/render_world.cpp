/*
 * Keeps the list of painters and hands it out in painting order, leaving out those whose owner is
 * gone.
 */
#include "engine/render/render_world.h"

#include <algorithm>

#include "engine/render/batcher.h"

namespace engine {

// Entries of destroyed owners are swept out too. AddPainter calls this first, so adding a painter
// twice moves it to the end.
void RenderWorld::RemovePainter(const Painter* painter) {
    std::erase_if(_painters, [painter](const PainterEntry& entry) { return !entry.owner || entry.painter == painter; });
}

std::vector<Painter*> RenderWorld::Painters() const {
    std::vector<Painter*> painters;
    for (const PainterEntry& entry : _painters) {
        if (entry.owner) painters.push_back(entry.painter);
    }
    // Stable, so painters of equal order stay in the order they were added.
    std::ranges::stable_sort(painters, {}, &Painter::PaintOrder);
    return painters;
}

}  // namespace engine
