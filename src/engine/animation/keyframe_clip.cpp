/*
 * Reads, writes and plays curves that change the properties of nodes. KeyframeTrack::Describe
 * turns each property's key list into a curve, whose values are held in a Vec4 whatever their
 * kind. Show evaluates the curves at a time, and Apply passes each value to the node or its
 * component. NoteRest must come before Show for offsets to count from the node's own place.
 */
#include "engine/animation/keyframe_clip.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

using Property = KeyframeCurve::Property;

// In the order of the enumeration.
constexpr std::string_view PROPERTY_NAMES[] = {"active", "position", "offset", "rotation",
                                               "scale",  "color",    "alpha",  "fill"};

// Asked when a track is read and again before a value is applied, as a component may have gone in
// between.
bool CanHave(const Node& node, Property property) {
    switch (property) {
        case Property::Color:
            return node.Get<Graphic>();
        case Property::Alpha:
            return node.Get<CanvasGroup>() || node.Get<Graphic>();
        case Property::Fill:
            return node.Get<Image>();
        default:
            return true;
    }
}

// Besides three numbers, content may give x and y alone, or one number: a scale along every axis, or a turn about z.
Vec3 ReadVector(const Value& value, Property property) {
    const bool isScale = property == Property::Scale;
    // [2, 3] becomes (2, 3, 1) as a scale, which leaves depth alone, and (2, 3, 0) otherwise.
    if (value.IsList() && value.AsList().size() == 2) return Vec3(value.AsVec2(), isScale ? 1 : 0);
    if (!value.IsList() && property == Property::Rotation) return Vec3(0, 0, value.AsFloat());
    return value.AsVec3();
}

Vec4 ReadValue(const Value& value, Property property) {
    if (property == Property::Active) return Vec4(value.AsBool() ? 1 : 0);
    if (property == Property::Alpha || property == Property::Fill) return Vec4(value.AsFloat());
    if (property != Property::Color) return Vec4(ReadVector(value, property), 0);
    const Color color = value.AsColor();
    return {color.r, color.g, color.b, color.a};
}

// Must mirror ReadValue: a flag or a single number is in x, a vector in x, y and z.
Value WriteValue(const Vec4& value, Property property) {
    if (property == Property::Active) return value.x != 0;
    if (property == Property::Alpha || property == Property::Fill) return value.x;
    return property == Property::Color ? Value(value) : Value(Vec3(value));
}

KeyframeCurve ReadCurve(const Value& keys, Property property, Ease usualEase) {
    KeyframeCurve curve{property};
    for (const Value& key : keys.AsList()) {
        const Value::List& parts = key.AsList();
        if (parts.size() != 2 && parts.size() != 3) key.Fail("a key is [time, value] or [time, value, ease]");
        const float time = parts[0].AsFloat();
        // Equal times are allowed and make a jump; a time before 0 is refused. KeyframeCurve::At
        // relies on this order for its search.
        if (time < (curve.keys.empty() ? 0 : curve.keys.back().time)) key.Fail("the keys are not in order of time");
        const Ease ease = parts.size() == 3 ? ReadEase(parts[2]) : usualEase;
        // A flag has no values in between, so Active takes Step whatever ease is given.
        curve.keys.push_back({time, ReadValue(parts[1], property), property == Property::Active ? Ease::Step : ease});
    }
    // At and Length read a key without checking that there is one.
    if (curve.keys.empty()) keys.Fail("there are no keys");
    return curve;
}

Value WriteCurve(const KeyframeCurve& curve) {
    Value keys;
    for (const KeyframeCurve::Key& key : curve.keys) {
        keys.EditList().push_back(Value::List{key.time, WriteValue(key.value, curve.property), NameOf(key.ease)});
    }
    return keys;
}

// Must use the same kind of position as Place, or a noted rest and an offset would not add up.
Vec3 PlaceOf(const Node& node) {
    const auto* rect = node.Get<RectTransform>();
    return rect ? Vec3(rect->AnchoredPosition(), 0) : node.LocalPosition();
}

