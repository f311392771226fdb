uniform vec4 _Top;
uniform vec4 _Middle;
uniform vec4 _Bottom;

in float vHeight;
out vec4 oColor;

void main() {
    float t = vHeight * 0.5 + 0.5;
    // The curve that passes through all three colours.
    vec3 control = 2.0 * _Middle.rgb - 0.5 * (_Top.rgb + _Bottom.rgb);
    oColor = vec4(mix(mix(_Bottom.rgb, control, t), mix(control, _Top.rgb, t), t), 1.0);
}
