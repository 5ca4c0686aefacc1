#pragma once

#include "engine/base/Colour.h"
#include "engine/object/Component.h"
#include "engine/render/RenderItem.h"
#include "engine/world/ModelAsset.h"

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

    /// Adds one item for each part with a mesh, posed as the part objects stand now.
    void AppendItems(RenderList& list) const;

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
    std::vector<Ref<Transform>> parts; // one per model node; node 0 is this object
};

/// The renderers and cameras that are live, for the systems that draw them.
struct WorldRenderables {
    std::vector<ModelRenderer*> renderers;
    std::vector<class ViewCamera*> cameras;
};

} // namespace Engine
