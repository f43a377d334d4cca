// Canvases: textured triangles in screen pixels, with premultiplied alpha.

VARYING vec2 texturePoint;
VARYING vec4 tint;

#ifdef VERTEX

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform vec2 screenSize;

void main() {
    texturePoint = uv;
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D picture;

out vec4 pixel;

void main() {
    pixel = texture(picture, texturePoint) * tint;
}

#endif
