// A texture with its colour saturation scaled (0 grey, 1 unchanged).
precision mediump float;
uniform sampler2D u_Texture;
uniform float u_Saturation;
varying vec2 v_TexCoord;

void main()
{
    vec4 colour = texture2D(u_Texture, v_TexCoord);
    float grey = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(vec3(grey), colour.rgb, u_Saturation), colour.a);
}
