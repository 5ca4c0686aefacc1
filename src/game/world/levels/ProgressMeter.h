#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

#include <glm/vec3.hpp>
#include <string>

namespace Engine {
class Animator;
class ModelRenderer;
class TextLabel;
class UiImage;
} // namespace Engine

namespace Game {

class DragCameraController;

/// The bar in the world over a station or a queue, which also pops the money that a finished product
/// earns. Meters live under one common root, not under their anchor, so that they keep their size
/// and face the camera; they turn only when the camera reports a change.
class ProgressMeter : public Engine::Component {
    VANTREL_TYPE(ProgressMeter, Engine::Component)
public:
    /// Fill changes smaller than this below 90 % are skipped.
    static constexpr float UPDATE_THRESHOLD = 0.02f;
    /// The name of the object under which every meter of a scene lives.
    static constexpr const char* RootName = "Progress Meters";

    [[nodiscard]] float Progress() const;
    void SetProgress(float value);
    [[nodiscard]] float ExtraOffset() const { return extraOffset; }
    void SetExtraOffset(float value);
    void SetPosition(const glm::vec3& position);
    /// Empties the bar and pops `amount` with its coin effect.
    void CollectMoney(const std::string& amount);
    /// Shows or hides every meter at once.
    void ToggleProgressHolder(bool show);
    void RefreshRotation();
    void OnScreen();
    void OffScreen();
    void ZoomLevelChanged();

    [[nodiscard]] bool Visible() const { return visible; }
    void SetVisible(bool value) { visible = value; }
    [[nodiscard]] Engine::SceneObject* Background() const { return background.Get(); }
    [[nodiscard]] Engine::Transform* Anchor() const { return parentTransform.Get(); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    static void Describe(Engine::TypeBuilder<ProgressMeter>& type);
    /// Whether the camera is close enough for meters; true without a camera controller.
    [[nodiscard]] bool ShowProgressMeters() const;
    [[nodiscard]] Engine::Transform& ProgressRoot();
    void FindCamera();
    void SetFill(float value);
    void PlaceAtAnchor();
    [[nodiscard]] bool BackgroundShown() const;
    void ShowBackground(bool show);
    void ShowAnimation(bool show);

    Engine::Ref<Engine::SceneObject> background;
    Engine::Ref<Engine::UiImage> progressImage;
    Engine::Ref<Engine::Transform> progressBar; // a bar in the world, stretched on x by the fill
    Engine::Ref<Engine::SceneObject> animation; // the money pop, on its own object
    Engine::Ref<Engine::TextLabel> coinsShadow;
    Engine::Ref<Engine::TextLabel> coins;
    Engine::Ref<Engine::SceneObject> coinsEffect; // template of a pooled particle effect
    float extraOffset = 0;
    Engine::Ref<Engine::Transform> parentTransform;
    bool visible = true;
    float fill = 0; // the bar's fill when there is no image
    /// The camera controller every meter of a run listens to.
    struct CameraLink {
        Engine::Ref<DragCameraController> camera;
    };
    Engine::Ref<DragCameraController> dragCameraController;
    Engine::SubscriptionId rotationSubscription = 0;
    Engine::SubscriptionId zoomSubscription = 0;
};

/// Tells a meter when the model it belongs to leaves or enters the screen.
class ProgressMeterVisibility : public Engine::Component {
    VANTREL_TYPE(ProgressMeterVisibility, Engine::Component)
public:
    void Refresh();
    void SetProgressMeter(ProgressMeter& meter) { progressMeter = &meter; }
    [[nodiscard]] ProgressMeter* GetProgressMeter() const { return progressMeter.Get(); }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnVisibilityChanged(bool seen);

    Engine::Ref<Engine::ModelRenderer> parentRenderer;
    Engine::Ref<ProgressMeter> progressMeter;
    Engine::SubscriptionId subscription = 0;
};

} // namespace Game
