#include "_view.glsl"

uniform sampler2D _MainTex;

in vec2 vUv;
in vec4 vColor;
#ifdef LOCAL
in vec2 vLocal;
#endif
out vec4 oColor;

// Keeps a picture at half its size, as in the usual window, on its sharpest level.
const float MIPMAP_BIAS = -0.75;

vec4 BaseColor() {
    return texture(_MainTex, vUv, MIPMAP_BIAS) * vColor;
}
