// Turns a distance field into a shape whose edge is one pixel soft, at any size.
#include "_unlit.glsl"

flat in vec2 vEdge;

void main() {
    vec4 slopes = vec4(dFdx(vUv), dFdy(vUv));
    float pixelsInside = (texture(_MainTex, vUv).a - vEdge.x) * vEdge.y * inversesqrt(0.5 * dot(slopes, slopes));
    oColor = vColor * clamp(pixelsInside + 0.5, 0.0, 1.0);
}
