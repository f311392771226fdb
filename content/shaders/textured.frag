#include "_unlit.glsl"

void main() {
    oColor = BaseColor();
}
