// The scene with the bloom texture added at an intensity.
precision mediump float;
uniform sampler2D u_Texture;
uniform sampler2D u_BloomTexture;
uniform float u_Intensity;
varying vec2 v_TexCoord;

void main()
{
    vec4 scene = texture2D(u_Texture, v_TexCoord);
    vec4 bloom = texture2D(u_BloomTexture, v_TexCoord);
    gl_FragColor = vec4(clamp(scene.rgb + bloom.rgb * u_Intensity, 0.0, 1.0), scene.a);
}
