/*
 * Draws a RenderList for one camera with OpenGL ES, and merges static items into fewer ones.
 * Render first brings the shadow maps up to date, then gathers visible items into groups and draws
 * opaque groups, ground discs, transparent items and effects in that order. The groups and the
 * instance buffer in Impl are shared by the shadow and camera passes, so each has to upload and
 * draw before the next one starts. The static shadow map, its light matrix and its key outlive the
 * frame and are renewed together.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Errors.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <string>
#include <unordered_map>

namespace Engine {
namespace {

// The world matrix takes locations 3 to 6, one for each column, so the tint comes at 7. The vertex
// shaders have to agree with these numbers.
constexpr GLuint worldAttribute = 3, tintAttribute = 7;

struct Instance {
    glm::mat4 world;
    glm::vec4 tint;
};

// Particles, ribbons and lines share one vertex layout.
struct BillboardVertex {
    // What a and b hold depends on the drawer: a particle's centre with its corner and size, a
    // ribbon point with the direction towards the head, or one end of a line with b unused. Only
    // ribbons use c, for the side (-1 or 1) and the width.
    glm::vec3 a;
    glm::vec3 b;
    Rgba8 colour;
    glm::vec2 c;
};

/// A linked program with its uniform locations looked up once each.
class Program {
public:
    Program(const char* vertex, const char* fragment) : id(LinkShaderProgram(vertex, fragment)) {}
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id); }
    // A name the program doesn't use gives -1, which is cached too. glUniform ignores that
    // location, so a material may set values that its shader lacks.
    GLint Location(const std::string& name) {
        const auto found = locations.find(name);
        if (found != locations.end())
            return found->second;
        return locations[name] = glGetUniformLocation(id, name.c_str());
    }
    // glUniform writes to the program in use, so Use has to come before Set.
    void Set(const std::string& name, float v) { glUniform1f(Location(name), v); }
    void Set(const std::string& name, glm::vec3 v) { glUniform3fv(Location(name), 1, glm::value_ptr(v)); }
    void Set(const std::string& name, glm::vec4 v) { glUniform4fv(Location(name), 1, glm::value_ptr(v)); }
    void Set(const std::string& name, const glm::mat4& m) {
        glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
    }

private:
    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;
};

/// A mesh in GPU memory; its instance attributes are pointed at the instance buffer for each draw.
struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;

    struct Vertex {
        glm::vec3 position, normal;
        Rgba8 colour;
    };

    explicit GpuMesh(const std::shared_ptr<const Mesh>& mesh) : source(mesh) {
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vertices);
        glGenBuffers(1, &indices);
        // Fill leaves the vertex buffer bound, and glVertexAttribPointer records the buffer bound
        // at that moment, so the pointers below have to come after it.
        Fill(*mesh, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glEnableVertexAttribArray(1);
        // Byte offsets within Vertex: the position and the normal take 12 bytes each, so the
        // colour starts at 24.
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(12));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(24));
        // The matrix's four columns and the tint step once per instance. Their pointers are left
        // to Bind, as the offset differs between groups.
        for (GLuint i = 0; i < 5; ++i) {
            glEnableVertexAttribArray(worldAttribute + i);
            glVertexAttribDivisor(worldAttribute + i, 1);
        }
        glBindVertexArray(0);
    }

    /// Replaces the triangles, keeping the buffers: for a mesh built again every frame.
    void Refill(const Mesh& mesh) {
        glBindVertexArray(vao);
        Fill(mesh, GL_STREAM_DRAW);
        glBindVertexArray(0);
    }

    // With the vertex array bound.
    void Fill(const Mesh& mesh, GLenum usage) {
        std::vector<Vertex> data(mesh.VertexCount());
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = {mesh.positions[i], mesh.normals[i], mesh.colours[i]};
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(Vertex)), data.data(),
                     usage);
        // Unlike GL_ARRAY_BUFFER, this binding is stored in the vertex array. With another one
        // bound, the indices would be attached to the wrong mesh.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * 4),
                     mesh.indices.data(), usage);
        indexCount = static_cast<GLsizei>(mesh.indices.size());
    }
    ~GpuMesh() {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
    }
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Binds the mesh with its instances starting `offset` bytes into the bound instance buffer.
    void Bind(std::size_t offset) const {
        // The pointers take the instance buffer that UploadInstances left bound. Uploading a mesh
        // binds its vertices in that place, so mesh uploads come first, then UploadInstances, then
        // the draws.
        glBindVertexArray(vao);
        for (GLuint i = 0; i < 4; ++i)
            glVertexAttribPointer(worldAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<void*>(offset + i * sizeof(glm::vec4)));
        glVertexAttribPointer(
            tintAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
            reinterpret_cast<void*>(offset + offsetof(Instance, world) + sizeof(glm::mat4)));
    }
};

// Compares the owners and not the addresses, because a new mesh can be allocated where a dead one
// was. An expired pointer matches nothing.
bool SameOwner(const std::weak_ptr<const Mesh>& a, const std::shared_ptr<const Mesh>& b) {
    return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
}

/// A depth texture that the lit shader samples with comparison.
struct DepthMap {
    GLuint texture = 0, framebuffer = 0;
    int size = 0;

    void Create(int texels) {
        Destroy();
        size = texels;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Sampling gives the result of a depth test instead of the depth. With linear filtering
        // the driver can blend the results of neighbouring texels, which softens the shadow's
        // edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw IoError("shadow maps are not supported by this graphics driver");
    }
    // Can run twice or on a map that was never created, as GL skips name 0. The size stays as it
    // was, so a caller has to look at the texture to know whether the map exists.
    void Destroy() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
        texture = framebuffer = 0;
    }
};

std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull; // FNV-1a
    return hash;
}

// lookAt takes a cross product of forward and up, which vanishes when they are parallel, so within
// about 8 degrees of straight up or down the z axis serves as up. The two points have to differ,
// or there is no direction to normalise.
glm::mat4 Orient(glm::vec3 eye, glm::vec3 focus) {
    const glm::vec3 forward = glm::normalize(focus - eye);
    const glm::vec3 up = std::abs(forward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::lookAtLH(eye, focus, up);
}

} // namespace

// Holds the GL side of a Renderer. Its programs and buffers are made on construction, so a context
// has to be current then and again on destruction.
struct Renderer::Impl {
    Program lit{Shaders::litVertex, Shaders::litFragment};
    Program unlit{Shaders::litVertex, Shaders::unlitFragment};
    Program depth{Shaders::depthVertex, Shaders::depthFragment};
    Program blob{Shaders::blobVertex, Shaders::blobFragment};
    Program particle{Shaders::particleVertex, Shaders::particleFragment};
    Program trail{Shaders::trailVertex, Shaders::plainFragment};
    Program line{Shaders::lineVertex, Shaders::plainFragment};

    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes;
    std::unique_ptr<GpuMesh> blobQuad;
    GLuint instanceBuffer = 0;
    GLuint billboardVao = 0, billboardBuffer = 0, billboardIndices = 0;

    DepthMap staticShadows, frameShadows;
    int shadowSize = 2048;
    std::uint64_t staticKey = 0;
    bool staticValid = false;
    // The matrix that the static map was drawn with. Moving casters and the lit shader use the
    // same one, since their depths are compared with that map.
    glm::mat4 lightViewProjection{1.0f};

    // Reused each frame.
    struct Group {
        const GpuMesh* mesh;
        const Material* material;
        std::vector<Instance> instances;
        std::size_t offset = 0;
    };
    std::vector<Group> groups;
    std::map<std::pair<const GpuMesh*, const Material*>, std::size_t> groupIndex;
    std::vector<Instance> instanceData;
    std::vector<BillboardVertex> billboard;
    std::vector<std::uint32_t> billboardIndexData;
    // The frame's merged moving parts (see RenderItem::mergeEachFrame), built again each frame.
    std::shared_ptr<Mesh> merged = std::make_shared<Mesh>();
    std::unique_ptr<GpuMesh> mergedGpu;

    Impl() {
        glGenBuffers(1, &instanceBuffer);
        glGenVertexArrays(1, &billboardVao);
        glBindVertexArray(billboardVao);
        glGenBuffers(1, &billboardBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, billboardBuffer);
        const auto attribute = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(BillboardVertex),
                                  reinterpret_cast<void*>(offset));
        };
        attribute(0, 3, GL_FLOAT, offsetof(BillboardVertex, a));
        attribute(1, 3, GL_FLOAT, offsetof(BillboardVertex, b));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(BillboardVertex, colour));
        attribute(3, 2, GL_FLOAT, offsetof(BillboardVertex, c));
        glGenBuffers(1, &billboardIndices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, billboardIndices);
        glBindVertexArray(0);
        auto quad = std::make_shared<Mesh>();
        // Two units wide, so scaling by a radius gives a disc of that radius. The triangles wind
        // clockwise seen from above, which Render takes as the front.
        quad->positions = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
        quad->normals.assign(4, {0, 1, 0});
        quad->colours.assign(4, {});
        quad->indices = {0, 2, 1, 0, 3, 2};
        quad->RecomputeBounds();
        blobMesh = quad;
        blobQuad = std::make_unique<GpuMesh>(blobMesh);
        mergedGpu = std::make_unique<GpuMesh>(merged);
    }
    ~Impl() {
        staticShadows.Destroy();
        frameShadows.Destroy();
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteBuffers(1, &billboardBuffer);
        glDeleteBuffers(1, &billboardIndices);
        glDeleteVertexArrays(1, &billboardVao);
    }
    std::shared_ptr<const Mesh> blobMesh;

    void ClearMerged() {
        merged->positions.clear();
        merged->normals.clear();
        merged->colours.clear();
        merged->indices.clear();
        merged->bounds = {};
    }

    // Returns the GPU copy, making it on first use. The vertices are not compared, so a mesh
    // edited in place keeps drawing its old triangles; a change needs a new Mesh.
    const GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh) {
        auto& slot = meshes[mesh.get()];
        if (!slot || !SameOwner(slot->source, mesh))
            slot = std::make_unique<GpuMesh>(mesh);
        return slot.get();
    }

    void DropUnusedMeshes() {
        std::erase_if(meshes, [](const auto& entry) { return entry.second->source.expired(); });
    }

    void BeginGroups() {
        groups.clear();
        groupIndex.clear();
    }

    // The first instance of a pair opens a group at the end and later ones join it, so groups keep
    // the order of first appearance.
    void AddInstance(const GpuMesh* mesh, const Material* material, const Instance& instance) {
        const auto [it, added] = groupIndex.try_emplace({mesh, material}, groups.size());
        if (added)
            groups.push_back({mesh, material, {}, 0});
        groups[it->second].instances.push_back(instance);
    }

    // Puts every group's instances into the instance buffer, one after the other.
    void UploadInstances() {
        instanceData.clear();
        for (Group& group : groups) {
            // With 3 instances of 80 bytes in the first group, the second starts at byte 240.
            group.offset = instanceData.size() * sizeof(Instance);
            instanceData.insert(instanceData.end(), group.instances.begin(), group.instances.end());
        }
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(Instance)),
                     instanceData.data(), GL_STREAM_DRAW);
    }

    void DrawGroup(GraphicsDevice& device, const Group& group) {
        group.mesh->Bind(group.offset);
        const auto count = static_cast<GLsizei>(group.instances.size());
        glDrawElementsInstanced(GL_TRIANGLES, group.mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
        device.CountDraw(static_cast<std::int64_t>(group.mesh->indexCount / 3) * count);
    }

    // Leaves the billboard vertex array bound for the draw that follows. The instance buffer is no
    // longer bound afterwards, so mesh groups can't be drawn until the next UploadInstances.
    void UploadBillboards() {
        glBindVertexArray(billboardVao);
        glBindBuffer(GL_ARRAY_BUFFER, billboardBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(billboard.size() * sizeof(BillboardVertex)),
                     billboard.data(), GL_STREAM_DRAW);
    }

    void DrawParticles(GraphicsDevice& device, const ParticleSystem& system) {
        billboard.clear();
        billboardIndexData.clear();
        constexpr glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const Particle& p : system.Particles()) {
            // Four vertices a particle, so the third one starts at 8 and its triangles are 8, 9,
            // 10 and 8, 10, 11.
            const auto base = static_cast<std::uint32_t>(billboard.size());
            for (const glm::vec2 corner : corners)
                billboard.push_back({p.position, {corner, p.size}, Rgba8::FromVec4(p.colour), {}});
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
                billboardIndexData.push_back(base + i);
        }
        if (billboard.empty())
            return;
        UploadBillboards();
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(billboardIndexData.size() * 4),
                     billboardIndexData.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(billboardIndexData.size()), GL_UNSIGNED_INT,
                       nullptr);
        device.CountDraw(static_cast<std::int64_t>(billboardIndexData.size() / 3));
    }

    // Two vertices a point, fading with age; the shader turns the ribbon to face the camera.
    void DrawTrail(GraphicsDevice& device, const Trail& ribbon) {
        const auto& points = ribbon.Points();
        if (points.size() < 2)
            return;
        billboard.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Points run newest first, so along leads from a point to the next newer one. The
            // newest has none and borrows the direction from its older neighbour.
            const std::size_t a = i == 0 ? 0 : i - 1, b = i == 0 ? 1 : i;
            const glm::vec3 along = points[a].position - points[b].position;
            glm::vec4 colour = ribbon.Colour();
            // A point aged 0.5 s of a 2 s lifetime keeps 1 - 0.25 = 0.75 of the alpha; the clamp
            // holds points past their lifetime at 0.
            colour.a *= std::clamp(1.0f - points[i].age / ribbon.Lifetime(), 0.0f, 1.0f);
            for (float side : {-1.0f, 1.0f})
                billboard.push_back(
                    {points[i].position, along, Rgba8::FromVec4(colour), {side, ribbon.Width()}});
        }
        UploadBillboards();
        glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(billboard.size()));
        device.CountDraw(static_cast<std::int64_t>(billboard.size() - 2));
    }

    void DrawLines(GraphicsDevice& device, const std::vector<DebugLine>& lines) {
        billboard.clear();
        for (const DebugLine& l : lines) {
            billboard.push_back({l.from, {}, l.colour, {}});
            billboard.push_back({l.to, {}, l.colour, {}});
        }
        UploadBillboards();
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(billboard.size()));
        device.CountDraw(0);
    }

    void DrawEffects(GraphicsDevice& device, const Camera& camera, const RenderList& list,
                     const glm::mat4& viewProjection) {
        // Quads and ribbons are flat and have no inside, so neither winding may be culled.
        glDisable(GL_CULL_FACE);
        particle.Use();
        particle.Set("ViewProjection", viewProjection);
        particle.Set("CameraRight", camera.rotation * glm::vec3(1, 0, 0));
        particle.Set("CameraUp", camera.rotation * glm::vec3(0, 1, 0));
        // Effects out of the view cost nothing.
        const Frustum frustum = Frustum::FromMatrix(viewProjection);
        for (const ParticleSystem* system : list.particles)
            if (frustum.Intersects(system->WorldBounds()))
                DrawParticles(device, *system);
        trail.Use();
        trail.Set("ViewProjection", viewProjection);
        trail.Set("CameraPosition", camera.position);
        for (const Trail* ribbon : list.trails)
            if (frustum.Intersects(ribbon->WorldBounds()))
                DrawTrail(device, *ribbon);
        if (!list.lines.empty()) {
            glDisable(GL_DEPTH_TEST);
            line.Use();
            line.Set("ViewProjection", viewProjection);
            DrawLines(device, list.lines);
            glEnable(GL_DEPTH_TEST);
        }
        glEnable(GL_CULL_FACE);
    }

    void ApplyMaterial(Program& program, const Material* material) {
        // Uniforms keep their values in the program, so without these defaults one material's tint
        // or emission would carry over to the next group. The material's own values then replace
        // them by name.
        program.Set("Tint", glm::vec4(1.0f));
        program.Set("Emission", 0.0f);
        if (!material)
            return;
        for (const auto& [name, value] : material->Floats())
            program.Set(name, value);
        for (const auto& [name, value] : material->Colours())
            program.Set(name, value);
    }
};

Renderer::Renderer(GraphicsDevice& device) : device(device), impl(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

void Renderer::SetShadowMapSize(int texels) {
    if (texels < 16 || texels > 8192)
        throw ArgumentError(fmt::format("a shadow map of {} texels", texels));
    impl->shadowSize = texels;
    impl->staticValid = false;
}

namespace {

Bounds WorldBounds(const RenderItem& item) { return item.mesh->bounds.Transformed(item.world); }

bool Drawable(const RenderItem& item) { return item.mesh && !item.mesh->IsEmpty(); }

// The box and where its shadow reaches on the ground (height 0) in the sun's light.
Bounds ShadowReach(const Bounds& box, glm::vec3 towardsSun) {
    Bounds reach = box;
    // With the sun near or below the horizon the shadow would run very far or the wrong way, so
    // the box alone is used.
    if (box.IsEmpty() || towardsSun.y <= 0.05f)
        return reach;
    // How far a shadow shifts for each metre of height. With the sun towards (-0.8, 1.1, 0.4) the
    // lean is about (-0.73, 0.36), so a top 2 m up throws its shadow 1.45 m towards +x and 0.73 m
    // towards -z.
    const glm::vec2 lean = glm::vec2(towardsSun.x, towardsSun.z) / towardsSun.y;
    const float height = std::max(box.max.y, 0.0f);
    reach.Include(glm::vec3(box.min.x - lean.x * height, 0.0f, box.min.z - lean.y * height));
    reach.Include(glm::vec3(box.max.x - lean.x * height, 0.0f, box.max.z - lean.y * height));
    return reach;
}

// A key that changes whenever the static shadows would: any static item, its place, or the sun.
std::uint64_t StaticKey(const RenderList& list, const Lighting& lighting, int shadowSize) {
    std::uint64_t hash = 1469598103934665603ull;
    hash = Mix(hash, &lighting.towardsSun, sizeof lighting.towardsSun);
    hash = Mix(hash, &shadowSize, sizeof shadowSize);
    for (const RenderItem& item : list.items) {
        if (!item.isStatic || !Drawable(item))
            continue;
        const Mesh* mesh = item.mesh.get();
        hash = Mix(hash, &mesh, sizeof mesh);
        hash = Mix(hash, &item.world, sizeof item.world);
        // Static items that cast nothing are hashed too, because LightViewProjection fits its view
        // to them as well.
        hash = Mix(hash, &item.shadow, sizeof item.shadow);
    }
    return hash;
}

// The light's view of the static items (or of every caster when nothing is static).
glm::mat4 LightViewProjection(const RenderList& list, glm::vec3 towardsSun) {
    // The region takes in static items whether they cast or not, so static ground that only
    // receives shadows is inside the map as well.
    Bounds region, casters;
    for (const RenderItem& item : list.items) {
        if (!Drawable(item))
            continue;
        if (item.isStatic)
            region.Include(WorldBounds(item));
        if (item.shadow == ShadowMode::Cast)
            casters.Include(WorldBounds(item));
    }
    if (region.IsEmpty())
        region = casters;
    if (region.IsEmpty())
        return glm::mat4(1.0f);
    // Half the diagonal: a region of 6 x 0 x 8 m gives 5, and the eye stands 10 m from its centre
    // towards the sun. The 0.01 keeps a region of a single point from putting the eye on the
    // centre.
    const float radius = std::max(glm::length(region.Size()) * 0.5f, 0.01f);
    const glm::mat4 view = Orient(region.Centre() + towardsSun * radius * 2.0f, region.Centre());
    Bounds inLight = region.Transformed(view);
    // The extra radius in depth at both ends leaves room for casters that stand nearer the sun
    // than the region does.
    return glm::orthoLH_NO(inLight.min.x, inLight.max.x, inLight.min.y, inLight.max.y, inLight.min.z - radius,
                           inLight.max.z + radius) *
           view;
}

} // namespace

// The pointers in the list have to stay alive for the whole call, and the direction to the sun
// can't be zero, as it is normalised.
void Renderer::Render(const Camera& camera, const RenderList& list) {
    Impl& r = *impl;
    const glm::vec3 towardsSun = glm::normalize(lighting.towardsSun);
    r.DropUnusedMeshes();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW); // meshes face outwards, clockwise on screen in this left-handed space
    glDisable(GL_BLEND);

    // Shadows of static items: drawn again only when the static set or the sun changes.
    const std::uint64_t key = StaticKey(list, lighting, r.shadowSize);
    // Layers don't count for shadows: an item that the camera's mask leaves out still casts one.
    bool anyCaster = false, anyDynamicCaster = false;
    for (const RenderItem& item : list.items) {
        anyCaster |= Drawable(item) && item.shadow == ShadowMode::Cast;
        anyDynamicCaster |= Drawable(item) && item.shadow == ShadowMode::Cast && !item.isStatic;
    }
    // Moving casters are drawn every frame: only those whose shadow can fall into the camera's view.
    const glm::ivec2 viewSize = camera.target ? camera.target->Size() : device.Size();
    // The height is taken as at least 1, so a window with no height can't divide by zero.
    const glm::mat4 viewProjection =
        camera.Projection(static_cast<float>(viewSize.x) / static_cast<float>(std::max(viewSize.y, 1))) *
        camera.View();
    const Frustum frustum = Frustum::FromMatrix(viewProjection);
    const auto shadowMaySeen = [&](const RenderItem& item) {
        return frustum.Intersects(ShadowReach(WorldBounds(item), towardsSun));
    };
    // Draws either the static or the moving casters into a map. Static ones skip the camera test,
    // because their map is kept and a later view may need them.
    const auto drawCasters = [&](DepthMap& map, bool statics, bool clear) {
        glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
        glViewport(0, 0, map.size, map.size);
        if (clear) {
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        r.BeginGroups();
        for (const RenderItem& item : list.items)
            if (Drawable(item) && item.shadow == ShadowMode::Cast && item.isStatic == statics &&
                (statics || shadowMaySeen(item)))
                r.AddInstance(r.Upload(item.mesh), nullptr, {item.world, glm::vec4(1.0f)});
        r.UploadInstances();
        r.depth.Use();
        r.depth.Set("ViewProjection", r.lightViewProjection);
        glCullFace(GL_FRONT); // back faces in the map keep lit faces free of speckles
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth slightly away from the light, so that a surface is less likely
        // to shade itself.
        glPolygonOffset(1.0f, 2.0f);
        for (const auto& group : r.groups)
            r.DrawGroup(device, group);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glCullFace(GL_BACK);
    };
    // The map, the key and the light matrix are renewed together. Without static casters this
    // gives an empty map, which the moving casters still start from.
    if (anyCaster && (!r.staticValid || key != r.staticKey)) {
        if (r.staticShadows.size != r.shadowSize) {
            r.staticShadows.Create(r.shadowSize);
            r.frameShadows.Destroy();
        }
        r.lightViewProjection = LightViewProjection(list, towardsSun);
        drawCasters(r.staticShadows, true, true);
        r.staticKey = key;
        r.staticValid = true;
        ++staticShadowRenders;
    }
    const DepthMap* shadows = anyCaster ? &r.staticShadows : nullptr;
    // A moving caster also sets anyCaster, so the static map exists by now.
    if (anyDynamicCaster) {
        if (r.frameShadows.size != r.shadowSize || !r.frameShadows.texture)
            r.frameShadows.Create(r.shadowSize);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, r.staticShadows.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, r.frameShadows.framebuffer);
        const int s = r.shadowSize;
        // Gives the moving casters the static depths to draw over without drawing the static items
        // again. Copying depth needs GL_NEAREST and the same format on both sides, which
        // DepthMap::Create ensures.
        glBlitFramebuffer(0, 0, s, s, 0, 0, s, s, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        drawCasters(r.frameShadows, false, false);
        shadows = &r.frameShadows;
    }

    // The camera's pass.
    device.Bind(camera.target);
    if (camera.clear)
        device.Clear(camera.clearColour);

    visibility.assign(list.items.size(), 0);
    std::vector<std::size_t> transparent, blobs;
    r.BeginGroups();
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const RenderItem& item = list.items[i];
        // The layer is tested before the shift, which is undefined from 32 up. A mask of 5 is
        // binary 101 and lets through layers 0 and 2.
        if (!Drawable(item) || item.layer > 31 || !(camera.layerMask >> item.layer & 1u) ||
            !frustum.Intersects(WorldBounds(item)))
            continue;
        visibility[i] = 1;
        if (item.shadow == ShadowMode::Blob)
            blobs.push_back(i);
        // Transparent items wait to be sorted and the rest are merged or instanced. The merge flag
        // has no effect on an item with a material.
        if (item.material && item.material->Transparent())
            transparent.push_back(i);
        else if (item.mergeEachFrame && !item.material)
            r.merged->Append(*item.mesh, item.world, item.tint);
        else
            r.AddInstance(r.Upload(item.mesh), item.material, {item.world, item.tint.ToVec4()});
    }
    if (!r.merged->IsEmpty()) {
        r.mergedGpu->Refill(*r.merged);
        // Append was given each item's transform and tint, so the merged mesh is in world space
        // and takes the identity and white.
        r.AddInstance(r.mergedGpu.get(), nullptr, {glm::mat4(1.0f), glm::vec4(1.0f)});
        r.ClearMerged();
    }
    // Transparent items one by one, the furthest first.
    const glm::vec3 eye = camera.position;
    // Distances are measured to the items' origins, the last matrix column. The sort is stable, so
    // items equally far away keep the list's order.
    std::stable_sort(transparent.begin(), transparent.end(), [&](std::size_t a, std::size_t b) {
        return glm::distance(glm::vec3(list.items[a].world[3]), eye) >
               glm::distance(glm::vec3(list.items[b].world[3]), eye);
    });
    // From here on a group's position tells its kind: with 5 opaque groups and 3 transparent
    // items, 0 to 4 are opaque, 5 to 7 transparent and 8 the discs.
    const std::size_t opaqueGroups = r.groups.size();
    for (std::size_t i : transparent) {
        const RenderItem& item = list.items[i];
        // Added directly, because AddInstance would join items of one mesh and material and lose
        // the sorted order.
        r.groups.push_back({r.Upload(item.mesh), item.material, {{item.world, item.tint.ToVec4()}}, 0});
    }
    // Blobs: a disc wider than the item, just above its feet, so that it shows round the feet.
    const std::size_t blobGroup = r.groups.size();
    const bool anyBlobs = !blobs.empty() || !list.blobs.empty();
    if (anyBlobs) {
        r.groups.push_back({r.blobQuad.get(), nullptr, {}, 0});
        for (const BlobShadow& blob : list.blobs) {
            // Lifted 4 cm so that the disc doesn't fight the ground for the same depth.
            const glm::vec3 feet = blob.feet + glm::vec3(0.0f, 0.04f, 0.0f);
            r.groups.back().instances.push_back(
                {glm::scale(glm::translate(glm::mat4(1.0f), feet), glm::vec3(blob.radius, 1.0f, blob.radius)),
                 glm::vec4(1.0f)});
        }
        for (std::size_t i : blobs) {
            const RenderItem& item = list.items[i];
            const Bounds bounds = WorldBounds(item);
            // An item 0.6 m wide gets a radius of 0.51 m, well beyond its own half width of 0.3 m.
            const float radius = 0.85f * std::max(bounds.Size().x, bounds.Size().z);
            const glm::vec3 feet = glm::vec3(item.world[3]) + glm::vec3(0.0f, 0.04f, 0.0f);
            const glm::mat4 disc =
                glm::scale(glm::translate(glm::mat4(1.0f), feet), glm::vec3(radius, 1.0f, radius));
            r.groups.back().instances.push_back({disc, glm::vec4(1.0f)});
        }
    }
    r.UploadInstances();

    // Clip space runs from -1 to 1 and texture space from 0 to 1, in depth too: -1 becomes -0.5 +
    // 0.5 = 0, and 1 becomes 0.5 + 0.5 = 1.
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    const auto setScene = [&](Program& program) {
        program.Use();
        program.Set("ViewProjection", viewProjection);
        program.Set("ShadowMatrix", toTexture * r.lightViewProjection);
        program.Set("TowardsSun", towardsSun);
        program.Set("SunColour", lighting.sunColour);
        program.Set("SkyColour", lighting.skyColour);
        program.Set("GroundColour", lighting.groundColour);
        program.Set("ShadowsOn", shadows ? 1.0f : 0.0f);
        program.Set("ShadowTexel", 1.0f / static_cast<float>(r.shadowSize));
        glUniform1i(program.Location("ShadowMap"), 0);
    };
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadows->texture : 0);
    const auto drawMaterialGroup = [&](const Impl::Group& group) {
        const bool unlit = group.material && group.material->GetShading() == Material::Shading::Unlit;
        Program& program = unlit ? r.unlit : r.lit;
        program.Use();
        r.ApplyMaterial(program, group.material);
        r.DrawGroup(device, group);
    };
    // Both programs get the scene before the first group is drawn, since the groups switch between
    // them and set only material values.
    setScene(r.unlit);
    setScene(r.lit);
    for (std::size_t g = 0; g < opaqueGroups; ++g)
        drawMaterialGroup(r.groups[g]);

    // Blended surfaces are tested against the depth but don't write it, so they can't hide each
    // other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    if (anyBlobs) {
        // The share of full light that is left in shadow, on ground facing up. With the default
        // lighting the sun's y is 0.78, so red is 0.52 / (0.52 + 0.62 * 0.78), about 0.52, and the
        // whole shade is about (0.52, 0.58, 0.66). The 0.01 avoids dividing by zero when there is
        // no light.
        const glm::vec3 lit = lighting.skyColour + lighting.sunColour * std::max(towardsSun.y, 0.0f);
        const glm::vec3 shade = lighting.skyColour / glm::max(lit, glm::vec3(0.01f));
        r.blob.Use();
        r.blob.Set("ViewProjection", viewProjection);
        r.blob.Set("Shade", shade);
        r.blob.Set("Strength", lighting.blobStrength);
        glBlendFunc(GL_DST_COLOR, GL_ZERO); // multiplies what lies under the disc
        r.DrawGroup(device, r.groups[blobGroup]);
    }
    // Back to ordinary blending. Transparent items come after the discs, so a disc darkens only
    // the opaque surfaces.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (std::size_t g = opaqueGroups; g < blobGroup; ++g)
        drawMaterialGroup(r.groups[g]);
    r.DrawEffects(device, camera, list, viewProjection);
    // Depth writes have to be on again, or the next clear would leave old depths behind.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Bakes each item's transform and tint into one mesh for each combination of material, layer and
// shadow mode. Four walls and two roofs in two materials, alike otherwise, come back as two items.
// Each result is marked static, whatever the input said, and is culled as a whole, so merging
// items that lie far apart draws more than is seen.
std::vector<RenderItem> MergeStatic(std::span<const RenderItem> items) {
    struct Batch {
        RenderItem item;
        std::shared_ptr<Mesh> mesh;
    };
    std::vector<Batch> batches;
    for (const RenderItem& item : items) {
        if (!Drawable(item))
            continue;
        auto batch = std::find_if(batches.begin(), batches.end(), [&](const Batch& b) {
            return b.item.material == item.material && b.item.layer == item.layer &&
                   b.item.shadow == item.shadow;
        });
        if (batch == batches.end()) {
            RenderItem merged{nullptr, glm::mat4(1.0f), item.material, item.layer, {}, item.shadow, true};
            // insert may move the batches, so the iterator it returns replaces the old one.
            batch = batches.insert(batches.end(), {merged, std::make_shared<Mesh>()});
        }
        batch->mesh->Append(*item.mesh, item.world, item.tint);
    }
    std::vector<RenderItem> out;
    for (Batch& batch : batches) {
        batch.item.mesh = std::move(batch.mesh);
        out.push_back(std::move(batch.item));
    }
    return out;
}

} // namespace Engine
