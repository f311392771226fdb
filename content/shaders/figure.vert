// Characters, blades and props. TINT names the material's colour.
#include "_vertex.glsl"
#include "_light.glsl"

uniform vec4 TINT;
uniform float _Diffuse_Light;
uniform float _Metallic;
uniform float _Gloss;

#if PALETTE
// Each face takes one point of it, so the corners tell what every pixel would.
uniform sampler2D _MainTex;
#else
out vec2 vUv;
#endif
out vec3 vLight;

void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    vec3 toEye = normalize(uEye.xyz - position);

    float glint = max(dot(normal, normalize(toEye + uToSun.xyz)), 0.0);
    glint *= glint;
    glint *= glint;
    vec3 light = AmbientLight(normal) + SunLight(normal, 0.3) + FillLight(normal, toEye) * _Diffuse_Light;
    light = light * (1.0 - 0.25 * _Metallic) + uSunColor.rgb * (glint * glint * 0.5 * (_Gloss + _Metallic));

    vLight = light * aColor.rgb * TINT.rgb;
#if PALETTE
    vLight *= textureLod(_MainTex, aUv, 0.0).rgb;
#else
    vUv = aUv;
#endif
    gl_Position = uViewProjection * vec4(position, 1.0);
}
