// A texture tinted by one colour.
precision mediump float;
uniform sampler2D u_Texture;
uniform vec4 u_Color;
varying vec2 v_TexCoord;

void main()
{
    gl_FragColor = texture2D(u_Texture, v_TexCoord) * u_Color;
}