void Place(Node& node, const Vec3& position) {
    if (auto* rect = node.Get<RectTransform>()) return rect->SetAnchoredPosition(Vec2(position));
    node.SetLocalPosition(position);
}

}  // namespace

Vec4 KeyframeCurve::At(float time) const {
    // Finds the first key later than the time. With keys at 0, 1, 1 and 2, time 1 finds the one at
    // 2, so the second key at 1 takes effect.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // Between keys at 1 and 3, time 2.5 is 0.75 of the way before easing. The next key is strictly
    // later than the last, so the span is never 0.
    return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

void KeyframeTrack::NoteRest() {
    if (_node) _rest = PlaceOf(*_node);
}

void KeyframeTrack::Show(float time) const {
    if (!_node) return;
    for (const KeyframeCurve& curve : _curves) Apply(*_node, curve.property, curve.At(time));
}

float KeyframeTrack::Length() const {
    float length = 0;
    for (const KeyframeCurve& curve : _curves) length = std::max(length, curve.keys.back().time);
    return length;
}

void KeyframeTrack::Apply(Node& node, Property property, const Vec4& value) const {
    if (!CanHave(node, property)) return;
    switch (property) {
        case Property::Active:
            return node.SetActive(value.x != 0);
        case Property::Position:
            return Place(node, Vec3(value));
        case Property::Offset:
            return Place(node, _rest + Vec3(value));
        case Property::Rotation:
            return node.SetLocalEulerAngles(Vec3(value));
        case Property::Scale:
            return node.SetLocalScale(Vec3(value));
        case Property::Color:
            return node.Get<Graphic>()->SetColor({value.x, value.y, value.z, value.w});
        case Property::Fill:
            return node.Get<Image>()->SetFillAmount(value.x);
        case Property::Alpha:
            // When a node has both components, the group takes the alpha.
            if (auto* group = node.Get<CanvasGroup>()) return group->SetAlpha(value.x);
            return node.Get<Graphic>()->SetAlpha(Clamp01(value.x));
    }
}

void KeyframeTrack::Describe(Fields& fields) {
    fields("path", _node);
    if (!fields.IsReading()) {
        for (const KeyframeCurve& curve : _curves) {
            Value keys = WriteCurve(curve);
            fields(PROPERTY_NAMES[static_cast<size_t>(curve.property)], keys);
        }
        return;
    }
    Value easeName;
    fields("ease", easeName);
    const Ease usualEase = easeName.IsNull() ? Ease::Linear : ReadEase(easeName);
    // Curves are added in the order of the enumeration and Show applies them in it: with both
    // position and offset, the offset is written last and holds.
    for (size_t i = 0; i < std::size(PROPERTY_NAMES); ++i) {
        Value keys;
        fields(PROPERTY_NAMES[i], keys);
        if (keys.IsNull()) continue;
        const auto property = static_cast<Property>(i);
        // Comes before CanHave, which needs a node. A track without keys may lack one.
        fields.Require(_node, "a track needs a path; \"\" is the player's own node");
        if (!CanHave(*_node, property)) keys.Fail("the node has no component with this property");
        _curves.push_back(ReadCurve(keys, property, usualEase));
    }
}

void KeyframeClip::Describe(Fields& fields) {
    fields("name", name);
    fields("tracks", tracks);
    // Done before the length field is read, so that a given length replaces it. Tracks ending at
    // 0.5 and 1.2 give 1.2.
    if (fields.IsReading()) {
        for (const KeyframeTrack& track : tracks) length = std::max(length, track.Length());
    }
    fields("length", length);
    fields("loop", loop);
    fields.Require(!name.empty(), "a clip needs a name");
    // Zero suits a clip that just sets a pose; a loop could not wrap at it.
    fields.Require(length > 0 || (length == 0 && !loop), "the clip needs a length");
}

}  // namespace engine
