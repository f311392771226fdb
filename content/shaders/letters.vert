// The whole numbers of a letter's texture coordinates hold its outline width and its detail: see BuildTextMesh.
#include "_vertex.glsl"

out vec2 vUv;
out vec4 vColor;
// The field's value on the edge of the shape, and how far apart its values 0 and 1 lie on the page.
flat out vec2 vEdge;

const float PAGE_SIDE = 2048.0;
const float NORMAL_RANGE = 24.0 / PAGE_SIDE;

void main() {
    vec2 digits = floor(aUv);
    float code = digits.x + 16.0 * digits.y;
    float fine = step(128.0, code);
    vUv = aUv - digits;
    float outline = code - 128.0 * fine;
    // An outline also lies under its letters. It fades sooner than they do, or they would turn muddy on the way out.
    vColor = Premultiplied(aColor) * (outline > 0.0 ? aColor.a : 1.0);
    vEdge = vec2(0.5 - outline / 254.0, NORMAL_RANGE * (1.0 + fine));
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}
