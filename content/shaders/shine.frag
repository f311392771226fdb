// While _Toggle is on, slanting bands of light sweep across the picture.
#include "_unlit.glsl"

uniform float _Toggle;
uniform float _Speed;
uniform float _Spacing;

void main() {
    vec4 color = BaseColor();
    float phase = fract((vLocal.x - 0.6 * vLocal.y) / _Spacing - _Speed * uEye.w);
    float band = 1.0 - smoothstep(0.05, 0.14, abs(phase - 0.5));
    oColor = mix(color, vec4(color.a), _Toggle * (0.1 + 0.6 * band));
}
