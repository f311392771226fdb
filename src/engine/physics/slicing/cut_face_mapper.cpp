/*
 * Turns a place on a cut face into a texture coordinate, either by nesting two rectangles or by
 * repeating over world distance, and hands a mapper's settings to another node by writing its
 * described fields and reading them back.
 */
#include "engine/physics/slicing/cut_face_mapper.h"

#include "engine/assets/fields.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

void DescribeRect(Fields& fields, std::string_view name, Rect& rect) {
    Vec4 numbers(rect.Min(), rect.Size());
    fields(name, numbers);
    rect = {numbers.x, numbers.y, numbers.z, numbers.w};
}

}  // namespace

Vec2 CutFaceMapper::TextureCoordinate(const Vec2& onFace, const Vec2&) const {
    // With `_inside` {0.5, 0, 0.5, 0.5} and `_target` {0, 0.5, 0.5, 0.5}, the corner (1, 1)
    // becomes (1, 0.5) and then (0.5, 0.75).
    return _target.Min() + _target.Size() * (_inside.Min() + _inside.Size() * onFace);
}

void CutFaceMapper::CopyTo(Node& node) {
    Fields::Read(node.Add<CutFaceMapper>(), Fields::Write(*this));
}

void CutFaceMapper::Describe(Fields& fields) {
    DescribeRect(fields, "inside", _inside);
    DescribeRect(fields, "target", _target);
    Value color = _color ? Value(*_color) : Value();
    fields("color", color);
    if (!color.IsNull()) _color = color.AsColor();
}

Vec2 WorldCutFaceMapper::TextureCoordinate(const Vec2&, const Vec2& inWorld) const {
    return inWorld / _repeatLength;
}

// Overridden because the base would add a plain CutFaceMapper and lose the repeat length.
void WorldCutFaceMapper::CopyTo(Node& node) {
    Fields::Read(node.Add<WorldCutFaceMapper>(), Fields::Write(*this));
}

void WorldCutFaceMapper::Describe(Fields& fields) {
    CutFaceMapper::Describe(fields);
    fields("repeatLength", _repeatLength);
    fields.Require(_repeatLength > 0, "repeatLength must be above 0");
}

}  // namespace engine
