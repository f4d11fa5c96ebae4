// A light map: the texture tinted by a colour, its light raised to a contrast.
precision mediump float;
uniform sampler2D u_Texture;
uniform vec4 u_Color;
uniform float u_Contrast;
varying vec2 v_TexCoord;

void main()
{
    vec4 colour = texture2D(u_Texture, v_TexCoord) * u_Color;
    gl_FragColor = vec4(clamp((colour.rgb - 0.5) * u_Contrast + 0.5, 0.0, 1.0), colour.a);
}
