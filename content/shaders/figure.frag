#if !PALETTE
uniform sampler2D _MainTex;

in vec2 vUv;
#endif
in vec3 vLight;
out vec4 oColor;

void main() {
#if PALETTE
    oColor = vec4(vLight, 1.0);
#else
    oColor = vec4(texture(_MainTex, vUv).rgb * vLight, 1.0);
#endif
}
