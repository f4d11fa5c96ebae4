// Keeps what is brighter than the threshold, the rest black.
precision mediump float;
uniform sampler2D u_Texture;
uniform float u_Threshold;
varying vec2 v_TexCoord;

void main()
{
    vec4 colour = texture2D(u_Texture, v_TexCoord);
    float brightness = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = brightness > u_Threshold ? colour : vec4(0.0, 0.0, 0.0, colour.a);
}
