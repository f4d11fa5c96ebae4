// A texture as it stands: the game view's frame, already in colour.
precision mediump float;
uniform sampler2D u_Texture;
varying vec2 v_TexCoord;

void main()
{
    gl_FragColor = texture2D(u_Texture, v_TexCoord);
}
