#include "ui/binding/images/UiImageBinding.h"

#include "engine/app/Application.h"
#include "engine/render/Material.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/graphics/UiParticles.h"
#include "engine/world/ModelRenderer.h"
#include "ui/binding/images/SpriteNames.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <algorithm>
#include <cmath>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSpriteArrayValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeImageSequence)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeRawImage)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeMaterial)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeParticles)
VANTREL_REGISTER(Torvane::Ui::UiImageSequencePopulator)
VANTREL_REGISTER(Torvane::Ui::UiManualImageSequencePopulator)
VANTREL_REGISTER(Torvane::Ui::UiRawImagePopulator)
VANTREL_REGISTER(Torvane::Ui::UIMaterialPopulator)
VANTREL_REGISTER(Torvane::Ui::UiParticlesPopulator)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeMesh)
VANTREL_REGISTER(Torvane::Ui::Ui3dMeshPopulator)
VANTREL_REGISTER(Torvane::Ui::UiSpriteAtlasUpdater)
VANTREL_ENUM(Torvane::Ui::UiSpriteAtlasUpdater::FilterType, Sprites, Folders)

namespace Torvane::Ui {

namespace {

glm::vec4 ToVector(const Engine::Colour& colour) { return {colour.r, colour.g, colour.b, colour.a}; }

template <typename TValue, typename TEntry>
void MakeShaderValues(std::vector<std::unique_ptr<TValue>>& values, const std::vector<TEntry>& entries) {
    values.clear();
    for (const TEntry& entry : entries) {
        auto& made = *values.emplace_back(std::make_unique<TValue>());
        made.shaderName = entry.shaderName;
        made.referenceValue = entry.reference;
        if (entry.used)
            made.SetConstant(entry.value);
    }
}

} // namespace

// Nodes.

void UiDataStorageNodeImageSequence::Describe(Engine::TypeBuilder<UiDataStorageNodeImageSequence>& type) {
    type.Field("spriteArray", &UiDataStorageNodeImageSequence::spriteArray)
        .Field("colour", &UiDataStorageNodeImageSequence::colour)
        .Field("disabled", &UiDataStorageNodeImageSequence::disabled)
        .Field("speed", &UiDataStorageNodeImageSequence::speed)
        .Field("index", &UiDataStorageNodeImageSequence::index);
}

void UiDataStorageNodeMaterial::Describe(Engine::TypeBuilder<UiDataStorageNodeMaterial>& type) {
    type.Field("colourShaderList", &UiDataStorageNodeMaterial::colourShaderList)
        .Field("floatShaderList", &UiDataStorageNodeMaterial::floatShaderList);
}

void UiDataStorageNodeMaterial::OnInitialise(UiDataStorageNode* original) {
    UiDataStorageNode::OnInitialise(original);
    MakeShaderValues(colourShaderValue, colourShaderList);
    MakeShaderValues(floatShaderValue, floatShaderList);
}

void UiDataStorageNodeMaterial::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNode::RemapReferences(referenceMap);
    for (const auto& each : colourShaderValue)
        each->RemapReference(referenceMap);
    for (const auto& each : floatShaderValue)
        each->RemapReference(referenceMap);
}

void UiDataStorageNodeParticles::Describe(Engine::TypeBuilder<UiDataStorageNodeParticles>& type) {
    type.Field("colour", &UiDataStorageNodeParticles::colour);
}

// Sequences.

template <class TImage>
void UiImageSequenceLook::ReadAuthored(const TImage& target) {
    authoredSprite = SpriteName(target.GetSprite());
    authoredColour = target.GetColour();
    authoredShown = target.Enabled();
}

void UiImageSequenceLook::MakeValues(UiDataStorageNodeImageSequence& node) {
    spriteArray = std::make_unique<UiPopulator::ElementValue<std::vector<std::string>>>(
        &node.spriteArray, &node, std::vector{authoredSprite});
    colour = std::make_unique<UiPopulator::ColourValue>(&node.colour, &node, authoredColour);
    disabled = std::make_unique<UiPopulator::BooleanValue>(&node.disabled, &node, !authoredShown);
}

template <class TImage>
void UiImageSequenceLook::Show(TImage& target, std::size_t frame) const {
    if (const std::vector<std::string>& sprites = Sprites(); !sprites.empty())
        ShowSprite(target, sprites[frame]);
    target.SetColour(colour->Value());
    target.SetEnabled(!disabled->Value());
}

void UiImageSequencePopulator::Describe(Engine::TypeBuilder<UiImageSequencePopulator>& type) {
    type.Field("image", &UiImageSequencePopulator::image)
        .Field("torvaneImage", &UiImageSequencePopulator::torvaneImage)
        .Field("imageSequenceData", &UiImageSequencePopulator::imageSequenceData);
}

void UiImageSequencePopulator::Register(UiDataStorageNode& node) {
    RegisterNode(imageSequenceData, node);
    if (look.spriteArray)
        MakeValues();
}

bool UiImageSequencePopulator::Setup() {
    if (!imageSequenceData)
        return false;
    if (Target(torvaneImage))
        look.ReadAuthored(*torvaneImage);
    else if (Target(image))
        look.ReadAuthored(*image);
    else
        return false;
    MakeValues();
    return true;
}

