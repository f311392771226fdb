#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/maths.h"
#include "engine/render/gpu_link.h"

namespace engine {

// Things are drawn in the order of their queues. From TRANSPARENT_QUEUE on, equal ones go from far to near.
inline constexpr int OPAQUE_QUEUE = 2000;
inline constexpr int TRANSPARENT_QUEUE = 3000;

// A named number, vector or colour.
struct ShaderValue {
    std::string name;
    Vec4 value;
};

// The field "values": a map from names to numbers, colours, or lists of up to four numbers.
void DescribeValues(Fields& fields, std::vector<ShaderValue>& values);

// A program for the graphics card, with the state that it draws in. See docs/rendering.md.
class Shader : public Asset {
public:
    // Null when there is none of that name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static std::string AddressOf(std::string_view name);

    // Null when the shader has no such value.
    const Vec4* DefaultOf(std::string_view name) const;
    const GpuLink& Link() const { return _link; }
    void Describe(Fields& fields) override;

    std::string vertexSource;
    std::string fragmentSource;
    // What a material has until it is set.
    std::vector<ShaderValue> defaults;
    int queue = OPAQUE_QUEUE;
    // It blends with what lies behind, writes no depth and casts no shadow.
    bool transparent = false;
    bool twoSided = false;
    // Drawn over whatever is in front of it.
    bool ignoresDepth = false;
    bool castsShadows = true;
    // It is compiled once for each kind of shadow, with SHADOWS set to the number of that LightShadows.
    bool receivesShadows = false;
    // It is compiled again with PALETTE set to 1 for meshes whose faces each take their colour from one point of the
    // main texture, as from a palette, and then samples that texture at the corners alone.
    bool palette = false;

private:
    GpuLink _link;
};

}  // namespace engine
