/*
 * Draws copies of templates into textures with one shared camera that stays switched off.
 * CreateRenderTexture makes the private scene when there is none and hangs a new inactive target
 * in it; a set-up method of the target then makes the texture and the copy, and Render switches
 * that target on, lends the camera its projection and captures. The targets share camera, canvas
 * and layer, so they stay inactive between draws to keep out of each other's pictures. Releasing
 * the last managed object unloads the scene, while a texture handed out lives on with its holder.
 */
#include "ui/binding/media/UiRenderTextureManager.h"

#include "core/scenes/SceneInitialiser.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Instantiate.h"
#include "engine/object/SceneObject.h"
#include "engine/render/RenderTarget.h"
#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/world/CameraCapture.h"
#include "engine/world/ViewCamera.h"

VANTREL_REGISTER(Torvane::Ui::UiRenderTextureManager)
VANTREL_REGISTER(Torvane::Ui::UiRenderTexture)

namespace Torvane::Ui {

RenderTexture::RenderTexture(int w, int h) : width(w), height(h) {
    // Checked before anything is allocated: 0 by 256 is refused, 1 by 1 passes.
    if (w <= 0 || h <= 0)
        throw Engine::ArgumentError("A render texture needs a width and a height above 0");
    if (!Engine::Application::Current().GetServices().Find<Engine::CameraCapture>())
        return; // no graphics device: the size is kept, nothing is drawn
    target = std::make_unique<Engine::RenderTarget>(glm::ivec2(w, h));
    SetDeviceTexture(target->Texture(), w, h);
}

// Defined here because the header only forward-declares RenderTarget, and the unique_ptr needs the
// complete type to delete it.
RenderTexture::~RenderTexture() = default;

// The manager.

void UiRenderTextureManager::Describe(Engine::TypeBuilder<UiRenderTextureManager>&) {}

Engine::ViewCamera* UiRenderTextureManager::RenderCamera() const { return renderCamera.Get(); }

Engine::Canvas* UiRenderTextureManager::RenderCanvas() const { return renderCanvas.Get(); }

// The layer and the scene manager are both checked before any object is made, so a missing one
// leaves nothing half built and `scene` still empty.
void UiRenderTextureManager::PrepareScene() {
    Engine::Application& app = App();
    const int layer = Engine::LayerNames::Of(app).NameToLayer(RenderLayerName);
    if (layer < 0)
        throw Engine::InvalidOperationError(
            "UiRenderTextureManager requires an assigned layer called \"RenderTexture\"");
    // The cast gives null for an initialiser of another kind as well as for none, and both end in
    // the error below.
    auto* sceneInitialiser = dynamic_cast<Hierarchy::SceneInitialiser*>(GetInitialiser());
    SceneManager* sceneManager = sceneInitialiser ? sceneInitialiser->GetSceneManager() : nullptr;
    if (!sceneManager)
        throw Engine::InvalidOperationError("UiRenderTextureManager needs a scene manager to make its scene");
    renderLayer = layer;

    Engine::SceneObject& cameraObject = Engine::SceneObject::Create("RenderTexture Camera");
    Engine::SceneObject& canvasObject = Engine::SceneObject::Create("RenderTexture Canvas");
    scene = sceneManager->CreateScene("uirendertexturescene", true, {&cameraObject, &canvasObject});

    auto& camera = cameraObject.AddComponent<Engine::ViewCamera>();
    canvasObject.AddComponent<Engine::RectTransform>();
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvasObject.AddComponent<Engine::Raycaster>();
    cameraObject.SetLayer(layer);
    canvasObject.SetLayer(layer);
    // Switched off, so the game never draws through it: it draws only when a target asks.
    camera.SetEnabled(false);
    // All four channels are zero, so the parts of the texture that the copy does not cover stay
    // transparent.
    camera.clearColour = {0, 0, 0, 0};
    // One bit for the one layer: layer 8 gives 256. The 64-bit one matters at the top, as layer 31
    // gives 2147483648, more than a 32-bit int holds.
    camera.layerMask = std::int64_t{1} << layer;
    canvas.SetRenderMode(Engine::RenderMode::Camera);
    canvas.SetRenderCamera(&camera);
    renderCamera = camera;
    renderCanvas = canvas;
}

UiRenderTexture& UiRenderTextureManager::CreateRenderTexture(bool ui, bool persistDeactivate) {
    if (!scene)
        PrepareScene();
    Engine::SceneObject& object = scene->CreateSceneObject("RenderTexture Target");
    auto& target = object.AddComponent<UiRenderTexture>();
    if (ui) {
        target.ConfigureForUi();
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetParent(&renderCanvas->GetTransform(), false);
        rect.SetLocalScale(glm::vec3(1));
        rect.SetLocalPosition(glm::vec3(0));
        rect.SetAnchoredPosition({0, 0});
        // Anchors in opposite corners with a size delta of zero give the target the size of its
        // parent: on a canvas of 800 by 600 it is 800 by 600.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({0, 0});
    } else {
        object.GetTransform().SetParent(&renderCamera->GetTransform());
    }
    object.SetLayer(renderLayer);
    // Stays off until Render switches it on for the length of one capture.
    object.SetActive(false);
    // Registration makes the target count in ManagedCount, by which Release decides whether the
    // scene may go.
    RegisterManaged(&target);
    if (persistDeactivate)
        PersistManagedObject(target);
    return target;
}

Engine::SceneObject& UiRenderTextureManager::SetupRenderTexture(UiRenderTexture& target) {
    Engine::SceneObject* original = target.prefab.Get();
    if (!original)
        throw Engine::ArgumentError("A render texture needs a template to draw");
    Engine::Transform& place = target.GetTransform();
    // The copy hangs below the target, so switching the target on and off does the same for the
    // copy.
    Engine::SceneObject& copy = Engine::Instantiate(*original, &place, false);
    // The offset is added as it stands, without being turned by any rotation: a target at (1, 0,
    // 0) with offset (0, 0, 5) puts its copy at (1, 0, 5).
    copy.GetTransform().SetPositionAndRotation(place.Position() + target.offset, target.rotation);
    // The camera sees just the render layer, so the whole subtree has to move there; a child left
    // on the template's layer would be missing from the picture.
    copy.ForEachInSubtree([this](const Engine::SceneObject& each) {
        const_cast<Engine::SceneObject&>(each).SetLayer(renderLayer);
    });
    return copy;
}

void UiRenderTextureManager::Render(UiRenderTexture& target) {
    Engine::ViewCamera* camera = renderCamera.Get();
    if (!camera)
        throw Engine::InvalidOperationError("The render texture's scene has gone");
    Engine::SceneObject& object = target.GetSceneObject();
    object.SetActive(true);
    // The camera is shared, so the whole projection is written before each draw; a value left out
    // would come from the target drawn before.
    camera->nearPlane = target.nearPlane;
    camera->farPlane = target.farPlane;
    camera->orthographic = target.orthographic;
    camera->orthographicSize = target.orthographicSize;
    camera->fieldOfView = target.fov;
    // Without a graphics device, or before a set-up has made the texture, the capture is skipped
    // and the target just goes back to inactive.
    Engine::CameraCapture* capture = App().GetServices().Find<Engine::CameraCapture>();
    if (capture && target.texture && target.texture->Target())
        capture->Render(*camera, *target.texture->Target());
    object.SetActive(false);
}

void UiRenderTextureManager::Release(UiRenderTexture& target) {
    ReleaseManagedObject(target);
    // Counted after the release, so 0 means that this target was the last.
    if (ManagedCount() == 0)
        Finish();
}

// The members are emptied before the unload, so Prepared is already false while it runs and the
// next CreateRenderTexture builds a new scene.
void UiRenderTextureManager::Finish() {
    // The camera has no texture of its own between draws, so there is nothing to clear on it.
    const std::shared_ptr<IScene> leaving = std::move(scene);
    scene.reset();
    renderCamera = {};
    renderCanvas = {};
    if (leaving)
        leaving->Unload(false);
}

// Unlike Finish, this drops the references without calling Unload.
void UiRenderTextureManager::OnShutdown() {
    Manager::OnShutdown();
    scene.reset();
    renderCamera = {};
    renderCanvas = {};
}

// A target.

void UiRenderTexture::Describe(Engine::TypeBuilder<UiRenderTexture>&) {}

UiRenderTextureManager& UiRenderTexture::OwningManager() const {
    UiRenderTextureManager* owner = Manager();
    if (!owner)
        throw Engine::InvalidOperationError("This render texture has been released");
    return *owner;
}

void UiRenderTexture::CommonSetup(int width, int height, const Engine::SceneObject& prefabTemplate,
                                  glm::vec3 positionOffset, glm::quat copyRotation, float cameraNear,
                                  float cameraFar) {
    // Fetched first, so a released target throws before any of its fields change.
    UiRenderTextureManager& owner = OwningManager();
    // Each set-up makes a new texture; one handed out earlier keeps its picture. A bad size throws
    // here, with the former set-up still in place.
    texture = std::make_shared<RenderTexture>(width, height);
    prefab = const_cast<Engine::SceneObject&>(prefabTemplate);
    offset = positionOffset;
    rotation = copyRotation;
    nearPlane = cameraNear;
    farPlane = cameraFar;
    // The former copy goes at once, not later, so that a Render right after this draws the new
    // copy alone.
    if (Engine::SceneObject* previous = prefabInstance.Get())
        App().DestroyImmediate(*previous);
    // Comes last because the manager reads the template, offset and rotation stored above.
    prefabInstance = owner.SetupRenderTexture(*this);
}

void UiRenderTexture::Setup(int width, int height, const Engine::SceneObject& prefabTemplate,
                            glm::vec3 positionOffset, glm::quat copyRotation, float cameraNear,
                            float cameraFar, float cameraFieldOfView) {
    if (ui)
        throw Engine::InvalidOperationError("Cannot call Setup() on a UI render texture");
    CommonSetup(width, height, prefabTemplate, positionOffset, copyRotation, cameraNear, cameraFar);
    orthographic = false;
    fov = cameraFieldOfView;
}

void UiRenderTexture::SetupOrthographic(int width, int height, const Engine::SceneObject& prefabTemplate,
                                        glm::vec3 positionOffset, glm::quat copyRotation, float cameraNear,
                                        float cameraFar, float cameraSize) {
    if (ui)
        throw Engine::InvalidOperationError("Cannot call SetupOrthographic() on a UI render texture");
    CommonSetup(width, height, prefabTemplate, positionOffset, copyRotation, cameraNear, cameraFar);
    orthographic = true;
    orthographicSize = cameraSize;
}

void UiRenderTexture::SetupUi(int width, int height, const Engine::SceneObject& uiTemplate) {
    if (!ui)
        throw Engine::InvalidOperationError("Cannot call SetupUi() on a non-UI render texture");
    // This glm constructor takes w first, so (1, 0, 0, 0) is no rotation. The last two numbers are
    // the near and far planes.
    CommonSetup(width, height, uiTemplate, glm::vec3(0), glm::quat(1, 0, 0, 0), 50, 150);
    orthographic = false;
    fov = 45;
}

void UiRenderTexture::Render() { OwningManager().Render(*this); }

std::shared_ptr<RenderTexture> UiRenderTexture::RenderAndRelease() {
    UiRenderTextureManager& owner = OwningManager();
    owner.Render(*this);
    // Taken before the release, after which this target must not be touched.
    std::shared_ptr<RenderTexture> result = texture;
    owner.Release(*this);
    return result;
}

void UiRenderTexture::OnShutdown() {
    // Asked before the base class shuts down, so the answer does not depend on what that does to
    // the link.
    const bool owned = GetOwningManager() != nullptr;
    ManagedBehaviour::OnShutdown();
    if (owned && GetSceneObject().IsAlive())
        App().Destroy(GetSceneObject());
}

} // namespace Torvane::Ui
