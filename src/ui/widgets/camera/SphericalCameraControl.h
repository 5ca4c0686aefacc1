#pragma once

#include "core/execution/EngineBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/world/ViewCamera.h"
#include "ui/widgets/maths/Angle.h"
#include "ui/widgets/maths/Normal.h"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Torvane::CameraManagement {

/// A ray from the camera's near plane through a screen point.
struct CameraRay {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
};

/// What a camera rig offers to those that steer it.
class ISphericalCameraControlProxy {
public:
    virtual ~ISphericalCameraControlProxy() = default;
    /// Looks along `lookAtDirection` at `pivot` from `sphereRadius` metres away.
    virtual void UpdateCamera(glm::vec3 pivot, const Maths::Normal& lookAtDirection, float sphereRadius) = 0;
    virtual void UpdateCamera(glm::vec3 pivot, const Maths::Normal& lookAtDirection, float sphereRadius,
                              Maths::Angle fieldOfView) = 0;
    virtual void UpdateCamera(glm::vec3 position, glm::quat rotation, Maths::Angle fieldOfView) = 0;
    virtual void UpdateCamera(glm::vec3 position, glm::quat rotation) = 0;
    [[nodiscard]] virtual Engine::ViewCamera* cameraComponent() const = 0;
    [[nodiscard]] virtual glm::vec3 cameraPosition() const = 0;
    [[nodiscard]] virtual glm::quat cameraRotation() const = 0;
    [[nodiscard]] virtual Maths::Angle cameraFieldOfView() const = 0;
    virtual void CopyFromCamera(const Engine::ViewCamera& camera) = 0;
    /// Viewport x and y run 0 to 1 from the lower left; z is metres in front of the camera.
    [[nodiscard]] virtual glm::vec3 WorldToViewportPoint(glm::vec3 point) const = 0;
    [[nodiscard]] virtual glm::vec3 ViewportToWorldPoint(glm::vec3 point) const = 0;
    /// Screen x and y in pixels from the lower left; z is metres in front of the camera.
    [[nodiscard]] virtual glm::vec3 WorldSpaceToScreenSpace(glm::vec3 point) const = 0;
    [[nodiscard]] virtual glm::vec3 ScreenSpaceToWorldSpace(glm::vec3 point) const = 0;
    [[nodiscard]] virtual glm::vec3 WorldSpaceToLocalSpace(glm::vec3 point) const = 0;
    [[nodiscard]] virtual glm::vec3 LocalSpaceToWorldSpace(glm::vec3 point) const = 0;
    /// Fail when the turned direction is not of unit length (a scaled camera).
    [[nodiscard]] virtual Maths::Normal WorldSpaceToLocalSpace(const Maths::Normal& direction) const = 0;
    [[nodiscard]] virtual Maths::Normal LocalSpaceToWorldSpace(const Maths::Normal& direction) const = 0;
    [[nodiscard]] virtual CameraRay ScreenPointToRay(float x, float y) const = 0;
    virtual void SetruntimeAnimatorController(Engine::AnimatorController* controller) = 0;
    virtual void SetAnimationTrigger(int id) = 0;
    virtual void SetAnimationValue(int id, bool value) = 0;
    virtual void SetAnimationValue(int id, float value) = 0;
    virtual void SetAnimationValue(int id, int value) = 0;
};

/// A rig that owns one camera and places it on a sphere about a pivot. It finds its camera among
/// its own object and children at creation, or makes one in a child "main_camera".
class SphericalCameraControl : public EngineBehaviour, public ISphericalCameraControlProxy {
    VANTREL_TYPE(SphericalCameraControl, EngineBehaviour)
public:
    enum class DepthTextureMode : std::int32_t { None = 0, Depth = 1, DepthNormals = 2 };

    void UpdateCamera(glm::vec3 pivot, const Maths::Normal& lookAtDirection, float sphereRadius) override;
    void UpdateCamera(glm::vec3 pivot, const Maths::Normal& lookAtDirection, float sphereRadius,
                      Maths::Angle fieldOfView) override;
    void UpdateCamera(glm::vec3 position, glm::quat rotation, Maths::Angle fieldOfView) override;
    void UpdateCamera(glm::vec3 position, glm::quat rotation) override;
    [[nodiscard]] Engine::ViewCamera* cameraComponent() const override { return mainCamera.Get(); }
    [[nodiscard]] glm::vec3 cameraPosition() const override { return GetTransform().Position(); }
    [[nodiscard]] glm::quat cameraRotation() const override { return GetTransform().Rotation(); }
    [[nodiscard]] Maths::Angle cameraFieldOfView() const override;
    void CopyFromCamera(const Engine::ViewCamera& camera) override;
    [[nodiscard]] glm::vec3 WorldToViewportPoint(glm::vec3 point) const override;
    [[nodiscard]] glm::vec3 ViewportToWorldPoint(glm::vec3 point) const override;
    [[nodiscard]] glm::vec3 WorldSpaceToScreenSpace(glm::vec3 point) const override;
    [[nodiscard]] glm::vec3 ScreenSpaceToWorldSpace(glm::vec3 point) const override;
    [[nodiscard]] glm::vec3 WorldSpaceToLocalSpace(glm::vec3 point) const override;
    [[nodiscard]] glm::vec3 LocalSpaceToWorldSpace(glm::vec3 point) const override;
    [[nodiscard]] Maths::Normal WorldSpaceToLocalSpace(const Maths::Normal& direction) const override;
    [[nodiscard]] Maths::Normal LocalSpaceToWorldSpace(const Maths::Normal& direction) const override;
    [[nodiscard]] CameraRay ScreenPointToRay(float x, float y) const override;
    void SetruntimeAnimatorController(Engine::AnimatorController* controller) override;
    void SetAnimationTrigger(int id) override;
    void SetAnimationValue(int id, bool value) override;
    void SetAnimationValue(int id, float value) override;
    void SetAnimationValue(int id, int value) override;

    [[nodiscard]] Engine::Animator* GetAnimator() const { return animator.Get(); }
    /// Tags the camera's object "MainCamera".
    void MarkAsMain();
    /// Gives the camera's object an animator, which the rig then drives.
    void MarkAsAnimatable();
    [[nodiscard]] DepthTextureMode depthTextureMode() const { return depthTexture; }
    void SetdepthTextureMode(DepthTextureMode value) { depthTexture = value; }
    // The lens effects are switched off whatever the flag says: the diorama is drawn without them.
    void SetHDREnabled(bool) { hdr = false; }
    void SetMSAAEnabled(bool) { msaa = false; }
    void SetOcclusionCullingEnabled(bool) { occlusionCulling = false; }
    [[nodiscard]] bool HDREnabled() const { return hdr; }
    [[nodiscard]] bool MSAAEnabled() const { return msaa; }
    [[nodiscard]] bool OcclusionCullingEnabled() const { return occlusionCulling; }

    void OnCreated() override;

private:
    static void Describe(Engine::TypeBuilder<SphericalCameraControl>& type);
    [[nodiscard]] Engine::Camera Lens() const { return mainCamera->ToCamera(); }
    [[nodiscard]] Engine::Transform& CameraTransform() const { return mainCamera->GetTransform(); }

    Engine::Ref<Engine::ViewCamera> mainCamera;
    Engine::Ref<Engine::Animator> animator;
    DepthTextureMode depthTexture = DepthTextureMode::None;
    bool hdr = true;
    bool msaa = true;
    bool occlusionCulling = true;
};

} // namespace Torvane::CameraManagement
