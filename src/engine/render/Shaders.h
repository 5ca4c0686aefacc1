/*
 * Holds the GLSL sources as string constants, to be linked in vertex and fragment pairs. A pair
 * links only when the vertex stage writes each varying the fragment stage reads, with the same
 * name and type: litVertex serves both litFragment and unlitFragment, and particleVertex and
 * trailVertex both serve particleFragment. The mesh sources take a world matrix for each instance,
 * while the particle, trail and line sources take points already in world space and use the low
 * attribute locations for other data.
 */
#pragma once

// The renderer's GLSL ES 3.00 programs. Attribute locations: 0 position, 1 normal, 2 colour,
// 3 to 6 the instance's world matrix, 7 the instance's tint.
namespace Engine::Shaders {

// The normal leaves here unnormalised and litFragment normalises it, so a uniform scale in aWorld
// does not change the light. vShadow drops w without dividing, so ShadowMatrix must be affine, and
// it must map into 0 to 1, the range that Sunlit accepts.
inline constexpr const char* litVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in mat4 aWorld;
layout(location = 7) in vec4 aTint;
uniform mat4 ViewProjection;
uniform mat4 ShadowMatrix;
out vec3 vNormal;
out vec4 vColour;
out vec3 vShadow;
void main() {
    vec4 world = aWorld * vec4(aPosition, 1.0);
    vNormal = mat3(aWorld) * aNormal;
    vColour = aColour * aTint;
    vShadow = (ShadowMatrix * world).xyz;
    gl_Position = ViewProjection * world;
}
)";

// Points outside the shadow map count as sunlit, and the small depth offset keeps a surface from
// shadowing itself. Faces turned from the sun get no sunlight whatever the map says. TowardsSun
// must have unit length, as facing is used directly as the cosine. Ambient light blends by the
// normal's height: n.y of 1 gives SkyColour, -1 gives GroundColour, and 0.5 gives three quarters
// sky.
inline constexpr const char* litFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal;
in vec4 vColour;
in vec3 vShadow;
uniform vec3 TowardsSun;
uniform vec3 SunColour;
uniform vec3 SkyColour;
uniform vec3 GroundColour;
uniform sampler2DShadow ShadowMap;
uniform float ShadowTexel;
uniform float ShadowsOn;
uniform vec4 Tint;
uniform float Emission;
out vec4 fragColour;

// Four bilinear comparisons half a texel apart: a soft edge three texels wide.
float Sunlit() {
    if (ShadowsOn < 0.5 || any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0))))
        return 1.0;
    float depth = vShadow.z - 0.0005;
    float h = 0.5 * ShadowTexel;
    return 0.25 * (texture(ShadowMap, vec3(vShadow.xy + vec2(-h, -h), depth)) +
                   texture(ShadowMap, vec3(vShadow.xy + vec2(h, -h), depth)) +
                   texture(ShadowMap, vec3(vShadow.xy + vec2(-h, h), depth)) +
                   texture(ShadowMap, vec3(vShadow.xy + vec2(h, h), depth)));
}

void main() {
    vec3 n = normalize(vNormal);
    float facing = dot(n, TowardsSun);
    float sun = facing > 0.0 ? facing * Sunlit() : 0.0;
    vec3 ambient = mix(GroundColour, SkyColour, n.y * 0.5 + 0.5);
    vec4 base = vColour * Tint;
    fragColour = vec4(base.rgb * (ambient + SunColour * sun + Emission), base.a);
}
)";

// Declares the outputs of litVertex but uses only the colour, so sun, shadow and ambient light
// have no effect on the result.
inline constexpr const char* unlitFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec4 vColour;
in vec3 vShadow;
uniform vec4 Tint;
out vec4 fragColour;
void main() { fragColour = vColour * Tint; }
)";

// Reads the position and world matrix from the same locations as litVertex, so the same mesh and
// instance buffers can feed both.
inline constexpr const char* depthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aWorld;
uniform mat4 ViewProjection;
void main() { gl_Position = ViewProjection * aWorld * vec4(aPosition, 1.0); }
)";

// Writes no colour; the depth comes from gl_Position through the fixed depth stage.
inline constexpr const char* depthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// A disc in the xz plane that darkens what lies under it towards the colour of shade.
inline constexpr const char* blobVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aWorld;
uniform mat4 ViewProjection;
out vec2 vUv;
void main() {
    vUv = aPosition.xz;
    gl_Position = ViewProjection * aWorld * vec4(aPosition, 1.0);
}
)";

// The result is a factor for a multiplying blend, where white leaves the target unchanged. With
// Strength 0.5 and a black Shade it is 0.5 out to radius 0.3 and rises to 1 at radius 1.
inline constexpr const char* blobFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform vec3 Shade;
uniform float Strength;
out vec4 fragColour;
void main() {
    float a = (1.0 - smoothstep(0.3, 1.0, length(vUv))) * Strength;
    fragColour = vec4(mix(vec3(1.0), Shade, a), 1.0);
}
)";

// Billboards: a is the centre, b the corner (x, y) and size; or for ribbons a is the point, b the
// direction along the ribbon, and c the side (-1 or 1) and width.
inline constexpr const char* particleVertex = R"(#version 300 es
layout(location = 0) in vec3 aA;
layout(location = 1) in vec3 aB;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aC;
uniform mat4 ViewProjection;
uniform vec3 CameraRight;
uniform vec3 CameraUp;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aB.xy;
    vColour = aColour;
    vec3 world = aA + (CameraRight * aB.x + CameraUp * aB.y) * (0.5 * aB.z);
    gl_Position = ViewProjection * vec4(world, 1.0);
}
)";

// For a billboard vUv is the corner, so the fade is round and the quad's corners, at length 1.41,
// vanish. For a ribbon vUv is (0, side), so the same formula fades towards both edges.
inline constexpr const char* particleFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
void main() {
    float a = 1.0 - smoothstep(0.55, 1.0, length(vUv));
    fragColour = vec4(vColour.rgb, vColour.a * a);
}
)";

// The cross product is at right angles to both the ribbon and the line of sight, which turns the
// strip's width to the camera. Seen end on it is zero, and the strip then collapses to no width
// instead of dividing by zero. With side 1 and width 0.4 a vertex moves 0.2 off the centre line.
inline constexpr const char* trailVertex = R"(#version 300 es
layout(location = 0) in vec3 aA;
layout(location = 1) in vec3 aB;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aC;
uniform mat4 ViewProjection;
uniform vec3 CameraPosition;
out vec2 vUv;
out vec4 vColour;
void main() {
    vec3 across = cross(aB, aA - CameraPosition);
    float size = length(across);
    across = size > 1e-6 ? across / size : vec3(0.0);
    vUv = vec2(0.0, aC.x);
    vColour = aColour;
    gl_Position = ViewProjection * vec4(aA + across * (aC.x * 0.5 * aC.y), 1.0);
}
)";

inline constexpr const char* lineVertex = R"(#version 300 es
layout(location = 0) in vec3 aA;
layout(location = 2) in vec4 aColour;
uniform mat4 ViewProjection;
out vec4 vColour;
void main() {
    vColour = aColour;
    gl_Position = ViewProjection * vec4(aA, 1.0);
}
)";

inline constexpr const char* plainFragment = R"(#version 300 es
precision mediump float;
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }
)";

} // namespace Engine::Shaders
