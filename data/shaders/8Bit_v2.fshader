// An 8-bit frame: each index (the texture's luminance) looked up in the
// 256 x 1 palette texture.
precision mediump float;
uniform sampler2D u_Texture;
uniform sampler2D u_Palette;
varying vec2 v_TexCoord;

void main()
{
    float index = texture2D(u_Texture, v_TexCoord).r;
    gl_FragColor = vec4(texture2D(u_Palette, vec2(index * (255.0 / 256.0) + 0.5 / 256.0, 0.5)).rgb, 1.0);
}
