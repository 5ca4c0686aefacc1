#pragma once

#include "engine/base/Colour.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace Engine {

class Material;
class ParticleSystem;
class Trail;

enum class ShadowMode : std::uint8_t {
    None,
    Cast, // into the shadow map
    Blob, // a soft dark disc on the ground under the item's origin: cheap, for people
};

/// One mesh to draw this frame. Items that share a mesh and a material are drawn instanced.
struct RenderItem {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 world{1.0f};              // without mirroring: mirrored parts are built into meshes
    const Material* material = nullptr; // null is the renderer's plain lit material
    std::uint32_t layer = 0;            // 0 to 31, matched against the camera's layer mask
    Rgba8 tint;                         // multiplies the vertex colours
    ShadowMode shadow = ShadowMode::Cast;
    /// Static items never move; their shadows are drawn once and kept until the static set changes.
    bool isStatic = false;
    /// Small moving parts of many models of a few kinds (people): merged on the processor into one
    /// mesh each frame and drawn at once, instead of one call for each kind of part. Needs the plain
    /// material.
    bool mergeEachFrame = false;
};

struct DebugLine {
    glm::vec3 from, to;
    Rgba8 colour;
};

/// A soft dark disc on the ground, for something whose parts all move (a person): one per model.
struct BlobShadow {
    glm::vec3 feet{0.0f}; // where it stands, metres
    float radius = 0.5f;
};

/// Everything one camera draws in a frame.
struct RenderList {
    std::vector<RenderItem> items;
    std::vector<BlobShadow> blobs;
    std::vector<const ParticleSystem*> particles;
    std::vector<const Trail*> trails;
    std::vector<DebugLine> lines; // drawn over everything

    void Clear();
};

/// The sun and the sky: a warm key light with a cool hemisphere fill, colours from 0 to 1.
struct Lighting {
    // From the left of the default diorama camera, a little behind it: one visible side in sun, one in
    // shade, and shadows falling to the right where they can be seen. Normalised by the renderer.
    glm::vec3 towardsSun{-0.8f, 1.1f, 0.4f};
    glm::vec3 sunColour{0.62f, 0.55f, 0.45f};
    glm::vec3 skyColour{0.52f, 0.58f, 0.68f};    // light from above
    glm::vec3 groundColour{0.38f, 0.36f, 0.33f}; // light bounced from below
    float blobStrength = 0.8f;                   // 1 is as dark as the sun's shadow
};

} // namespace Engine
