#pragma once

#include "ui/binding/core/UiDataStorageNodeValue.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/binding/populators/UiPopulator.h"

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Graphic;
class Material;
class ModelRenderer;
class RawImage;
class UiImage;
class UiParticles;
class UiTexture;
} // namespace Engine

namespace Torvane::Ui {

class TorvaneImage;

/// Sprites by name, shared by many values.
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeSpriteArrayValue, std::vector<std::string>)
using SpriteArrayValue = ValueOf<std::vector<std::string>, UiDataStorageNodeSpriteArrayValue>;

/// A flip-book: sprites shown in turn, `speed` frames a second, or the one at `index`.
class UiDataStorageNodeImageSequence : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeImageSequence, UiDataStorageNode)
public:
    SpriteArrayValue spriteArray;
    ColourValue colour;
    BooleanValue disabled;
    FloatValue speed;
    IntegerValue index;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeImageSequence>& type);
};

/// A picture made at run time, such as a photograph.
class UiDataStorageNodeRawImage : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeRawImage, UiDataStorageNode)
public:
    TextureValue texture;
};

/// Named colours and numbers of a graphic's material. Each entry is authored as a property name
/// with a constant or a shared value node, and becomes a bindable value that game code may set.
class UiDataStorageNodeMaterial : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeMaterial, UiDataStorageNode)
public:
    template <typename T, typename TShared>
    struct Entry {
        std::string shaderName;
        T value{};
        bool used = false; // whether `value` is authored
        Engine::Ref<TShared> reference;
        static void Describe(Engine::RecordBuilder<Entry>& record) {
            record.Field("shaderName", &Entry::shaderName)
                .Field("value", &Entry::value)
                .Field("used", &Entry::used)
                .Field("reference", &Entry::reference);
        }
    };
    using ColourEntry = Entry<Engine::Colour, UiDataStorageNodeColourValue>;
    using FloatEntry = Entry<float, UiDataStorageNodeFloatValue>;

    /// The value of the first entry for the property `name`, or none.
    template <typename TValue>
    [[nodiscard]] static TValue* FindShader(const std::vector<std::unique_ptr<TValue>>& values,
                                            const std::string& name) {
        for (const std::unique_ptr<TValue>& each : values)
            if (each->ShaderName() == name)
                return each.get();
        return nullptr;
    }
    [[nodiscard]] ColourShaderValue* FindColour(const std::string& name) const {
        return FindShader(colourShaderValue, name);
    }
    [[nodiscard]] FloatShaderValue* FindFloat(const std::string& name) const {
        return FindShader(floatShaderValue, name);
    }

    void OnInitialise(UiDataStorageNode* original) override;
    void RemapReferences(const ReferenceMap& referenceMap) override;

    std::vector<ColourEntry> colourShaderList;
    std::vector<FloatEntry> floatShaderList;
    // Made from the lists at initialisation, in their order.
    std::vector<std::unique_ptr<ColourShaderValue>> colourShaderValue;
    std::vector<std::unique_ptr<FloatShaderValue>> floatShaderValue;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeMaterial>& type);
};

/// The colour of the particles a particle graphic makes from now on.
class UiDataStorageNodeParticles : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeParticles, UiDataStorageNode)
public:
    ColourValue colour;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeParticles>& type);
};

/// What a sequence node shows on an image: its sprites, colour and visibility, each defaulting to the
/// image's look at set-up. Both sequence populators keep one.
struct UiImageSequenceLook {
    /// Takes the image's look as the defaults. `TImage` is an engine or a framework image.
    template <class TImage>
    void ReadAuthored(const TImage& target);
    void MakeValues(UiDataStorageNodeImageSequence& node);
    /// The sprite at `frame` (when there are sprites), the colour and the visibility.
    template <class TImage>
    void Show(TImage& target, std::size_t frame) const;
    [[nodiscard]] const std::vector<std::string>& Sprites() const { return spriteArray->Value(); }

    std::unique_ptr<UiPopulator::ElementValue<std::vector<std::string>>> spriteArray;
    std::unique_ptr<UiPopulator::ColourValue> colour;
    std::unique_ptr<UiPopulator::BooleanValue> disabled;
    std::string authoredSprite;
    Engine::Colour authoredColour;
    bool authoredShown = true;
};

/// Plays a sequence node on the image of its object (a framework image first): the frame is the
/// unscaled time since the game started times `speed`, so every sequence of one speed and length
/// shows the same frame at the same moment, whatever the game's time scale. With no sprites the
/// image keeps its own.
class UiImageSequencePopulator : public UiPopulator {
    VANTREL_TYPE(UiImageSequencePopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return imageSequenceData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiImageSequencePopulator>& type);
    void MakeValues();

    Engine::Ref<Engine::UiImage> image;
    Engine::Ref<TorvaneImage> torvaneImage;
    Engine::Ref<UiDataStorageNodeImageSequence> imageSequenceData;
    UiImageSequenceLook look;
    std::unique_ptr<FloatValue> speed;
};

