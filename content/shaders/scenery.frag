#include "_view.glsl"

in vec3 vShade;
in vec3 vSun;
out vec4 oColor;

#if SHADOWS
uniform highp sampler2DShadow uShadowMap;
in vec3 vShadow;

float Tap(float x, float y) {
    return texture(uShadowMap, vec3(vShadow.xy + vec2(x, y) * uShadowTexel.x, vShadow.z));
}
#endif

float Sunlit() {
#if SHADOWS == 2
    return 0.25 * (Tap(-0.9, -0.4) + Tap(0.4, -0.9) + Tap(0.9, 0.4) + Tap(-0.4, 0.9));
#elif SHADOWS == 1
    return Tap(0.0, 0.0);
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
