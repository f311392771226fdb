#include "_view.glsl"

uniform sampler2D _MainTex;

in vec2 vUv;
in vec4 vColor;
#ifdef LOCAL
in vec2 vLocal;
#endif
out vec4 oColor;

vec4 BaseColor() {
    return texture(_MainTex, vUv) * vColor;
}
