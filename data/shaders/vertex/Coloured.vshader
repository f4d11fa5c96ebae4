// A position and a colour per vertex.
attribute vec4 a_Position;
attribute vec4 a_Color;
uniform mat4 u_ModelViewProjection;
varying vec4 v_Color;

void main()
{
    v_Color = a_Color;
    gl_Position = u_ModelViewProjection * a_Position;
}
