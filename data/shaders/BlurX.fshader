// A five-tap blur along X; u_Scale is the step between taps in texture units.
precision mediump float;
uniform sampler2D u_Texture;
uniform float u_Scale;
varying vec2 v_TexCoord;

void main()
{
    vec2 step = vec2(u_Scale, 0.0);
    vec4 sum = texture2D(u_Texture, v_TexCoord) * 0.375;
    sum += texture2D(u_Texture, v_TexCoord - step) * 0.25;
    sum += texture2D(u_Texture, v_TexCoord + step) * 0.25;
    sum += texture2D(u_Texture, v_TexCoord - 2.0 * step) * 0.0625;
    sum += texture2D(u_Texture, v_TexCoord + 2.0 * step) * 0.0625;
    gl_FragColor = sum;
}
