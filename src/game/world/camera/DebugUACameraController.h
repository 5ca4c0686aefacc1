#pragma once

#include "core/logging/DebugManager.h"
#include "core/managers/ManagedObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/types/Codecs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
class SplinePath;
class Transform;
} // namespace Engine

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

/// A camera dolly: carries its object along a path at `speed` path units a second, from `position`;
/// an open path ends it at the last point.
class DollyCart : public Engine::Component {
    VANTREL_TYPE(DollyCart, Engine::Component)
public:
    [[nodiscard]] float PathLength() const;
    void Update() override;

    Engine::Ref<Engine::SplinePath> path;
    float speed = 0;
    float position = 0;

private:
    static void Describe(Engine::TypeBuilder<DollyCart>& type);
};

/// A developer's tool that stages camera shots of the base: the projection, a dolly shot over one
/// training area, or a follow shot of a soldier picked by a tap. It is owned by the game manager and
/// offers its four switches in the debug menu ("UA/..."); no game code uses it.
class DebugUACameraController : public Torvane::ManagedBehaviour<Template::IdleTemplateGameManager> {
    VANTREL_TYPE(DebugUACameraController, Torvane::ManagedBehaviour<Template::IdleTemplateGameManager>)
public:
    enum class InternalAreaId : std::int32_t {
        Area_Null = 0,
        Area_Bomb = 1,
        Area_Gyro = 2,
        Area_RightPlanes = 3,
        Area_Maintenance = 4,
        Area_Fire = 5,
        Area_Falling = 6,
        Area_Pistol = 7,
        Area_Sim = 8,
        Area_Water = 9,
    };
    [[nodiscard]] static std::string_view Name(InternalAreaId area);
    [[nodiscard]] static std::optional<InternalAreaId> ParseArea(std::string_view text);

    /// One shot: the dolly that carries it and the object of its camera.
    struct CamDollyPair {
        InternalAreaId internalAreaID = InternalAreaId::Area_Null;
        Engine::Ref<DollyCart> dolly;
        Engine::Ref<Engine::SceneObject> cam;
        static void Describe(Engine::RecordBuilder<CamDollyPair>& record);
    };

    static constexpr std::uint32_t TapLayerMask = 1u << 10; // the soldiers a follow shot can pick

    void OnInitialise(Torvane::BaseManager& manager) override;
    void OnShutdown() override;

    /// True while the main camera is not orthographic. Setting v tells the drag camera v, then makes
    /// the main camera orthographic for false: true is the perspective view.
    [[nodiscard]] bool Orthographic() const;
    void SetOrthographic(bool value);
    /// Path units (or world units for the follow shot) a second.
    [[nodiscard]] float ScrollSpeed() const { return scrollSpeed; }
    void SetScrollSpeed(float value) { scrollSpeed = value; }
    [[nodiscard]] InternalAreaId AreaId() const { return currentAreaID; }
    /// Stores the area and starts its shot.
    void SetAreaId(InternalAreaId value);
    [[nodiscard]] bool FolllowActive() const { return followActive; }
    /// Stores the flag and forgets the soldier; true starts a follow shot.
    void SetFolllowActive(bool value);

    [[nodiscard]] Engine::Transform* CurrentCharacter() const;
    [[nodiscard]] const CamDollyPair& CurrentDollyPair() const { return currentDollyPair; }

    std::vector<CamDollyPair> dollyPairs;
    Engine::Ref<Engine::Component> camFollow;
    float delayTime = 3; // seconds the shot holds still before the dolly moves

private:
    static void Describe(Engine::TypeBuilder<DebugUACameraController>& type);
    void RegisterOptions();
    void ResetCams();
    Engine::Routine RunCamera(InternalAreaId area);
    Engine::Routine DisableCameraOnFinish();
    Engine::Routine FollowCharacter();
    [[nodiscard]] Engine::Transform* PickSoldier() const;

    float scrollSpeed = 5;
    InternalAreaId currentAreaID = InternalAreaId::Area_Null;
    CamDollyPair currentDollyPair;
    bool followActive = false;
    Engine::Ref<Engine::Transform> currentCharacter;
    Torvane::DebugOptionSet options;
};

} // namespace Game
