/*
 * Reads and writes shader assets and looks up built-in ones by name. DescribeValues passes named
 * values through a map in both directions, and ReadVector brings the spellings it accepts to one
 * Vec4.
 */
#include "engine/render/shader.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"

namespace engine {
namespace {

bool SpellsColor(const Value& value) {
    return value.IsText() && value.AsText().starts_with('#');
}

// A text starting with # is a colour, alone or as the first item of a list. Two numbers are filled
// up with 0, 0, but three with a 1, so that a colour given as three numbers is opaque.
Vec4 ReadVector(const Value& value) {
    if (SpellsColor(value) || (value.IsList() && !value.AsList().empty() && SpellsColor(value.AsList().front()))) {
        const Color color = value.AsColor();
        return {color.r, color.g, color.b, color.a};
    }
    if (!value.IsList()) return value.AsVec4();
    if (value.AsList().size() == 2) return Vec4(value.AsVec2(), 0, 0);
    return value.AsList().size() == 3 ? Vec4(value.AsVec3(), 1) : value.AsVec4();
}

}  // namespace

void DescribeValues(Fields& fields, std::vector<ShaderValue>& values) {
    Value map;
    for (const ShaderValue& entry : values) map.Set(entry.name, entry.value);
    fields("values", map);
    // When writing, the map was only a copy to hand over, and `values` stays as it is.
    if (!fields.IsReading()) return;
    values.clear();
    for (const auto& [name, value] : map.AsMap()) values.push_back({name, ReadVector(value)});
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return LoadBuiltIn<Shader>(AddressOf(name));
}

std::string Shader::AddressOf(std::string_view name) {
    return "shaders/" + std::string(name);
}

const Vec4* Shader::DefaultOf(std::string_view name) const {
    const auto found = std::ranges::find(defaults, name, &ShaderValue::name);
    return found == defaults.end() ? nullptr : &found->value;
}

void Shader::Describe(Fields& fields) {
    fields("vertex", vertexSource);
    fields("fragment", fragmentSource);
    DescribeValues(fields, defaults);
    fields("transparent", transparent);
    // This comes before the queue is read, so that a transparent shader starts from the
    // transparent queue and a queue given in the data still wins.
    if (fields.IsReading() && transparent) queue = TRANSPARENT_QUEUE;
    fields("queue", queue);
    fields("twoSided", twoSided);
    fields("ignoresDepth", ignoresDepth);
    fields("castsShadows", castsShadows);
    fields("receivesShadows", receivesShadows);
    fields("palette", palette);
}

}  // namespace engine
