#pragma once

#include "engine/base/Colour.h"
#include "engine/render/Mesh.h"

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace Engine {

/// Builds chunky low-poly meshes from shapes. Each shape is centred on the origin of the present
/// transform (the lathe excepted, whose profile gives its heights), takes the present colour, and is
/// flat shaded unless smoothing is on. Sizes are in metres; y is up.
class MeshBuilder {
public:
    void SetColour(Rgba8 value) { colour = value; }
    void SetTransform(const glm::mat4& value) { transform = value; }
    /// Smooth shapes average the normals of faces that meet at less than 60 degrees.
    void SetSmooth(bool value) { smooth = value; }

    /// A box of full size `size`; a bevel (metres) chamfers all twelve edges.
    void Box(glm::vec3 size, float bevel = 0.0f);
    /// A ramp of footprint size.x by size.z, size.y tall at -z and flat at +z.
    void Wedge(glm::vec3 size);
    /// Upright, along y. A bevel chamfers the rims.
    void Cylinder(float radius, float height, int segments = 12, float bevel = 0.0f);
    /// Upright; a top radius above 0 makes a truncated cone.
    void Cone(float radius, float height, int segments = 12, float topRadius = 0.0f);
    void Sphere(float radius, int segments = 10, int rings = 6);
    /// Revolves a profile of (radius, height) points around y. Ends off the axis are capped.
    void Lathe(std::span<const glm::vec2> profile, int segments = 12);
    /// Extrudes an outline of (x, z) points, convex or not, to `height` along y; a bevel chamfers
    /// the top and bottom rims.
    void Extrude(std::span<const glm::vec2> outline, float height, float bevel = 0.0f);

    /// A position in the triangles added so far, for copying what follows it.
    [[nodiscard]] std::size_t Mark() const { return triangles.size(); }
    /// Adds a copy of the triangles since `mark`, moved by `copyTransform` (given in the space the
    /// triangles are already in). A mirroring transform keeps the faces pointing outwards.
    void Copy(std::size_t mark, const glm::mat4& copyTransform);
    /// Copies the triangles since `mark`, mirrored across the plane x = 0.
    void MirrorX(std::size_t mark);
    /// Makes `count` in all of the triangles since `mark`, each copy moved by `step` from the last.
    void Repeat(std::size_t mark, int count, const glm::mat4& step);

    [[nodiscard]] std::size_t TriangleCount() const { return triangles.size(); }
    /// The indexed mesh; vertices that agree in position, normal and colour are shared.
    [[nodiscard]] Mesh Build() const;

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        Rgba8 colour;
    };
    struct Triangle {
        Vertex v[3];
    };

    void Polygon(std::span<const glm::vec3> points, glm::vec3 outward);
    void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward);
    void CopyRange(std::size_t begin, std::size_t end, const glm::mat4& copyTransform);
    void FinishShape(std::size_t start);
    void SmoothNormals(std::size_t start);

    std::vector<Triangle> triangles;
    glm::mat4 transform{1.0f};
    Rgba8 colour;
    bool smooth = false;
};

} // namespace Engine
