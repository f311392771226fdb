uniform sampler2D _MainTex;

in vec2 vUv;
in vec3 vLight;
out vec4 oColor;

void main() {
    oColor = vec4(texture(_MainTex, vUv).rgb * vLight, 1.0);
}
