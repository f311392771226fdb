// A veil with a round hole of radius _Silder at _Center, in canvas units.
#include "_unlit.glsl"

uniform vec2 _Center;
uniform float _Silder;

const float SOFT_EDGE = 8.0;

void main() {
    oColor = BaseColor() * smoothstep(_Silder - SOFT_EDGE, _Silder, distance(vLocal, _Center));
}
