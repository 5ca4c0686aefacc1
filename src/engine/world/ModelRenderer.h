#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"
#include "engine/render/RenderItem.h"
#include "engine/world/ModelAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Shows a model at its object. The model's moving parts become child objects named after them, so
/// that animations and other objects can find and move them by name.
class ModelRenderer : public Component {
    VANTREL_TYPE(ModelRenderer, Component)
public:
    [[nodiscard]] const ModelAsset* GetModel() const { return model.Get(); }
    /// Shows another model; its parts are made anew.
    void SetModel(ModelAsset* value);
    [[nodiscard]] Colour Tint() const { return tint; }
    void SetTint(Colour value) { tint = value; }
    /// This renderer's own material, made on first use as a copy of the plain lit one. Its named
    /// values reach the shader ("Emission" brightens, "Tint" colours) on this renderer alone, whose
    /// parts then no longer draw together with other renderers' copies of the same meshes.
    [[nodiscard]] Material& GetMaterial();
    /// Null until `GetMaterial` made one.
    [[nodiscard]] const Material* OwnMaterial() const { return material.get(); }

    /// Adds one item for each part with a mesh, posed as the part objects stand now.
    void AppendItems(RenderList& list) const;
    /// Plays one of the model's own clips on its parts, looping, from `offset` seconds in.
    void PlayClip(const std::string& name, float speed = 1, float offset = 0);
    /// Moves the parts on by the frame's time, as the playing clip has them.
    void AdvanceClip(float seconds);

    /// Whether the main camera saw any of its parts when the world was last drawn; true until then.
    [[nodiscard]] bool IsVisible() const { return seen; }
    /// Set by the drawing stage; raises `VisibilityChanged` when the answer changes.
    void SetSeen(bool value);
    /// Raised with the new answer of `IsVisible`.
    Event<bool> VisibilityChanged;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Describe(TypeBuilder<ModelRenderer>& type);
    void BuildParts();

    Ref<ModelAsset> model;
    ShadowMode shadow = ShadowMode::Cast;
    bool isStatic = false;
    Colour tint;
    std::string clip; // a clip of the model that plays from the start, looping
    float clipSpeed = 1;
    float clipTime = 0;
    const ModelClip* playing = nullptr;
    std::vector<Ref<Transform>> parts; // one per model node; node 0 is this object
    std::unique_ptr<Material> material;
    bool seen = true;
};

/// The renderers and cameras that are live, for the systems that draw them.
struct WorldRenderables {
    std::vector<ModelRenderer*> renderers;
    std::vector<ModelRenderer*> animated;
    SubscriptionId animation = 0;
    std::vector<class ViewCamera*> cameras;
};

} // namespace Engine
