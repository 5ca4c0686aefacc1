/*
 * Keeps one transform per model node, animates those transforms and turns them into draw items.
 * BuildParts fills `parts` in node order, and AdvanceClip and AppendItems use the same index to
 * pair a node with its transform. Enabled renderers enter the application's WorldRenderables,
 * where the drawing side finds them; those with a playing clip are also listed there as animated
 * and moved on at the animation stage. SetSeen passes the camera's answer on to the animator and
 * to listeners.
 */
#include "engine/world/ModelRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/render/ModelPose.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

VANTREL_ENUM(Engine::ShadowMode, None, Cast, Blob)
VANTREL_REGISTER(Engine::ModelRenderer)

namespace Engine {

void ModelRenderer::Describe(TypeBuilder<ModelRenderer>& type) {
    type.Field("model", &ModelRenderer::model)
        .Field("shadow", &ModelRenderer::shadow)
        .Field("static", &ModelRenderer::isStatic)
        .Field("tint", &ModelRenderer::tint)
        .Field("clip", &ModelRenderer::clip)
        .Field("clipSpeed", &ModelRenderer::clipSpeed)
        .Field("clipTime", &ModelRenderer::clipTime);
}

namespace {

// Subscribes the animation work on the first call and keeps it for later ones, so that one
// callback moves all animated renderers. A second subscription would advance each clip twice a
// frame.
WorldRenderables& Renderables(Application& app) {
    WorldRenderables& world = app.GetServices().FindOrCreate<WorldRenderables>();
    if (!world.animation)
        world.animation = app.AddFrameWork(FrameStage::Animation, OwnerToken(), [&app, &world] {
            const auto seconds = static_cast<float>(app.GetTime().deltaTime);
            for (ModelRenderer* each : world.animated)
                each->AdvanceClip(seconds);
        });
    return world;
}

} // namespace

void ModelRenderer::SetModel(ModelAsset* value) {
    model = Ref<ModelAsset>(value);
    BuildParts();
}

void ModelRenderer::OnCreated() {
    BuildParts();
    if (!clip.empty())
        PlayClip(clip, clipSpeed, clipTime);
}

void ModelRenderer::OnEnabled() {
    WorldRenderables& world = Renderables(App());
    world.renderers.push_back(this);
    // Takes up a clip that was started while the renderer was not live, or was playing when it was
    // disabled.
    if (playing)
        world.animated.push_back(this);
}

void ModelRenderer::OnDisabled() {
    WorldRenderables& world = Renderables(App());
    std::erase(world.renderers, this);
    std::erase(world.animated, this);
}

// An unknown name is recorded as an error and, like an empty one, ends the current clip; the parts
// then stay as last posed.
void ModelRenderer::PlayClip(const std::string& name, float speed, float offset) {
    const ModelAsset* asset = model.Get();
    const ModelClip* found = asset ? asset->Get().FindClip(name) : nullptr;
    if (asset && !name.empty() && !found)
        App().RecordError("ModelRenderer", "model '" + asset->Name() + "' has no clip '" + name + "'");
    WorldRenderables& world = Renderables(App());
    // Removing it first keeps a renderer from being listed twice, which would double its clip's
    // speed. One that is not live is added later by OnEnabled.
    std::erase(world.animated, this);
    if (found && IsLive())
        world.animated.push_back(this);
    playing = found;
    clip = name;
    clipSpeed = speed;
    clipTime = offset;
    // A step of no time shows the pose at `offset` now rather than at the next animation stage.
    AdvanceClip(0);
}

void ModelRenderer::AdvanceClip(float seconds) {
    const ModelAsset* asset = model.Get();
    if (!playing || !asset)
        return;
    clipTime += seconds * clipSpeed;
    const Model& shape = asset->Get();
    const std::vector<ModelNodePose> poses = PoseModelNodes(shape, playing, clipTime);
    // Only the moving parts change; node 0 is the object itself.
    for (std::size_t i = 1; i < poses.size() && i < parts.size(); ++i) {
        if (Transform* part = parts[i].Get()) {
            part->SetLocalPose(poses[i].position, poses[i].rotation);
            part->SetLocalScale(poses[i].scale);
        }
    }
}

// Relies on parents coming before their children in the node list, since a node's parent is looked
// up in `parts` while that is still being filled. For parents -1, 0 and 1, the first node is this
// object's transform, the second goes under it and the third under the second.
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
            // An empty entry keeps the later nodes at their own index.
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
    // A blob shadow goes under the whole model once, sized by the model, not under each part. Such a
    // model is a person, one of many: its parts are drawn merged with everyone else's.
    const bool person = shadow == ShadowMode::Blob;
    const ShadowMode mode = person ? ShadowMode::None : shadow;
    if (shadow == ShadowMode::Blob)
        list.blobs.push_back(BlobUnder(shape, GetTransform().LocalToWorld()));
    for (std::size_t i = 0; i < shape.nodes.size() && i < parts.size(); ++i) {
        const ModelNode& node = shape.nodes[i];
        const Transform* part = parts[i].Get();
        // Nodes without a mesh and hidden parts are left out, so a renderer may add fewer items
        // than it has nodes, or none.
        if (!node.mesh || !part || !part->GetSceneObject().ActiveInHierarchy())
            continue;
        list.items.push_back({node.mesh, part->LocalToWorld(), material.get(), layer, colour, mode, isStatic,
                              person && !isStatic});
    }
}

Material& ModelRenderer::GetMaterial() {
    if (!material)
        material = std::make_unique<Material>();
    return *material;
}

void ModelRenderer::SetSeen(bool value) {
    if (seen == value)
        return;
    // Stored before anyone is told, so that a listener asking IsVisible gets the new answer and a
    // nested call with the same value ends at the check above.
    seen = value;
    if (auto* animator = GetComponent<Animator>(); animator && animator->CullWhenUnseen())
        animator->SetCulled(!value);
    VisibilityChanged.Invoke(value);
}

} // namespace Engine
