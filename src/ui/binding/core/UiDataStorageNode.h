#pragma once

#include "data/rows/DataStorageNode.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/text/FontStyle.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/binding/core/DataValue.h"
#include "ui/widgets/text/MeshTextFontStyle.h"

#include <string>
#include <vector>

namespace Torvane::Ui {

class UiDataStorageAsset;
class UiDataStorageNodeAnimate;
class UiManager;

class UiDataStorageNodeBooleanValue;
class UiDataStorageNodeIntegerValue;
class UiDataStorageNodeFloatValue;
class UiDataStorageNodeStringValue;
class UiDataStorageNodeColourValue;
class UiDataStorageNodeFontValue;
class LocalisationValue;
class UiDataStorageNodeVector3Value;
class UiDataStorageNodePrefabValue;
class UiDataStorageNodeRectTransformValue;
class UiDataStorageNodeRectTransformChildValue;
class UiDataStorageNodeStringBoolPairValue;
class UiDataStorageNodeStringIntPairValue;
class UiDataStorageNodeStringFloatPairValue;
class UiDataStorageNodeFontStyleValue;
class UiDataStorageNodeMeshTextFontStyleValue;

/// A piece of a screen's data: one visual element or one piece of screen state. Game code sets the
/// values of nodes, and populators carry them to the screen. Nodes live in a storage asset, which
/// drives their lifecycle: an authored node is initialised when its panel loads and shut down when
/// it closes; a copy made for a list entry is added, initialised, remapped and later removed.
///
/// Stored fields (`identifier`, `animatorList`, the authored part of every bindable value and node
/// references) are copied with the node; everything else starts fresh in a copy.
class UiDataStorageNode : public DataStorageNode {
    VANTREL_TYPE(UiDataStorageNode, DataStorageNode)
public:
    /// The answer of a state-complete callback: `Stop` removes the callback after it ran.
    enum class ActionState { Continue = 0, Stop = 1 };

    using BooleanValue = ValueOf<bool, UiDataStorageNodeBooleanValue>;
    using IntegerValue = ValueOf<int, UiDataStorageNodeIntegerValue>;
    using FloatValue = ValueOf<float, UiDataStorageNodeFloatValue>;
    using StringValue = ValueOf<std::string, UiDataStorageNodeStringValue>;
    using LocalisationValue = Ui::LocalisationValue;
    using ColourValue = ValueOf<Engine::Colour, UiDataStorageNodeColourValue>;
    /// A font by name; engine texts and framework texts draw from the same fonts.
    using FontValue = ValueOf<std::string, UiDataStorageNodeFontValue>;
    using MeshTextFontValue = FontValue;
    /// The weight and slant of a whole engine text.
    using FontStyleValue = EnumerationValueOf<Engine::FontStyle, UiDataStorageNodeFontStyleValue>;
    /// The style flags of a framework text: weight, slant and letter case.
    using MeshTextFontStyleValue =
        EnumerationValueOf<MeshTextFontStyle, UiDataStorageNodeMeshTextFontStyleValue>;
    using ColourShaderValue = ShaderValueOf<Engine::Colour, UiDataStorageNodeColourValue>;
    using FloatShaderValue = ShaderValueOf<float, UiDataStorageNodeFloatValue>;
    using Vector3Value = ValueOf<glm::vec3, UiDataStorageNodeVector3Value>;
    using PrefabValue = ValueOf<Engine::Ref<Engine::SceneObject>, UiDataStorageNodePrefabValue>;
    using RectTransformValue =
        ValueOf<Engine::Ref<Engine::RectTransform>, UiDataStorageNodeRectTransformValue>;
    using RectTransformChildValue = ValueOf<RectTransformChild, UiDataStorageNodeRectTransformChildValue>;
    using StringBoolPairValue = ValueOf<StringBoolPair, UiDataStorageNodeStringBoolPairValue>;
    using StringIntPairValue = ValueOf<StringIntPair, UiDataStorageNodeStringIntPairValue>;
    using StringFloatPairValue = ValueOf<StringFloatPair, UiDataStorageNodeStringFloatPairValue>;

    /// The owning storage asset.
    [[nodiscard]] UiDataStorageAsset* GetDataStorageAsset() const;
    /// The UI manager that initialised the owning asset; null while it is not initialised.
    [[nodiscard]] UiManager* Manager() const;
    [[nodiscard]] ILocalisationConverter* LocalisationConverter() const;
    /// The owning asset's `globalData` flag; read by authoring tools only.
    [[nodiscard]] virtual bool AllowPrefabReferences() const;

    [[nodiscard]] const std::string& Identifier() const { return identifier; }
    void SetIdentifier(std::string value) { identifier = std::move(value); }
    /// Tells apart the copies of one template; empty on authored nodes.
    [[nodiscard]] const std::string& CustomIdentifier() const { return customIdentifier; }
    void SetCustomIdentifier(std::string value) { customIdentifier = std::move(value); }
    [[nodiscard]] std::string StorageIdentifier() const override { return identifier; }
    /// The identifier, followed by "[custom identifier]" when there is one.
    [[nodiscard]] std::string GetDisplayName(int index,
                                             const std::vector<DataStorageNode*>& nodeList) const override;
    /// Same identifier: how a cell finds its copy of a template node.
    [[nodiscard]] bool Matches(const UiDataStorageNode& other) const {
        return identifier == other.identifier;
    }

    // The node lifecycle, driven by the storage asset and by cloning. Overrides call the base first.
    /// `original` is the template of a copy, null for an authored node.
    virtual void OnInitialise(UiDataStorageNode* original);
    virtual void OnShutdown();
    virtual void OnAddNode(ReferenceMap& referenceMap) { (void)referenceMap; }
    virtual void OnRemoveNode() {}
    /// Points every stored node reference at its copy in `referenceMap`, where there is one. It is
    /// harmless to repeat: a copy is never a template of the same map.
    virtual void RemapReferences(const ReferenceMap& referenceMap);

    /// How many animate nodes drive this node now; its populators animate while it is above 0.
    [[nodiscard]] int AnimatorReferenceCount() const { return animatorReferenceCount; }
    void StartAnimator() { ++animatorReferenceCount; }
    void StopAnimator() { --animatorReferenceCount; }
    [[nodiscard]] const std::vector<Engine::Ref<UiDataStorageNodeAnimate>>& AnimatorList() const {
        return animatorList;
    }
    std::vector<Engine::Ref<UiDataStorageNodeAnimate>>& MutableAnimatorList() { return animatorList; }

    /// Raised once by the next `OnShutdown`, which then drops its subscribers.
    Engine::Event<> shutdownEvent;

protected:
    static void Describe(Engine::TypeBuilder<UiDataStorageNode>& type);

private:
    std::string identifier;
    std::vector<Engine::Ref<UiDataStorageNodeAnimate>> animatorList;
    std::string customIdentifier;
    int animatorReferenceCount = 0;
};

/// The node of a screen's own data: its fields refer to the screen's other nodes, and game code
/// reaches them through it (`UiManager::Panel::GetPanelData`).
class UiDataStorageNodePanel : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodePanel, UiDataStorageNode)
};

} // namespace Torvane::Ui
