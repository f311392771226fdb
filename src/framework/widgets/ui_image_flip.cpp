/*
 * Mirrors a simple image by swapping the positions of its four corner vertices while their other
 * data stays in place, so the picture turns over inside an unchanged rectangle.
 */
#include "framework/widgets/ui_image_flip.h"

#include "engine/assets/fields.h"
#include "engine/ui/graphics/image.h"

namespace framework {

using namespace engine;

namespace {

// Indexes into the mesh's vertices, so the order must match the one in which a simple image emits
// its corners.
enum Corner { BOTTOM_LEFT, TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, CORNER_COUNT };

}  // namespace

void UIImageFlip::ModifyMesh(const Graphic& graphic, UiMesh& mesh) const {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    if (!image || image->GetMode() != Image::Mode::Simple || mesh.vertices.size() != CORNER_COUNT) return;
    const auto swap = [&mesh](Corner a, Corner b) { std::swap(mesh.vertices[a].position, mesh.vertices[b].position); };
    // Both passes this test and the next one, which together turn the picture by 180 degrees.
    if (_direction != MirrorDir::Vertical) {
        swap(BOTTOM_LEFT, BOTTOM_RIGHT);
        swap(TOP_LEFT, TOP_RIGHT);
    }
    if (_direction != MirrorDir::Horizontal) {
        swap(BOTTOM_LEFT, TOP_LEFT);
        swap(BOTTOM_RIGHT, TOP_RIGHT);
    }
}

void UIImageFlip::Describe(Fields& fields) {
    fields.Choice("direction", _direction, {"horizontal", "vertical", "both"});
}

}  // namespace framework
