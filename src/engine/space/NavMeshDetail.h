#pragma once

// Library types behind NavMesh and NavCrowd; included only by their sources.

#include "engine/space/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/vec3.hpp>

namespace Engine {

struct NavMesh::Detail {
    NavMeshSettings settings;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    int polygonCount = 0;

    ~Detail();
    /// Half size of the box searched around a point that should lie on the mesh (metres).
    glm::vec3 NearExtents() const;
    /// The polygon under or nearest to `point` within `extents`, or 0.
    dtPolyRef Nearest(const glm::vec3& point, const glm::vec3& extents, glm::vec3& onMesh) const;
};

inline const float* Floats(const glm::vec3& v) { return &v.x; }
inline float* Floats(glm::vec3& v) { return &v.x; }
inline glm::vec3 Vec(const float* f) { return {f[0], f[1], f[2]}; }

} // namespace Engine
