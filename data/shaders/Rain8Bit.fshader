// An 8-bit frame over what is drawn already, with the rain's streaks over
// its pixels: index 0 lets what is drawn show through, every other index is
// looked up in the 256 x 1 palette texture. A device pixel (column, row from
// the top) is a streak's where (column + row / 2) mod period is 0 and
// ((row + 2 (length - phase)) / length) mod 2 is 0, in whole numbers; there
// its colour becomes the mean of its own and the rain's, rounded down, as
// the presenter's CPU path has it.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_Texture;
uniform sampler2D u_Palette;
uniform vec4 u_Rain;         // period, streak length, phase, the device's height
uniform vec3 u_RainColour;   // 0-255
varying vec2 v_TexCoord;
varying vec2 v_Device;

void main()
{
    float index = texture2D(u_Texture, v_TexCoord).r;
    if (index < 0.5 / 255.0)
        discard;
    vec3 colour = floor(texture2D(u_Palette, vec2(index * (255.0 / 256.0) + 0.5 / 256.0, 0.5)).rgb * 255.0 + 0.5);
    float column = floor(v_Device.x);
    float row = floor(u_Rain.w - v_Device.y);
    // Whole numbers held in floats: each quotient is nudged off its edges.
    float along = column + floor((row + 0.5) / 2.0);
    float dash = floor((row + 2.0 * (u_Rain.y - u_Rain.z) + 0.5) / u_Rain.y);
    if (along - u_Rain.x * floor((along + 0.5) / u_Rain.x) < 0.5 && dash - 2.0 * floor((dash + 0.5) / 2.0) < 0.5)
        colour = floor((colour + u_RainColour) / 2.0);
    gl_FragColor = vec4(colour / 255.0, 1.0);
}
