// A position and one texture coordinate per vertex.
attribute vec4 a_Position;
attribute vec2 a_TexCoord;
uniform mat4 u_ModelViewProjection;
varying vec2 v_TexCoord;

void main()
{
    v_TexCoord = a_TexCoord;
    gl_Position = u_ModelViewProjection * a_Position;
}
