#include "_view.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// The rows of the instance's pose.
layout(location = 4) in vec4 aPoseX;
layout(location = 5) in vec4 aPoseY;
layout(location = 6) in vec4 aPoseZ;

vec3 WorldPosition() {
    vec4 position = vec4(aPosition, 1.0);
    return vec3(dot(aPoseX, position), dot(aPoseY, position), dot(aPoseZ, position));
}

// By the cofactors, which keep it upright on a surface that is scaled unevenly.
vec3 WorldNormal() {
    vec3 x = aPoseX.xyz, y = aPoseY.xyz, z = aPoseZ.xyz;
    vec3 normal = vec3(dot(cross(y, z), aNormal), dot(cross(z, x), aNormal), dot(cross(x, y), aNormal));
    return normal * inversesqrt(max(dot(normal, normal), 1e-30));
}
