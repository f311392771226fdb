// _Glow runs from covering what is behind, at 0, to only adding light to it, at 1.
#include "_unlit.glsl"

uniform float _Glow;

void main() {
    oColor = BaseColor();
    oColor.a *= 1.0 - _Glow;
}
