// Faces are flat, so light is worked out for each vertex. The sun and the ambient light together show a surface that
// faces up in just about its own colour.
const float SUN_SHARE = 0.39;
const float FILL_SHARE = 0.5;

vec3 AmbientLight(vec3 normal) {
    return mix(uAmbientBelow.rgb, uAmbientAbove.rgb, normal.y * 0.5 + 0.5);
}

// `wrap` lets the light reach that far round to the side that faces away.
vec3 SunLight(vec3 normal, float wrap) {
    return uSunColor.rgb * (SUN_SHARE * max((dot(normal, uToSun.xyz) + wrap) / (1.0 + wrap), 0.0));
}

// Light from the viewer's side, for upright faces: it keeps them bright and tells facets in the shade apart.
vec3 FillLight(vec3 normal, vec3 toEye) {
    float facing = dot(normal.xz, toEye.xz) * inversesqrt(dot(toEye.xz, toEye.xz) + 0.05);
    return mix(uSunColor.rgb, uAmbientAbove.rgb, 0.35) * (FILL_SHARE * max(facing, 0.0) * (1.0 - 0.6 * max(normal.y, 0.0)));
}
