#pragma once

// The screen's one GLSL ES 3.00 program. A vertex whose field level is below 0 colours the
// picture's texel; otherwise the glyph atlas holds a distance field, and the vertex's level and
// rim give the edge, so fills, outlines and shadows are the same glyph drawn at other levels.
namespace Engine::UiShaders {

inline constexpr const char* vertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aField;
uniform mat4 ViewProjection;
out vec2 vUv;
out vec4 vColour;
out vec2 vField;
void main() {
    vUv = aUv;
    vColour = aColour;
    vField = aField;
    gl_Position = ViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* fragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
in vec2 vField;
uniform sampler2D Picture;
uniform sampler2D Glyphs;
out vec4 fragColour;
void main() {
    if (vField.x < 0.0) {
        fragColour = vColour * texture(Picture, vUv);
    } else {
        float distance = texture(Glyphs, vUv).r;
        float coverage = smoothstep(vField.x - vField.y, vField.x + vField.y, distance);
        fragColour = vec4(vColour.rgb, vColour.a * coverage);
    }
}
)";

} // namespace Engine::UiShaders