/// Shows the sprite at the sequence node's `index` on the image of its object, the index held to
/// the first and last sprites.
class UiManualImageSequencePopulator : public UiPopulator {
    VANTREL_TYPE(UiManualImageSequencePopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return imageSequenceData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiManualImageSequencePopulator>& type);
    void MakeValues();

    Engine::Ref<Engine::UiImage> image;
    Engine::Ref<UiDataStorageNodeImageSequence> imageSequenceData;
    UiImageSequenceLook look;
    std::unique_ptr<IntegerValue> index;
};

/// Shows a raw-image node's texture on the raw image of its object.
class UiRawImagePopulator : public UiPopulator {
    VANTREL_TYPE(UiRawImagePopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return imageData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiRawImagePopulator>& type);

    Engine::Ref<Engine::RawImage> rawImage;
    Engine::Ref<UiDataStorageNodeRawImage> imageData;
    std::unique_ptr<ElementValue<std::shared_ptr<Engine::UiTexture>>> texture;
};

/// Gives the graphic of its object a copy of its material, so that the node's assigned colours and
/// numbers change this graphic alone, and writes them into the copy every frame. Unassigned entries
/// leave their property as it is.
class UIMaterialPopulator : public UiPopulator {
    VANTREL_TYPE(UIMaterialPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return graphicsData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(graphicsData, node); }
    void Refresh() override;
    [[nodiscard]] const Engine::Material* MaterialCopy() const { return material.get(); }

protected:
    bool Setup() override;
    void Shutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UIMaterialPopulator>& type);

    Engine::Ref<Engine::Graphic> graphics;
    Engine::Ref<UiDataStorageNodeMaterial> graphicsData;
    std::shared_ptr<Engine::Material> material;
};

/// Colours of a model's material by property name, such as its "Tint", each authored as a
/// property name with a constant or a shared colour node.
class UiDataStorageNodeMesh : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeMesh, UiDataStorageNode)
public:
    using ShaderColour = UiDataStorageNodeMaterial::ColourEntry;
    /// The colour values by property, in the order authored; made on the first call after
    /// initialisation. A property named twice is a DuplicateKeyError.
    [[nodiscard]] const std::vector<std::pair<std::string, ColourShaderValue*>>& ShaderColourMap();

    void OnInitialise(UiDataStorageNode* original) override;
    void RemapReferences(const ReferenceMap& referenceMap) override;

    std::vector<ShaderColour> shaderColourList;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeMesh>& type);

    std::vector<std::unique_ptr<ColourShaderValue>> shaderColourValue; // made from the list
    std::vector<std::pair<std::string, ColourShaderValue*>> cachedShaderColourMap;
    bool mapMade = false;
};

/// Writes a mesh node's colours every frame into the named colours of the own material of the model
/// renderer on its object ("Tint", "Emission"), each unassigned one as the material had it when the
/// populator was set up.
class Ui3dMeshPopulator : public UiPopulator {
    VANTREL_TYPE(Ui3dMeshPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return meshData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<Ui3dMeshPopulator>& type);

    /// Records the colour that the material has now for each property of the node not yet met.
    void CaptureDefaults();
    [[nodiscard]] const glm::vec4* AuthoredColour(const std::string& property) const;

    Engine::Ref<UiDataStorageNodeMesh> meshData;
    Engine::Ref<Engine::ModelRenderer> meshRenderer;
    // The material's colour of each property at set-up (the shader's white when the renderer had no
    // material of its own), shown while the node's is unassigned. The node's values are read afresh
    // each frame, since a node bound anew brings its own.
    std::vector<std::pair<std::string, glm::vec4>> defaults;
};

/// Settings for filling a sprite atlas from folders of sprites, kept with the content for the tool
/// that does it; the game itself does nothing with them.
class UiSpriteAtlasUpdater : public Engine::Component {
    VANTREL_TYPE(UiSpriteAtlasUpdater, Engine::Component)
public:
    enum class FilterType : std::uint8_t { Sprites = 0, Folders = 1 };
    struct Folder {
        std::string folder;
        FilterType filterType = FilterType::Sprites;
        std::string filter;
        static void Describe(Engine::RecordBuilder<Folder>& record);
    };

    bool includeAllUiScenes = false;
    std::string spriteAtlas;
    std::vector<Folder> folderList;
    std::vector<Engine::Ref<UiSpriteAtlasUpdater>> exclusionList;
    std::string ignoreFilter;
    std::vector<std::string> ignoreList;       // sprites by name
    std::vector<std::string> unusedSpriteList; // sprites by name

private:
    static void Describe(Engine::TypeBuilder<UiSpriteAtlasUpdater>& type);
};

/// Colours the particles its object's particle graphic makes from now on; those already made keep
/// their colour.
class UiParticlesPopulator : public UiPopulator {
    VANTREL_TYPE(UiParticlesPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return particlesData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiParticlesPopulator>& type);

    Engine::Ref<Engine::UiParticles> particles;
    Engine::Ref<UiDataStorageNodeParticles> particlesData;
    std::unique_ptr<ColourValue> colorValue;
};

} // namespace Torvane::Ui
