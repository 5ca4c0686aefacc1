#pragma once

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Codecs.h"

#include <vector>

namespace Game {

/// One visual step of a building: the objects that appear at this level and those it hides. A
/// building shows its levels from the lowest up to its present one.
struct BuildingLevel {
    std::vector<Engine::Ref<Engine::SceneObject>> enableList;
    std::vector<Engine::Ref<Engine::SceneObject>> disableList;

    /// Shows `enableList` (hiding the "unlock_vfx" child of each), then hides `disableList`.
    void Activate() const;
    /// Shows `disableList`, then hides `enableList`.
    void Deactivate() const;
    /// Shows the "unlock_vfx" child of every shown object that has one, so that its effect plays.
    void PlayUnlockVFX() const;

    static void Describe(Engine::RecordBuilder<BuildingLevel>& record) {
        record.Field("enableList", &BuildingLevel::enableList)
            .Field("disableList", &BuildingLevel::disableList);
    }
};

} // namespace Game
