// A texture tinted by a colour, then shifted by the colour modification.
precision mediump float;
uniform sampler2D u_Texture;
uniform vec4 u_Color;
uniform vec4 u_ColorMod;
varying vec2 v_TexCoord;

void main()
{
    vec4 colour = texture2D(u_Texture, v_TexCoord) * u_Color;
    gl_FragColor = vec4(clamp(colour.rgb + u_ColorMod.rgb * colour.a, 0.0, 1.0), colour.a * u_ColorMod.a);
}
