#include "_view.glsl"

in vec3 vShade;
in vec3 vSun;
out vec4 oColor;

#if SHADOWS
uniform highp sampler2DShadow uShadowMap;
in vec3 vShadow;

float Tap(float u, float v) {
    return texture(uShadowMap, vec3(u, v, vShadow.z));
}
#endif

float Sunlit() {
#if SHADOWS == 2
    // A tent over four texels by four. Each tap blends two by two, and is placed to give them their share.
    vec2 texel = vShadow.xy / uShadowTexel.x + 0.5;
    vec2 inside = fract(texel);
    vec2 corner = texel - inside - 0.5;
    vec2 lowWeight = 3.0 - 2.0 * inside, highWeight = 1.0 + 2.0 * inside;
    vec2 low = (corner + (2.0 - inside) / lowWeight - 1.0) * uShadowTexel.x;
    vec2 high = (corner + inside / highWeight + 1.0) * uShadowTexel.x;
    return (lowWeight.y * (lowWeight.x * Tap(low.x, low.y) + highWeight.x * Tap(high.x, low.y)) +
            highWeight.y * (lowWeight.x * Tap(low.x, high.y) + highWeight.x * Tap(high.x, high.y))) / 16.0;
#elif SHADOWS == 1
    return Tap(vShadow.x, vShadow.y);
#else
    return 1.0;
#endif
}

#ifdef PATTERN
uniform vec2 _PatternSize;
uniform vec4 _PatternColor;
in vec3 vPattern;

vec3 Pattern() {
    // The edges stay a few pixels soft at any distance, so that they never flicker.
    float sharpness = max(160.0 * max(_PatternSize.x, _PatternSize.y) * gl_FragCoord.w, 1.0);
    vec2 wave = clamp((abs(fract(vPattern.xy) - 0.5) * 4.0 - 1.0) * sharpness, -1.0, 1.0);
    return mix(vec3(1.0), _PatternColor.rgb, (wave.x * wave.y + 1.0) * vPattern.z);
}
#endif

void main() {
    vec3 color = vShade + vSun * Sunlit();
#ifdef PATTERN
    color *= Pattern();
#endif
    oColor = vec4(color, 1.0);
}
