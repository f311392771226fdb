// Light that is added to what lies behind, and pulses.
#include "_unlit.glsl"

uniform float _Speed;

void main() {
    float pulse = 0.8 + 0.2 * sin(6.2831853 * _Speed * uEye.w);
    oColor = vec4(BaseColor().rgb * pulse, 0.0);
}