void UiImageSequencePopulator::MakeValues() {
    UiDataStorageNodeImageSequence* node = imageSequenceData.Get();
    look.MakeValues(*node);
    speed = std::make_unique<FloatValue>(&node->speed, node, 24.0f);
}

void UiImageSequencePopulator::Refresh() {
    const double frames = std::trunc(App().GetTime().unscaledTime * static_cast<double>(speed->Value()));
    std::size_t frame = 0;
    if (const std::size_t count = look.Sprites().size(); count > 0) {
        const auto each = static_cast<double>(count);
        frame = static_cast<std::size_t>(std::fmod(std::fmod(frames, each) + each, each));
    }
    if (TorvaneImage* framework = torvaneImage.Get())
        look.Show(*framework, frame);
    else if (Engine::UiImage* plain = image.Get())
        look.Show(*plain, frame);
}

void UiManualImageSequencePopulator::Describe(Engine::TypeBuilder<UiManualImageSequencePopulator>& type) {
    type.Field("image", &UiManualImageSequencePopulator::image)
        .Field("imageSequenceData", &UiManualImageSequencePopulator::imageSequenceData);
}

void UiManualImageSequencePopulator::Register(UiDataStorageNode& node) {
    RegisterNode(imageSequenceData, node);
    if (look.spriteArray)
        MakeValues();
}

bool UiManualImageSequencePopulator::Setup() {
    if (!imageSequenceData || !Target(image))
        return false;
    look.ReadAuthored(*image);
    MakeValues();
    return true;
}

void UiManualImageSequencePopulator::MakeValues() {
    UiDataStorageNodeImageSequence* node = imageSequenceData.Get();
    look.MakeValues(*node);
    index = std::make_unique<IntegerValue>(&node->index, node, 0);
}

void UiManualImageSequencePopulator::Refresh() {
    Engine::UiImage* target = image.Get();
    if (!target)
        return;
    const int last = std::max(static_cast<int>(look.Sprites().size()) - 1, 0);
    look.Show(*target, static_cast<std::size_t>(std::clamp(index->Value(), 0, last)));
}

// Raw images, materials and particles.

void UiRawImagePopulator::Describe(Engine::TypeBuilder<UiRawImagePopulator>& type) {
    type.Field("rawImage", &UiRawImagePopulator::rawImage)
        .Field("imageData", &UiRawImagePopulator::imageData);
}

void UiRawImagePopulator::Register(UiDataStorageNode& node) {
    RegisterNode(imageData, node);
    if (texture)
        texture = std::make_unique<ElementValue<std::shared_ptr<Engine::UiTexture>>>(
            &imageData->texture, imageData.Get(), texture->Default());
}

bool UiRawImagePopulator::Setup() {
    if (!imageData || !Target(rawImage))
        return false;
    texture = std::make_unique<ElementValue<std::shared_ptr<Engine::UiTexture>>>(
        &imageData->texture, imageData.Get(), rawImage->Texture());
    return true;
}

void UiRawImagePopulator::Refresh() {
    if (Engine::RawImage* target = rawImage.Get(); target && target->Texture() != texture->Value())
        target->SetTexture(texture->Value());
}

void UIMaterialPopulator::Describe(Engine::TypeBuilder<UIMaterialPopulator>& type) {
    type.Field("graphics", &UIMaterialPopulator::graphics)
        .Field("graphicsData", &UIMaterialPopulator::graphicsData);
}

bool UIMaterialPopulator::Setup() {
    if (!graphicsData || !Target(graphics))
        return false;
    const Engine::Material* shared = graphics->GetMaterial();
    material =
        shared ? std::make_shared<Engine::Material>(*shared) : std::make_shared<Engine::Material>("Ui");
    graphics->SetMaterial(material);
    return true;
}

void UIMaterialPopulator::Refresh() {
    const UiDataStorageNodeMaterial* node = graphicsData.Get();
    Engine::Graphic* target = graphics.Get();
    if (!node || !target || !material)
        return;
    bool changed = false;
    for (const auto& each : node->colourShaderValue) {
        if (!each->Assigned())
            continue;
        const Engine::Colour& value = each->Value();
        const glm::vec4 colour(value.r, value.g, value.b, value.a);
        if (material->Colour(each->ShaderName(), colour + glm::vec4(1)) != colour) {
            material->SetColour(each->ShaderName(), colour);
            changed = true;
        }
    }
    for (const auto& each : node->floatShaderValue) {
        if (!each->Assigned())
            continue;
        const float value = each->Value();
        if (material->Float(each->ShaderName(), value + 1) != value) {
            material->SetFloat(each->ShaderName(), value);
            changed = true;
        }
    }
    if (changed)
        target->SetMaterialDirty();
}

void UIMaterialPopulator::Shutdown() {
    if (Engine::Graphic* target = graphics.Get(); target && target->GetMaterial() == material.get())
        target->SetMaterial(nullptr);
    material.reset();
    UiPopulator::Shutdown();
}

