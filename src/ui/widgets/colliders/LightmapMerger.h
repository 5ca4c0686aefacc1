#pragma once

#include "engine/object/Component.h"

#include <glm/vec4.hpp>
#include <vector>

namespace Torvane {

/// What a mesh renderer offers to be pointed at a baked lightmap.
class ILightmapReceiver {
public:
    virtual ~ILightmapReceiver() = default;
    /// `scaleOffset`: x and y scale, z and w offset of the lightmap coordinates. The receiver also
    /// refreshes what it draws with from the lightmap.
    virtual void SetLightmap(int lightmapIndex, glm::vec4 scaleOffset) = 0;
};

namespace Utilities {

/// Points every lightmap receiver on its object and the object's active descendants at one lightmap
/// when enabled, then removes itself when it starts.
class LightmapMerger final : public Engine::Component {
    VANTREL_TYPE(LightmapMerger, Engine::Component)
public:
    static constexpr int NoLightmap = -1;

    float scaleInLightmap = 1; // authored data, not read at run time
    int lightMapIndex = NoLightmap;
    glm::vec4 lightmapScaleOffset{1, 1, 0, 0};

    void OnEnabled() override;
    void OnStarted() override;

private:
    static void Describe(Engine::TypeBuilder<LightmapMerger>& type);
    void PointAtLightmap(const Engine::SceneObject& object, std::vector<ILightmapReceiver*>& scratch);
};

} // namespace Utilities
} // namespace Torvane
