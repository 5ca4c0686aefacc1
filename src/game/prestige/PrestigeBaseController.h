#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/Codecs.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Game {

/// The looks of the base that change with every prestige: one look of each set is shown for the
/// number of prestiges, and the last look stays once the count passes the list.
class PrestigeBaseController : public Engine::Component {
    VANTREL_TYPE(PrestigeBaseController, Engine::Component)
public:
    /// One set of looks, one a prestige count.
    struct PrestigeLevel {
        std::vector<Engine::Ref<Engine::Transform>> prestigeObjects;
        static void Describe(Engine::RecordBuilder<PrestigeLevel>& record);
    };
    /// The ground of one prestige count, before and after the later hangars are built.
    struct GroundObject {
        Engine::Ref<Engine::Transform> firstGround;
        Engine::Ref<Engine::Transform> secondGround;
        static void Describe(Engine::RecordBuilder<GroundObject>& record);
    };
    struct PrestigeLevelGround {
        std::vector<GroundObject> groundObjects;
        static void Describe(Engine::RecordBuilder<PrestigeLevelGround>& record);
    };

    /// Shows the looks and the ground of `prestiges`; the ground in its second form once
    /// `laterHangarsUnlocked`.
    void SetPrestigeLevel(int prestiges, bool laterHangarsUnlocked);
    /// Which of `count` looks shows for `prestiges`: that one, or the last past the end; -1 for none.
    [[nodiscard]] static int ShownIndex(int count, int prestiges);

    std::vector<PrestigeLevel> prestigeLevels;
    PrestigeLevelGround prestigleLevelGround;

private:
    static void Describe(Engine::TypeBuilder<PrestigeBaseController>& type);
};

} // namespace Game
