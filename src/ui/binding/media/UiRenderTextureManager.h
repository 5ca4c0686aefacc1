#pragma once

#include "core/managers/ManagedObject.h"
#include "core/managers/Manager.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/graphics/RawImage.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace Engine {
class Canvas;
class RenderTarget;
class ViewCamera;
} // namespace Engine

namespace Torvane {
class IScene;
}

namespace Torvane::Ui {

class UiRenderTexture;

/// A picture drawn by the render-texture camera, which a raw image shows. It owns the device's
/// texture while there is a graphics device, so it stays valid after its target has gone.
class RenderTexture final : public Engine::UiTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();

    [[nodiscard]] int RequestedWidth() const { return width; }
    [[nodiscard]] int RequestedHeight() const { return height; }
    /// Null without a graphics device.
    [[nodiscard]] const Engine::RenderTarget* Target() const { return target.get(); }

private:
    int width;
    int height;
    std::unique_ptr<Engine::RenderTarget> target;
};

/// Draws an object template (a model or a piece of UI) into a texture for the screen. It keeps a
/// scene of its own with a camera that is switched off and a canvas, both on the "RenderTexture"
/// layer; each target holds one copy of a template in front of that camera and is drawn only when
/// asked. The scene is made for the first target and goes with the last.
class UiRenderTextureManager : public Manager {
    VANTREL_TYPE(UiRenderTextureManager, Manager)
public:
    static constexpr const char* RenderLayerName = "RenderTexture";

    [[nodiscard]] bool Prepared() const { return static_cast<bool>(scene); }
    [[nodiscard]] Engine::ViewCamera* RenderCamera() const;
    [[nodiscard]] Engine::Canvas* RenderCanvas() const;
    [[nodiscard]] int RenderLayer() const { return renderLayer; }

    /// A new inactive target in the private scene, made first when needed; `ui` stretches it over
    /// the private canvas, otherwise it hangs below the camera. A target kept by
    /// `persistDeactivate` lives until this manager shuts down unless released.
    UiRenderTexture& CreateRenderTexture(bool ui, bool persistDeactivate);
    /// Places a fresh copy of the target's template; the target's set-up calls it.
    Engine::SceneObject& SetupRenderTexture(UiRenderTexture& target);
    /// Draws the target once into its texture; nothing is drawn without a graphics device.
    void Render(UiRenderTexture& target);
    /// Destroys the target; when no managed object is left the private scene goes too.
    void Release(UiRenderTexture& target);

    void OnShutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UiRenderTextureManager>& type);
    void PrepareScene();
    void Finish();

    std::shared_ptr<IScene> scene;
    Engine::Ref<Engine::ViewCamera> renderCamera;
    Engine::Ref<Engine::Canvas> renderCanvas;
    int renderLayer = 0;
};

/// One drawing of a template by the render-texture manager: the copy of the template, the
/// projection it is seen with and the texture it goes to.
class UiRenderTexture : public ManagedBehaviour<UiRenderTextureManager> {
    VANTREL_TYPE(UiRenderTexture, ManagedBehaviour<UiRenderTextureManager>)
public:
    [[nodiscard]] const Engine::SceneObject* Prefab() const { return prefab.Get(); }
    [[nodiscard]] glm::vec3 Offset() const { return offset; }
    [[nodiscard]] glm::quat Rotation() const { return rotation; }
    [[nodiscard]] bool Orthographic() const { return orthographic; }
    [[nodiscard]] float OrthographicSize() const { return orthographicSize; }
    [[nodiscard]] float Near() const { return nearPlane; }
    [[nodiscard]] float Far() const { return farPlane; }
    [[nodiscard]] float Fov() const { return fov; }
    [[nodiscard]] Engine::SceneObject* PrefabInstance() const { return prefabInstance.Get(); }
    [[nodiscard]] const std::shared_ptr<RenderTexture>& Texture() const { return texture; }
    [[nodiscard]] bool Ui() const { return ui; }

    /// A perspective view of a model; refused on a UI target.
    void Setup(int width, int height, const Engine::SceneObject& prefabTemplate, glm::vec3 positionOffset,
               glm::quat copyRotation, float cameraNear, float cameraFar, float cameraFieldOfView);
    /// An orthographic view of half-height `cameraSize`; refused on a UI target.
    void SetupOrthographic(int width, int height, const Engine::SceneObject& prefabTemplate,
                           glm::vec3 positionOffset, glm::quat copyRotation, float cameraNear,
                           float cameraFar, float cameraSize);
    /// A piece of UI over the whole texture; only on a UI target.
    void SetupUi(int width, int height, const Engine::SceneObject& uiTemplate);
    void ConfigureForUi() { ui = true; }
    void Render();
    /// Draws once, releases this target and hands back its texture.
    std::shared_ptr<RenderTexture> RenderAndRelease();

    /// Destroys this target's object, and with it the copy.
    void OnShutdown() override;

private:
    friend class UiRenderTextureManager;
    static void Describe(Engine::TypeBuilder<UiRenderTexture>& type);
    void CommonSetup(int width, int height, const Engine::SceneObject& prefabTemplate,
                     glm::vec3 positionOffset, glm::quat copyRotation, float cameraNear, float cameraFar);
    [[nodiscard]] UiRenderTextureManager& OwningManager() const;

    Engine::Ref<Engine::SceneObject> prefab;
    glm::vec3 offset{0};
    glm::quat rotation{1, 0, 0, 0};
    bool orthographic = false;
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    float fov = 60;
    Engine::Ref<Engine::SceneObject> prefabInstance;
    std::shared_ptr<RenderTexture> texture;
    bool ui = false;
};

} // namespace Torvane::Ui
