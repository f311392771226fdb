#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

// Where something sits in a larger rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// As fractions of the rectangle, from its bottom left.
Vec2 AlignmentPoint(Alignment alignment);
void DescribeAlignment(Fields& fields, Alignment& alignment);

// Sets rectangles by a rule. It runs after the late updates of a tick in which something that it depends on changed.
class LayoutRule : public Component {
public:
    // Has the rules of that node run again.
    static void Invalidate(const Node& node);
    // Runs the rules that are due, for code that needs the result in this very call.
    static void ApplyPending();

protected:
    void OnEnable() override;
    virtual void Apply() = 0;

private:
    friend class LayoutQueue;

    bool _isPending = false;
};

// Places the active children of its node, each at the size it has.
class LayoutGroup : public LayoutRule {
public:
    // What the children and the padding take up.
    Vec2 PreferredSize() const;

    void Describe(Fields& fields) override;

protected:
    // Places count rightwards and downwards from the top left of the block that they form.
    struct Arrangement {
        std::vector<Rect> places;
        Vec2 size;
    };

    virtual Arrangement Arrange(const std::vector<RectTransform*>& children, const Vec2& room) const = 0;
    Arrangement ArrangeInLine(const std::vector<RectTransform*>& children, int axis) const;

    Vec2 _spacing;

private:
    void Apply() override;
    std::vector<RectTransform*> Children() const;
    Vec2 PaddingSize() const;

    // Left, bottom, right, top.
    Vec4 _padding;
    Alignment _alignment = Alignment::Center;
};

class RowLayout : public LayoutGroup {
private:
    Arrangement Arrange(const std::vector<RectTransform*>& children, const Vec2& room) const override;
};

class ColumnLayout : public LayoutGroup {
private:
    Arrangement Arrange(const std::vector<RectTransform*>& children, const Vec2& room) const override;
};

// Fills rows of equal cells from the top left. Each child sits in the middle of its cell.
class GridLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    Arrangement Arrange(const std::vector<RectTransform*>& children, const Vec2& room) const override;

    Vec2 _cellSize{100};
    // 0 is as many as fit.
    int _columns = 0;
};

// Gives its node the width or height that the node's layout group, or else its graphic, prefers.
class SizeFitter : public LayoutRule {
public:
    void Describe(Fields& fields) override;

private:
    void Apply() override;

    bool _fitsWidth = false;
    bool _fitsHeight = false;
    Vec2 _minSize;
    // 0 is no limit.
    Vec2 _maxSize;
};

// Makes the layout group of the parent leave this node alone.
class IgnoreLayout : public Component {};

}  // namespace engine
