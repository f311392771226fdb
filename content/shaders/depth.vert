#include "_vertex.glsl"

void main() {
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}
