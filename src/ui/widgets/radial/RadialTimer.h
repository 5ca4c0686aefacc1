#pragma once

#include "engine/animation/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/world/ViewCamera.h"

/// A ring in the world that fills with progress, faces the camera, and tells its animator (bool
/// "Active") when it starts and stops showing.
class RadialTimer : public Engine::Component {
    VANTREL_TYPE(RadialTimer, Engine::Component)
public:
    /// Shows `progress` (0 to 1) when `show`, an empty ring otherwise.
    void UpdateTimer(float progress, bool show);
    [[nodiscard]] float FillAmmount() const { return fill; }
    void SetFillAmmount(float value) { fill = value; }
    [[nodiscard]] bool ToggleShow() const { return toggleShow; }

    void SetImage(Engine::UiImage* image) { radialImage = Engine::Ref<Engine::UiImage>(image); }
    void SetAnimator(Engine::Animator* value) { animator = Engine::Ref<Engine::Animator>(value); }
    void SetCamera(Engine::ViewCamera* value) { cam = Engine::Ref<Engine::ViewCamera>(value); }
    void SetDontLookAtCam(bool value) { dontLookAtCam = value; }

    void OnCreated() override;

private:
    static void Describe(Engine::TypeBuilder<RadialTimer>& type);
    void SetActive(bool value);

    Engine::Ref<Engine::UiImage> radialImage;
    Engine::Ref<Engine::Animator> animator;
    int animActive = 0;
    Engine::Ref<Engine::ViewCamera> cam;
    bool dontLookAtCam = false;
    bool toggleShow = false;
    float fill = 0;
};
