// Everything a camera draws. Light and fog are worked out per vertex, so that a pixel costs next to
// nothing even without a graphics card. Colours leave with premultiplied alpha.

VARYING vec4 shade;
#ifdef TEXTURED
VARYING vec2 texturePoint;
VARYING vec3 haze;
#endif

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 boneTintGlow;
layout(location = 5) in mat3x4 instancePlacement;
layout(location = 8) in vec4 instanceColor;

uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 towardsLight;
uniform vec3 lightColor;
uniform vec3 fogColor;
uniform vec2 fogRange;  // start, 1 / length
uniform vec2 curvature; // flat radius, strength
uniform bool lit;
uniform bool sky;
uniform bool skinned;
uniform mat3x4 bones[16];
uniform bool projected;
uniform vec4 textureTransform; // scale, offset

// Cool in the shade and warm in the sun; level ground keeps about its own colour.
const vec3 Shadow = vec3(0.68, 0.68, 0.82);
const vec3 Sunlight = vec3(1.06, 1.05, 1.02);

vec3 LightOn(vec3 worldNormal) {
    float sun = smoothstep(-0.4, 0.95, dot(normalize(worldNormal), towardsLight));
    return mix(Shadow, Sunlight, sun) * lightColor;
}

void main() {
    mat3x4 placement = instancePlacement;
    if (skinned)
        placement = bones[int(boneTintGlow.x * 255.0 + 0.5)];
    vec3 world = vec4(position, 1.0) * placement;

    vec4 surface = color * vec4(mix(vec3(1.0), instanceColor.rgb, boneTintGlow.y), instanceColor.a);
    if (lit)
        surface.rgb *= mix(LightOn(vec4(normal, 0.0) * placement), vec3(1.0), boneTintGlow.z);

    float fog = 0.0;
    if (sky) {
        gl_Position = (viewProjection * vec4(world, 0.0)).xyww;
        gl_Position.z *= 0.99999;
    } else {
        float range = distance(world.xz, eye.xz);
        float beyond = max(range - curvature.x, 0.0);
        fog = clamp((range - fogRange.x) * fogRange.y, 0.0, 1.0);
        gl_Position = viewProjection * vec4(world.x, world.y - curvature.y * beyond * beyond, world.z, 1.0);
    }

#ifdef TEXTURED
    texturePoint = (projected ? world.xz : uv) * textureTransform.xy + textureTransform.zw;
    shade = vec4(surface.rgb * (1.0 - fog), 1.0) * surface.a;
    haze = fogColor * fog * surface.a;
#else
    shade = vec4(mix(surface.rgb, fogColor, fog), 1.0) * surface.a;
#endif
}

#else

uniform sampler2D picture;

out vec4 pixel;

void main() {
#ifdef TEXTURED
    vec4 texel = texture(picture, texturePoint);
    pixel = texel * shade + vec4(haze * texel.a, 0.0);
#else
    pixel = shade;
#endif
}

#endif
