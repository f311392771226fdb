// What has vertex colours and takes shadows. With PATTERN it is the chequered ground.
#include "_vertex.glsl"
#include "_light.glsl"

uniform vec4 _Color;

out vec3 vShade;
out vec3 vSun;
#if SHADOWS
out vec3 vShadow;
#endif
#ifdef PATTERN
uniform vec2 _PatternSize;
uniform float _PatternAngle;
out vec3 vPattern;
#endif

void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    vec3 color = aColor.rgb * _Color.rgb;
    vShade = color * (AmbientLight(normal) + 0.62 * FillLight(normal, normalize(uEye.xyz - position)));
    vSun = color * SunLight(normal, 0.0);
#if SHADOWS
    // Looking the shadow up from a little off the surface keeps the surface from shading itself.
    vShadow = (uShadowMatrix * vec4(position + normal * (2.6 * uShadowTexel.y), 1.0)).xyz;
#endif
#ifdef PATTERN
    float angle = radians(_PatternAngle);
    vec2 turned = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * position.xz;
    // A size of 0 has no edges across that axis. Only what faces up is patterned.
    vPattern.xy = mix(turned / max(2.0 * _PatternSize, 0.001) + 0.25, vec2(0.0), equal(_PatternSize, vec2(0.0)));
    vPattern.z = 0.5 * smoothstep(0.6, 0.9, normal.y);
#endif
    gl_Position = uViewProjection * vec4(position, 1.0);
}
