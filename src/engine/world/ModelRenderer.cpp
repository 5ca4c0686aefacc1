#include "engine/world/ModelRenderer.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

#include <algorithm>

VANTREL_ENUM(Engine::ShadowMode, None, Cast, Blob)
VANTREL_REGISTER(Engine::ModelRenderer)

namespace Engine {

void ModelRenderer::Describe(TypeBuilder<ModelRenderer>& type) {
    type.Field("model", &ModelRenderer::model)
        .Field("shadow", &ModelRenderer::shadow)
        .Field("static", &ModelRenderer::isStatic)
        .Field("tint", &ModelRenderer::tint);
}

void ModelRenderer::SetModel(ModelAsset* value) {
    model = Ref<ModelAsset>(value);
    BuildParts();
}

void ModelRenderer::OnCreated() { BuildParts(); }

void ModelRenderer::OnEnabled() {
    App().GetServices().FindOrCreate<WorldRenderables>().renderers.push_back(this);
}

void ModelRenderer::OnDisabled() {
    std::erase(App().GetServices().FindOrCreate<WorldRenderables>().renderers, this);
}

void ModelRenderer::BuildParts() {
    parts.clear();
    const ModelAsset* asset = model.Get();
    if (!asset)
        return;
    const Model& shape = asset->Get();
    parts.reserve(shape.nodes.size());
    for (std::size_t i = 0; i < shape.nodes.size(); ++i) {
        const ModelNode& node = shape.nodes[i];
        if (node.parent < 0) {
            parts.emplace_back(&GetTransform());
            continue;
        }
        Transform* parent = parts[static_cast<std::size_t>(node.parent)].Get();
        if (!parent) {
            parts.emplace_back(nullptr);
            continue;
        }
        // A copy of a shown object already carries its parts: use them rather than make more.
        Transform* part = parent->Find(node.name);
        if (!part) {
            SceneObject& made = SceneObject::Create(node.name, &GetSceneObject().GetScene());
            made.SetLayer(GetSceneObject().Layer());
            made.GetTransform().SetParent(parent, false);
            part = &made.GetTransform();
        }
        part->SetLocalPose(node.position, node.rotation);
        part->SetLocalScale(node.scale);
        parts.emplace_back(part);
    }
}

void ModelRenderer::AppendItems(RenderList& list) const {
    const ModelAsset* asset = model.Get();
    if (!asset)
        return;
    const Model& shape = asset->Get();
    const auto layer = static_cast<std::uint32_t>(GetSceneObject().Layer());
    const Rgba8 colour = tint.ToRgba8();
    for (std::size_t i = 0; i < shape.nodes.size() && i < parts.size(); ++i) {
        const ModelNode& node = shape.nodes[i];
        const Transform* part = parts[i].Get();
        if (!node.mesh || !part || !part->GetSceneObject().ActiveInHierarchy())
            continue;
        // A blob shadow goes under the whole model once, not under each moving part.
        const ShadowMode mode = shadow == ShadowMode::Blob && i > 0 ? ShadowMode::None : shadow;
        list.items.push_back({node.mesh, part->LocalToWorld(), nullptr, layer, colour, mode, isStatic});
    }
}

} // namespace Engine
