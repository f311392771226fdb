#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/gl_object.h"
#include "engine/render/light.h"

namespace engine {

class Shader;

// A shader, compiled for one kind of shadow. One that does not compile logs why and is not usable.
class Program {
public:
    static constexpr int VIEW_BINDING = 0;
    // A material's textures take the units after this one.
    static constexpr int SHADOW_UNIT = 0;

    // A uniform that a material sets: one whose name starts with "_".
    struct Property {
        std::string name;
        int location = 0;
        // From 1 to 4, or 0 for a texture.
        int size = 0;
        int textureUnit = 0;
    };

    // With `byCorners`, PALETTE is 1 (see Shader::palette).
    Program(const Shader& shader, LightShadows shadows, bool byCorners = false);

    bool IsUsable() const { return _isUsable; }
    uint32_t Name() const { return _program; }
    const std::vector<Property>& Properties() const { return _properties; }

private:
    void FindUniforms();

    GlObject _program{GlObject::Kind::Program};
    bool _isUsable = false;
    std::vector<Property> _properties;
};

}  // namespace engine
