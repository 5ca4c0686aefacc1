/*
 * Drives the progress bars and money pops that float over places in the world. On creation a meter
 * remembers its parent as anchor, moves under a common root and subscribes to the camera
 * controller that all meters share. SetProgress then fills the bar and decides whether it shows,
 * from the value, the `visible` flag and the camera's zoom. ProgressMeterVisibility sets that flag
 * as the model enters or leaves the screen. Hiding takes effect at once, while showing waits for
 * the next accepted progress value.
 */
#include "game/world/levels/ProgressMeter.h"

#include "engine/app/Application.h"
#include "engine/object/Scene.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/world/ModelRenderer.h"
#include "game/world/camera/DragCameraController.h"
#include "template/pool/Pool.h"
#include "template/pool/PooledParticleSystem.h"

#include <cmath>

VANTREL_REGISTER(Game::ProgressMeter)
VANTREL_REGISTER(Game::ProgressMeterVisibility)

namespace Game {

namespace {

constexpr glm::vec3 WorldUp(0, 1, 0);

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

Engine::SceneObject* ChildNamed(const Engine::Transform& transform, std::string_view name) {
    Engine::Transform* child = transform.Find(name);
    return child ? &child->GetSceneObject() : nullptr;
}

} // namespace

void ProgressMeter::Describe(Engine::TypeBuilder<ProgressMeter>& type) {
    type.Field("background", &ProgressMeter::background)
        .Field("progressImage", &ProgressMeter::progressImage)
        .Field("progressBar", &ProgressMeter::progressBar)
        .Field("animation", &ProgressMeter::animation)
        .Field("coinsShadow", &ProgressMeter::coinsShadow)
        .Field("coins", &ProgressMeter::coins)
        .Field("coinsEffect", &ProgressMeter::coinsEffect)
        .Field("extraOffset", &ProgressMeter::extraOffset);
}

void ProgressMeter::OnCreated() {
    // Unwritten parts default to the children of the obvious names.
    if (!background)
        background = ChildNamed(GetTransform(), "Background");
    if (!animation)
        animation = ChildNamed(GetTransform(), "Money");
    Engine::Transform* parent = GetTransform().Parent();
    // The anchor must be noted before the move below, since afterwards the parent is the common
    // root.
    parentTransform = parent;
    Engine::Transform& root = ProgressRoot();
    if (parent != &root)
        GetTransform().SetParent(&root, true);
    ShowBackground(false);
    ShowAnimation(false);
    // The camera has to be found first, as RefreshRotation does nothing without it.
    FindCamera();
    RefreshRotation();
}

void ProgressMeter::OnEnabled() {
    // Calls SetFill directly, past the threshold in SetProgress, so that an enabled meter starts
    // empty in any case.
    SetFill(0);
    RefreshRotation();
}

// The first meter of a scene creates the root; later ones find it by name.
Engine::Transform& ProgressMeter::ProgressRoot() {
    Engine::Scene& scene = GetSceneObject().GetScene();
    if (Engine::SceneObject* root = scene.FindRoot(RootName))
        return root->GetTransform();
    return Engine::SceneObject::Create(RootName, &scene).GetTransform();
}

// With an image, its fill amount is the value that counts; the stored fill serves meters that have
// only a bar or neither.
float ProgressMeter::Progress() const { return progressImage ? progressImage->FillAmount() : fill; }

void ProgressMeter::SetFill(float value) {
    fill = value;
    if (progressImage)
        progressImage->SetFillAmount(value);
    if (progressBar) {
        glm::vec3 scale = progressBar->LocalScale();
        // A negative value would mirror the bar, so its scale stops at 0; the image and the stored
        // fill receive the value as given.
        scale.x = std::max(value, 0.0f);
        progressBar->SetLocalScale(scale);
    }
}

bool ProgressMeter::BackgroundShown() const { return background && background->ActiveSelf(); }

void ProgressMeter::ShowBackground(bool show) { SetActive(background, show); }

void ProgressMeter::ShowAnimation(bool show) { SetActive(animation, show); }

void ProgressMeter::SetProgress(float value) {
    // The comparison is with the last value drawn, so small steps add up: from 0.50, a call with
    // 0.51 is skipped, but 0.53 is drawn. Above 0.9 every value passes, so that the bar can reach
    // its end.
    if (value <= 0.9f && std::abs(value - Progress()) <= UPDATE_THRESHOLD)
        return;
    SetFill(value);
    // Place and rotation are brought up to date while the background is hidden, before it can
    // appear; a bar already showing is not moved by progress.
    if (!BackgroundShown()) {
        const bool show = visible && ShowProgressMeters();
        if (!show)
            ShowAnimation(false);
        PlaceAtAnchor();
        RefreshRotation();
    }
    const bool positive = value > 0;
    // The background is touched only when it disagrees with the value: a drop to 0 hides it, and a
    // value above 0 shows it if flag and zoom allow. This is also how a bar hidden by OffScreen or
    // by zoom comes back.
    if (positive != BackgroundShown())
        ShowBackground(positive && visible && ShowProgressMeters());
}

void ProgressMeter::PlaceAtAnchor() {
    // The offset is added straight up in world space: an anchor at height 2 with an offset of 1.5
    // puts the meter at 3.5. Without an anchor the meter stays where it is.
    if (parentTransform)
        GetTransform().SetPosition(parentTransform->Position() + WorldUp * extraOffset);
}

void ProgressMeter::SetExtraOffset(float value) {
    extraOffset = value;
    PlaceAtAnchor();
}

// For a meter with an anchor this place lasts only until PlaceAtAnchor next runs.
void ProgressMeter::SetPosition(const glm::vec3& position) {
    GetTransform().SetPosition(position + WorldUp * extraOffset);
}

void ProgressMeter::CollectMoney(const std::string& amount) {
    // The bar is emptied first because SetProgress may hide the animation; called later, it could
    // put out the pop started here.
    SetProgress(0);
    GetSceneObject().SetActive(true);
    ShowAnimation(false);
    ShowAnimation(true); // shown afresh, its animator plays the pop from the start
    if (coins)
        coins->SetText(amount);
    if (coinsShadow)
        coinsShadow->SetText(amount);
    if (coinsEffect) {
        // The effect plays at the anchor itself, without the meter's extra offset.
        const glm::vec3 at = parentTransform ? parentTransform->Position() : GetTransform().Position();
        Template::Pool::GetObject<Template::PooledParticleSystem>(*coinsEffect, &ProgressRoot(), at);
    }
}

// Acts on the shared root, so a call on one meter affects all those under it in the scene.
void ProgressMeter::ToggleProgressHolder(bool show) { ProgressRoot().GetSceneObject().SetActive(show); }

void ProgressMeter::OffScreen() {
    if (!visible)
        return;
    visible = false;
    ShowBackground(false);
    ShowAnimation(false);
}

// Sets the flag alone; the bar itself returns with the next accepted SetProgress above 0.
void ProgressMeter::OnScreen() { visible = ShowProgressMeters(); }

// Handles hiding only; after zooming in, SetProgress brings the bar back.
void ProgressMeter::ZoomLevelChanged() {
    if (BackgroundShown() && !ShowProgressMeters())
        ShowBackground(false);
}

void ProgressMeterVisibility::OnCreated() {
    parentRenderer = GetSceneObject().GetComponentInChildren<Engine::ModelRenderer>(true);
    if (parentRenderer)
        subscription = parentRenderer->VisibilityChanged.Subscribe(
            Token(), [this](bool seen) { OnVisibilityChanged(seen); });
}

// Reports the present state, for a meter linked after the last change event. The renderer is
// looked up again if there was none at creation, and having none counts as off screen.
void ProgressMeterVisibility::Refresh() {
    if (!parentRenderer)
        parentRenderer = GetSceneObject().GetComponentInChildren<Engine::ModelRenderer>(true);
    OnVisibilityChanged(parentRenderer && parentRenderer->IsVisible());
}

void ProgressMeterVisibility::OnVisibilityChanged(bool seen) {
    // Events that arrive before SetProgressMeter has linked a meter are dropped.
    if (!progressMeter)
        return;
    if (seen)
        progressMeter->OnScreen();
    else
        progressMeter->OffScreen();
}

void ProgressMeterVisibility::OnDestroyed() {
    if (parentRenderer && subscription)
        parentRenderer->VisibilityChanged.Unsubscribe(subscription);
}

} // namespace Game

