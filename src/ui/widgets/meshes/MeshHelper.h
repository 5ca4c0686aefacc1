#pragma once

#include "engine/render/Mesh.h"
#include "ui/widgets/maths/Angle.h"
#include "ui/widgets/maths/Normal.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Torvane::Helper {

/// An engine mesh with the name and the texture coordinates the procedural solids give it.
struct ProceduralMesh {
    std::string name;
    Engine::Mesh mesh;
    std::vector<glm::vec2> uvs;

    void Clear();
};

/// Simple solids built in code, with per-vertex normals, one set of texture coordinates and a
/// triangle list. Each is built around the origin along the y axis, then turned so that axis points
/// along `generationAxis` and moved to `origin`. Vertex colours are white.
class MeshHelper {
public:
    static const Maths::Normal defaultGenerationAxis;

    [[nodiscard]] static std::vector<glm::vec3> Transform(const std::vector<glm::vec3>& vectors,
                                                          glm::vec3 origin);
    [[nodiscard]] static std::vector<glm::vec3> Transform(const std::vector<glm::vec3>& vectors,
                                                          const Maths::Normal& generationAxis);
    [[nodiscard]] static std::vector<glm::vec3>
    Transform(const std::vector<glm::vec3>& vectors, glm::vec3 origin, const Maths::Normal& generationAxis);

    /// 24 vertices, 12 triangles; `size` is the full size along each axis.
    static void GenerateCuboid(ProceduralMesh& mesh, glm::vec3 size, glm::vec3 origin,
                               const Maths::Normal& generationAxis, const std::string& name);
    [[nodiscard]] static ProceduralMesh GenerateCuboid(glm::vec3 size, glm::vec3 origin,
                                                       const Maths::Normal& generationAxis,
                                                       const std::string& name);

    /// A truncated cone with its near ring at height `near` and its far ring at height `far`:
    /// 4 × numSides + 4 vertices, 4 × numSides + 1 triangles.
    static void GenerateCone(ProceduralMesh& mesh, float near, float nearRadius, float far, float farRadius,
                             int numSides, glm::vec3 origin, const Maths::Normal& generationAxis,
                             const std::string& name);
    [[nodiscard]] static ProceduralMesh GenerateCone(float near, float nearRadius, float far, float farRadius,
                                                     int numSides, glm::vec3 origin,
                                                     const Maths::Normal& generationAxis,
                                                     const std::string& name);
    /// The radii are near × sin(fov) and far × sin(fov).
    static void GenerateCone(ProceduralMesh& mesh, float near, float far, Maths::Angle fov, int numSides,
                             glm::vec3 origin, const Maths::Normal& generationAxis, const std::string& name);
    [[nodiscard]] static ProceduralMesh GenerateCone(float near, float far, Maths::Angle fov, int numSides,
                                                     glm::vec3 origin, const Maths::Normal& generationAxis,
                                                     const std::string& name);

    static void GenerateCylinder(ProceduralMesh& mesh, float height, float radius, int nbSides,
                                 glm::vec3 origin, const Maths::Normal& generationAxis,
                                 const std::string& name);
    [[nodiscard]] static ProceduralMesh GenerateCylinder(float height, float radius, int nbSides,
                                                         glm::vec3 origin,
                                                         const Maths::Normal& generationAxis,
                                                         const std::string& name);

    /// A four-sided cone of the field of view.
    static void GenerateFrustum(ProceduralMesh& mesh, float near, float far, Maths::Angle fov,
                                glm::vec3 origin, const Maths::Normal& generationAxis,
                                const std::string& name);
    [[nodiscard]] static ProceduralMesh GenerateFrustum(float near, float far, Maths::Angle fov,
                                                        glm::vec3 origin, const Maths::Normal& generationAxis,
                                                        const std::string& name);

    /// Ring radius 1, tube radius 0.3, 24 by 18 segments: 475 vertices and 2850 indices, the last 150
    /// of them 0 (triangles of no area).
    static void GenerateTorus(ProceduralMesh& mesh, glm::vec3 origin, const Maths::Normal& generationAxis,
                              const std::string& name);
    [[nodiscard]] static ProceduralMesh GenerateTorus(glm::vec3 origin, const Maths::Normal& generationAxis,
                                                      const std::string& name);

    /// 24 longitudes by 16 latitude rings: 402 vertices and 2412 indices, the last 108 of them 0. It is
    /// moved to `origin` and never turned: its poles are on the y axis.
    static void GenerateSphere(ProceduralMesh& mesh, float radius, glm::vec3 origin, const std::string& name);
    [[nodiscard]] static ProceduralMesh GenerateSphere(float radius, glm::vec3 origin,
                                                       const std::string& name);
};

} // namespace Torvane::Helper
