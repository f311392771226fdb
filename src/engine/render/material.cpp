/*
 * Holds a shader's values and textures by name and sums them up in a fingerprint. Getters fall
 * back from the material to the shader, while setters go through EntryNamed and reset the cached
 * fingerprint. Reading from content replaces the shader first, since the values are then checked
 * against its defaults.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/render/fingerprint.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The entries stay sorted, so that the order in which they were set does not show in the fingerprint.
template <class Entry>
Entry& EntryNamed(std::vector<Entry>& entries, std::string_view name) {
    // With _Color and _Gloss present, _Cutoff goes in between them. The reference returned holds
    // only until the next insertion.
    const auto place = std::ranges::lower_bound(entries, name, {}, &Entry::name);
    return place != entries.end() && place->name == name ? *place : *entries.insert(place, {std::string(name)});
}

template <class T>
std::shared_ptr<T> RequireAsset(const Value& reference, const std::string& address, std::string_view kind) {
    // A text is loaded from the address; anything else has to be an asset of the right type, as
    // the cast gives null for others.
    auto asset = reference.IsText() ? LoadBuiltIn<T>(address) : std::dynamic_pointer_cast<T>(reference.AsAsset());
    if (!asset) reference.Fail("there is no such " + std::string(kind));
    return asset;
}

}  // namespace

int Material::RenderQueue() const {
    // A negative queue means it is not set, so the shader's counts, and without a shader the
    // opaque one.
    return _queue >= 0 ? _queue : (_shader ? _shader->queue : OPAQUE_QUEUE);
}

void Material::SetRenderQueue(int queue) {
    _queue = queue;
    _fingerprint = 0;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Vec4 Material::GetVector(std::string_view name) const {
    const auto found = std::ranges::find(_values, name, &ShaderValue::name);
    if (found != _values.end()) return found->value;
    const Vec4* fallback = _shader ? _shader->DefaultOf(name) : nullptr;
    return fallback ? *fallback : Vec4();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto found = std::ranges::find(_textures, name, &NamedTexture::name);
    return found == _textures.end() ? nullptr : found->texture;
}

void Material::SetColor(std::string_view name, const Color& color) {
    SetVector(name, {color.r, color.g, color.b, color.a});
}

void Material::SetVector(std::string_view name, const Vec4& value) {
    EntryNamed(_values, name).value = value;
    _fingerprint = 0;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    EntryNamed(_textures, name).texture = std::move(texture);
    // Setting null removes the entry, so the fingerprint is the same as if the texture had never
    // been set.
    std::erase_if(_textures, [](const NamedTexture& entry) { return !entry.texture; });
    _fingerprint = 0;
}

uint64_t Material::Fingerprint() const {
    if (_fingerprint != 0) return _fingerprint;
    Fingerprinter print;
    // The shader and textures count by address: two textures with equal pixels still give
    // different fingerprints.
    print.Add(_shader.get());
    // The queue that applies goes in, so setting the shader's own queue explicitly changes
    // nothing.
    print.Add(RenderQueue());
    for (const auto& [name, value] : _values) {
        print.AddAll(name);
        print.Add(value);
    }
    for (const auto& [name, texture] : _textures) {
        print.AddAll(name);
        print.Add(texture.get());
    }
    return _fingerprint = print.Result();
}

void Material::Describe(Fields& fields) {
    DescribeShader(fields);
    fields("queue", _queue);
    DescribeValues(fields, _values);
    DescribeTextures(fields);
    if (!fields.IsReading()) return;

    // EntryNamed searches by halves and would miss or duplicate names in an unsorted list.
    std::ranges::sort(_values, {}, &ShaderValue::name);
    for (const ShaderValue& entry : _values) {
        fields.Require(_shader->DefaultOf(entry.name), "the shader has no value '" + entry.name + "'");
    }
    // Reading writes the shader, queue and values without the setters, so the cache is reset here.
    _fingerprint = 0;
}

// Content names the shader, and a bundle links to it.
void Material::DescribeShader(Fields& fields) {
    Value shader = _shader ? Value(std::shared_ptr<Asset>(_shader)) : Value();
    fields("shader", shader);
    if (!fields.IsReading()) return;
    fields.Require(!shader.IsNull(), "a material needs a shader");
    _shader = RequireAsset<Shader>(shader, shader.IsText() ? Shader::AddressOf(shader.AsText()) : "", "shader");
}

void Material::DescribeTextures(Fields& fields) {
    Value map;
    for (const auto& [name, texture] : _textures) map.Set(name, Value(std::shared_ptr<Asset>(texture)));
    fields("textures", map);
    if (!fields.IsReading()) return;
    for (const auto& [name, texture] : map.AsMap()) {
        // SetTexture keeps the list sorted, whatever the order of the map.
        SetTexture(name, RequireAsset<Texture>(texture, texture.IsText() ? texture.AsText() : "", "texture"));
    }
}

}  // namespace engine
