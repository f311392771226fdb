#pragma once

#include <string>
#include <vector>

#include "engine/base/value.h"
#include "engine/tween/ease.h"

namespace engine {

class Fields;
class Node;

// How one property of a node changes over a clip.
struct KeyframeCurve {
    enum class Property { Active, Position, Offset, Rotation, Scale, Color, Alpha, Fill };

    struct Key {
        float time = 0;
        Vec4 value;
        // Of the way from the key before to this one.
        Ease ease = Ease::Linear;
    };

    Property property = Property::Position;
    // In order of time, and at least one.
    std::vector<Key> keys;

    // Before the first key and after the last, their values hold.
    Vec4 At(float time) const;
};

// What one clip does to one node.
class KeyframeTrack {
public:
    // Remembers the place that offsets count from.
    void NoteRest();
    void Show(float time) const;
    float Length() const;

    void Describe(Fields& fields);

private:
    void Apply(Node& node, KeyframeCurve::Property property, const Vec4& value) const;

    Handle<Node> _node;
    std::vector<KeyframeCurve> _curves;
    Vec3 _rest;
};

struct KeyframeClip {
    std::string name;
    // Up to the last key, unless content gives it.
    float length = 0;
    bool loop = false;
    std::vector<KeyframeTrack> tracks;

    void Describe(Fields& fields);
};

}  // namespace engine