void UiParticlesPopulator::Describe(Engine::TypeBuilder<UiParticlesPopulator>& type) {
    type.Field("particles", &UiParticlesPopulator::particles)
        .Field("particlesData", &UiParticlesPopulator::particlesData);
}

void UiParticlesPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(particlesData, node);
    if (colorValue)
        colorValue =
            std::make_unique<ColourValue>(&particlesData->colour, particlesData.Get(), colorValue->Default());
}

bool UiParticlesPopulator::Setup() {
    if (!particlesData || !Target(particles))
        return false;
    colorValue =
        std::make_unique<ColourValue>(&particlesData->colour, particlesData.Get(), particles->GetColour());
    return true;
}

void UiParticlesPopulator::Refresh() {
    if (Engine::UiParticles* target = particles.Get())
        target->SetColour(colorValue->Value());
}

// Mesh.

void UiDataStorageNodeMesh::Describe(Engine::TypeBuilder<UiDataStorageNodeMesh>& type) {
    type.Field("shaderColourList", &UiDataStorageNodeMesh::shaderColourList);
}

void UiDataStorageNodeMesh::OnInitialise(UiDataStorageNode* original) {
    UiDataStorageNode::OnInitialise(original);
    MakeShaderValues(shaderColourValue, shaderColourList);
    cachedShaderColourMap.clear();
    mapMade = false;
}

void UiDataStorageNodeMesh::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNode::RemapReferences(referenceMap);
    for (const auto& each : shaderColourValue)
        each->RemapReference(referenceMap);
}

const std::vector<std::pair<std::string, UiDataStorageNode::ColourShaderValue*>>&
UiDataStorageNodeMesh::ShaderColourMap() {
    if (mapMade)
        return cachedShaderColourMap;
    std::vector<std::pair<std::string, ColourShaderValue*>> made;
    for (const std::unique_ptr<ColourShaderValue>& value : shaderColourValue) {
        const std::string& property = value->ShaderName();
        if (std::any_of(made.begin(), made.end(), [&](const auto& each) { return each.first == property; }))
            throw Engine::DuplicateKeyError("The colour property " + property + " is named twice");
        made.emplace_back(property, value.get());
    }
    cachedShaderColourMap = std::move(made);
    mapMade = true;
    return cachedShaderColourMap;
}

void Ui3dMeshPopulator::Describe(Engine::TypeBuilder<Ui3dMeshPopulator>& type) {
    type.Field("meshData", &Ui3dMeshPopulator::meshData)
        .Field("meshRenderer", &Ui3dMeshPopulator::meshRenderer);
}

void Ui3dMeshPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(meshData, node);
    if (WasSetup())
        CaptureDefaults(); // the properties that the new node adds
}

bool Ui3dMeshPopulator::Setup() {
    if (!meshData || !Target(meshRenderer))
        return false;
    CaptureDefaults();
    return true;
}

void Ui3dMeshPopulator::CaptureDefaults() {
    // From the authored list: a populator may start before its panel's nodes are initialised.
    const Engine::Material* own = meshRenderer->OwnMaterial();
    for (const UiDataStorageNodeMesh::ShaderColour& entry : meshData->shaderColourList)
        if (!AuthoredColour(entry.shaderName))
            defaults.emplace_back(entry.shaderName, own ? own->Colour(entry.shaderName) : glm::vec4(1));
}

const glm::vec4* Ui3dMeshPopulator::AuthoredColour(const std::string& property) const {
    for (const auto& [name, colour] : defaults)
        if (name == property)
            return &colour;
    return nullptr;
}

void Ui3dMeshPopulator::Refresh() {
    Engine::ModelRenderer* renderer = meshRenderer.Get();
    UiDataStorageNodeMesh* node = meshData.Get();
    if (!renderer || !node)
        return;
    for (const auto& [property, value] : node->ShaderColourMap()) {
        if (value->Assigned())
            renderer->GetMaterial().SetColour(property, ToVector(value->Value()));
        else if (const glm::vec4* authored = AuthoredColour(property))
            renderer->GetMaterial().SetColour(property, *authored);
    }
}

// Sprite atlas settings.

void UiSpriteAtlasUpdater::Folder::Describe(Engine::RecordBuilder<Folder>& record) {
    record.Field("folder", &Folder::folder)
        .Field("filterType", &Folder::filterType)
        .Field("filter", &Folder::filter);
}

void UiSpriteAtlasUpdater::Describe(Engine::TypeBuilder<UiSpriteAtlasUpdater>& type) {
    type.Field("includeAllUiScenes", &UiSpriteAtlasUpdater::includeAllUiScenes)
        .Field("spriteAtlas", &UiSpriteAtlasUpdater::spriteAtlas)
        .Field("folderList", &UiSpriteAtlasUpdater::folderList)
        .Field("exclusionList", &UiSpriteAtlasUpdater::exclusionList)
        .Field("ignoreFilter", &UiSpriteAtlasUpdater::ignoreFilter)
        .Field("ignoreList", &UiSpriteAtlasUpdater::ignoreList)
        .Field("unusedSpriteList", &UiSpriteAtlasUpdater::unusedSpriteList);
}

} // namespace Torvane::Ui
