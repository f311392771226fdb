// What the renderer tells every shader about the picture being drawn. It mirrors ViewUniforms.
layout(std140) uniform View {
    mat4 uViewProjection;
    // From the world to the shadow map's texture coordinates and depth.
    mat4 uShadowMatrix;
    // The camera's position, and in w the real time in seconds, which starts again every hour.
    vec4 uEye;
    vec4 uToSun;
    vec4 uSunColor;
    vec4 uAmbientAbove;
    vec4 uAmbientBelow;
    // One texel of the shadow map: x in texture coordinates, y in world units.
    vec4 uShadowTexel;
    // The origin and the unit of a painter's own space.
    vec4 uLocalSpace;
};

// Textures are premultiplied by their alpha, and so is what a fragment shader writes.
vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}
