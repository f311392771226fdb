// The vertices are the corners of the view. The gradient is fixed to it, since the game's cameras all look down.
#include "_vertex.glsl"

out float vHeight;

void main() {
    vHeight = aPosition.y;
    gl_Position = vec4(aPosition.xy, 0.999999, 1.0);
}
