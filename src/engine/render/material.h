#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader.h"

namespace engine {

class Texture;

inline constexpr std::string_view MAIN_TEXTURE = "_MainTex";

// A shader with values for its properties. Copy one with std::make_shared<Material>(other). Any name can be set,
// whether or not the shader reads it; a texture that is not set is white.
class Material : public Asset {
public:
    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {}

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    // The shader's, until it is set.
    int RenderQueue() const;
    void SetRenderQueue(int queue);

    // What is not set reads as the shader's default, or else as zero.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MAIN_TEXTURE); }

    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    void SetColor(std::string_view name, const Color& color);
    void SetVector(std::string_view name, const Vec4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MAIN_TEXTURE, std::move(texture)); }

    // The same for materials with equal contents, which can therefore be drawn together.
    uint64_t Fingerprint() const;

    // In content: {shader: name, queue: 3001, values: {_Color: $red, _Gloss: 0.5}, textures: {_MainTex: address}}.
    void Describe(Fields& fields) override;

private:
    struct NamedTexture {
        std::string name;
        std::shared_ptr<Texture> texture;
    };

    void DescribeShader(Fields& fields);
    void DescribeTextures(Fields& fields);

    std::shared_ptr<Shader> _shader;
    int _queue = -1;
    std::vector<ShaderValue> _values;
    std::vector<NamedTexture> _textures;
    // 0 when it must be worked out again.
    mutable uint64_t _fingerprint = 0;
};

}  // namespace engine
