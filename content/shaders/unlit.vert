// Everything that takes no light, in the world or on a canvas. TINT, if defined, names the material's colour.
#include "_vertex.glsl"

#ifdef TINT
uniform vec4 TINT;
#endif

out vec2 vUv;
out vec4 vColor;
#ifdef LOCAL
// In the painter's own units.
out vec2 vLocal;
#endif

void main() {
    vec3 position = WorldPosition();
    vUv = aUv;
#ifdef TINT
    vColor = Premultiplied(aColor * TINT);
#else
    vColor = Premultiplied(aColor);
#endif
#ifdef LOCAL
    vLocal = (position.xy - uLocalSpace.xy) / uLocalSpace.zw;
#endif
    gl_Position = uViewProjection * vec4(position, 1.0);
}
