// A position and one texture coordinate per vertex; the position (device
// pixels, origin bottom left) goes on to the fragments as well.
attribute vec4 a_Position;
attribute vec2 a_TexCoord;
uniform mat4 u_ModelViewProjection;
varying vec2 v_TexCoord;
varying vec2 v_Device;

void main()
{
    v_TexCoord = a_TexCoord;
    v_Device = a_Position.xy;
    gl_Position = u_ModelViewProjection * a_Position;
}
