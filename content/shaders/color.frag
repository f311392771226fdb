#include "_unlit.glsl"

void main() {
    oColor = vColor;
}
