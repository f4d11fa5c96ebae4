// The scene lit by the light map over an ambient colour.
precision mediump float;
uniform sampler2D u_Texture;
uniform sampler2D u_LightmapTexture;
uniform vec4 u_AmbientColor;
uniform float u_Contrast;
varying vec2 v_TexCoord;

void main()
{
    vec4 scene = texture2D(u_Texture, v_TexCoord);
    vec3 light = clamp(u_AmbientColor.rgb + texture2D(u_LightmapTexture, v_TexCoord).rgb * u_Contrast, 0.0, 1.0);
    gl_FragColor = vec4(scene.rgb * light, scene.a);
}
