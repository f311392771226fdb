// Faces are flat, so light is worked out for each vertex. The sun and the ambient light together show a surface that
// faces up in just about its own colour.
const float SUN_SHARE = 0.43;

vec3 AmbientLight(vec3 normal) {
    return mix(uAmbientBelow.rgb, uAmbientAbove.rgb, normal.y * 0.5 + 0.5);
}

vec3 SunLight(vec3 normal) {
    return uSunColor.rgb * (SUN_SHARE * max(dot(normal, uToSun.xyz), 0.0));
}

// A little light from the viewer's side keeps faces bright and tells facets in the shade apart.
vec3 FillLight(vec3 normal, vec3 toEye) {
    return uSunColor.rgb * (0.3 * max(dot(normal, toEye), 0.0) * (1.0 - normal.y * normal.y) - 0.04 * (1.0 - normal.y));
}
