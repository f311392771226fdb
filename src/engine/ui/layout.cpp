/*
 * Sizes and places rectangles by rules that wait in one shared queue. Invalidating a node queues
 * its enabled rules, and they run in the layout and commit phases, or at once through
 * ApplyPending. A group has its Arrange override lay the children out as a block, then aligns that
 * block within its own rectangle and moves the children. PreferredSize uses the same Arrange,
 * which is how a fitter learns what size the group wants.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The rules that are due. One rule's result may call for another's, so they run in rounds until nothing changes.
class LayoutQueue : public Service {
public:
    void Add(LayoutRule& rule) {
        // The flag is true while the rule waits in the queue, so many changes in a tick cost one
        // run.
        if (!std::exchange(rule._isPending, true)) _pending.push_back(&rule);
    }

    void Apply() {
        // What is still pending after the last round stays queued for the next call.
        for (int round = 0; round < MAX_ROUNDS && !_pending.empty(); ++round) {
            // The list is emptied first, so rules that are added while these run go to the next
            // round.
            for (LayoutRule* rule : std::exchange(_pending, {})) {
                if (!rule) continue;
                // Cleared before Apply, or a request that the rule's own result makes for it would
                // be lost. A disabled rule just loses its turn, and OnEnable queues it again.
                rule->_isPending = false;
                if (rule->IsActiveAndEnabled()) rule->Apply();
            }
        }
    }

private:
    // Ends the tick's work on rules that keep undoing each other.
    static constexpr int MAX_ROUNDS = 16;

    // Once more at the very end, for the gaps that destroyed nodes have left.
    void Step(Phase phase) override {
        if (phase == Phase::Layout || phase == Phase::Commit) Apply();
    }

    std::vector<Handle<LayoutRule>> _pending;
};

Vec2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // The enum goes row by row from the top left. Right is 5, so it gives (5 % 3, 2 - 5 / 3) / 2 =
    // (1, 0.5).
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

void DescribeAlignment(Fields& fields, Alignment& alignment) {
    fields.Choice("align", alignment,
                  {"topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight"});
}

void LayoutRule::Invalidate(const Node& node) {
    for (const auto& component : node.Components()) {
        auto* rule = component->IsActiveAndEnabled() ? dynamic_cast<LayoutRule*>(component.get()) : nullptr;
        if (rule) Use<LayoutQueue>().Add(*rule);
    }
}

void LayoutRule::ApplyPending() {
    Use<LayoutQueue>().Apply();
}

void LayoutRule::OnEnable() {
    // Queues all enabled rules of the node, since a fitter depends on the group beside it.
    Invalidate(GetNode());
}

Vec2 LayoutGroup::PreferredSize() const {
    return Arrange(Children(), GetNode().GetOrAdd<RectTransform>().Size() - PaddingSize()).size + PaddingSize();
}

void LayoutGroup::Describe(Fields& fields) {
    fields("spacing", _spacing);
    fields("padding", _padding);
    DescribeAlignment(fields, _alignment);
}

LayoutGroup::Arrangement LayoutGroup::ArrangeInLine(const std::vector<RectTransform*>& children, int axis) const {
    const int across = 1 - axis;
    // Places count downwards here, so the vertical fraction is turned over: the top is 1 from
    // below but 0 from above.
    const Vec2 alignment(AlignmentPoint(_alignment).x, 1 - AlignmentPoint(_alignment).y);
    Arrangement line;
    // The widest extent across has to be known before any child can be aligned to it.
    for (const RectTransform* child : children) line.size[across] = std::max(line.size[across], child->Size()[across]);
    for (const RectTransform* child : children) {
        const Vec2 size = child->Size();
        Vec2 corner;
        // Spacing goes only between children: lengths 30 and 50 with spacing 10 start at 0 and 40
        // and make a line of 90.
        corner[axis] = line.places.empty() ? 0 : line.size[axis] + _spacing[axis];
        corner[across] = (line.size[across] - size[across]) * alignment[across];
        line.places.push_back({corner.x, corner.y, size.x, size.y});
        line.size[axis] = corner[axis] + size[axis];
    }
    return line;
}

void LayoutGroup::Apply() {
    const Rect rect = GetNode().GetOrAdd<RectTransform>().LocalRect();
    const Vec2 room = rect.Size() - PaddingSize();
    const std::vector<RectTransform*> children = Children();
    const Arrangement block = Arrange(children, room);
    // The first two parts of the padding are left and bottom. If the block is larger than the
    // room, the difference is negative and the block sticks out: on both sides when centred, at
    // the far side when aligned to an edge.
    const Vec2 bottomLeft = rect.Min() + Vec2(_padding) + (room - block.size) * AlignmentPoint(_alignment);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 place = block.places[i].Center();
        const Vec2 center = bottomLeft + Vec2(place.x, block.size.y - place.y);
        Node& child = children[i]->GetNode();
        // A child's origin need not be its middle, so the offset between them is taken off. Its
        // depth is kept.
        child.SetLocalPosition(Vec3(center - children[i]->LocalRect().Center(), child.LocalPosition().z));
    }
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    for (const Node* child : GetNode().Children()) {
        auto* rect = child->Get<RectTransform>();
        if (rect && child->IsActiveSelf() && !child->Get<IgnoreLayout>()) children.push_back(rect);
    }
    return children;
}

Vec2 LayoutGroup::PaddingSize() const {
    return {_padding.x + _padding.z, _padding.y + _padding.w};
}

LayoutGroup::Arrangement RowLayout::Arrange(const std::vector<RectTransform*>& children, const Vec2&) const {
    return ArrangeInLine(children, 0);
}

LayoutGroup::Arrangement ColumnLayout::Arrange(const std::vector<RectTransform*>& children, const Vec2&) const {
    return ArrangeInLine(children, 1);
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cell", _cellSize);
    fields("columns", _columns);
    fields.Require(_cellSize.x > 0 && _cellSize.y > 0 && _columns >= 0, "a grid needs cells with a size");
}

LayoutGroup::Arrangement GridLayout::Arrange(const std::vector<RectTransform*>& children, const Vec2& room) const {
    constexpr float ROUNDING_SLACK = 0.01f;
    const Vec2 step = _cellSize + _spacing;
    // Cells in a row have one gap fewer than their number, so one more spacing makes whole steps:
    // room 320, cells of 100 and spacing 10 give 330 / 110 = 3. The slack saves a column that fits
    // exactly from rounding, and a room that is too narrow still gets one.
    const int columns = _columns ? _columns : std::max(1, FloorToInt((room.x + _spacing.x + ROUNDING_SLACK) / step.x));
    Arrangement grid;
    for (int i = 0; i < std::ssize(children); ++i) {
        const Vec2 corner = step * Vec2(i % columns, i / columns);
        grid.places.push_back({corner.x, corner.y, _cellSize.x, _cellSize.y});
        // The last row may be short, so the size is the furthest extent so far and not the last
        // corner.
        grid.size = glm::max(grid.size, corner + _cellSize);
    }
    return grid;
}

void SizeFitter::Describe(Fields& fields) {
    fields("width", _fitsWidth);
    fields("height", _fitsHeight);
    fields("min", _minSize);
    fields("max", _maxSize);
}

// The width comes first, since the height of a text or a grid depends on it.
void SizeFitter::Apply() {
    RectTransform& rect = GetNode().GetOrAdd<RectTransform>();
    const auto* group = GetNode().Get<LayoutGroup>();
    const auto* graphic = GetNode().Get<Graphic>();
    for (int axis = 0; axis < 2 && (group || graphic); ++axis) {
        if (!(axis == 0 ? _fitsWidth : _fitsHeight)) continue;
        // Asked anew for each axis, so the height is measured with the width that was just set.
        const Vec2 preferred = group ? group->PreferredSize() : graphic->PreferredSize();
        Vec2 size = rect.Size();
        // A maximum of 0 becomes infinity, while the minimum still holds.
        size[axis] = Clamp(preferred[axis], _minSize[axis], _maxSize[axis] > 0 ? _maxSize[axis] : INFINITY);
        rect.SetSize(size);
    }
}

}  // namespace engine