namespace Game {

// The scene's camera controller, found once by the first meter and shared by all of them: meters turn
// when the view turns and hide when it zooms out, with no work of their own each frame.
void ProgressMeter::FindCamera() {
    // The link is a shared service, so the scene is searched only while it holds no camera; a
    // meter created before any controller exists leaves the search to the next one.
    CameraLink& link = App().GetServices().FindOrCreate<CameraLink>();
    if (!link.camera) {
        const auto found = App().FindAll<DragCameraController>(true);
        if (!found.empty())
            link.camera = found.front();
    }
    dragCameraController = link.camera;
    DragCameraController* camera = dragCameraController.Get();
    // An id already held means this meter is subscribed, and a second subscription would run each
    // callback twice.
    if (!camera || rotationSubscription)
        return;
    rotationSubscription = camera->RefreshProgressTimers.Subscribe(Token(), [this] { RefreshRotation(); });
    zoomSubscription = camera->ZoomLevelChanged.Subscribe(Token(), [this] { ZoomLevelChanged(); });
}

bool ProgressMeter::ShowProgressMeters() const {
    const DragCameraController* camera = dragCameraController.Get();
    return !camera || camera->ShowProgressMeters();
}

// The meter looks the way the camera looks, so that its face is square to the screen.
void ProgressMeter::RefreshRotation() {
    const DragCameraController* camera = dragCameraController.Get();
    if (!camera)
        return;
    GetTransform().SetRotation(camera->GetTransform().Rotation());
}

void ProgressMeter::OnDestroyed() {
    // Both callbacks capture this meter, so they must be gone from the camera before the meter is.
    // An id of 0 means nothing was subscribed.
    if (DragCameraController* camera = dragCameraController.Get()) {
        if (rotationSubscription)
            camera->RefreshProgressTimers.Unsubscribe(rotationSubscription);
        if (zoomSubscription)
            camera->ZoomLevelChanged.Unsubscribe(zoomSubscription);
    }
    rotationSubscription = zoomSubscription = 0;
}

} // namespace Game
