#include "ui/binding/objects/UiDataStorageNodePrefab.h"

#include "engine/types/Register.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/binding/selectors/UiDataStorageNodeEnable.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"
#include "ui/binding/text/UiDataStorageNodeNumberText.h"
#include "ui/binding/text/UiDataStorageNodeProgress.h"
#include "ui/binding/text/UiDataStorageNodeRawText.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodePrefab)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeParticlePrefab)
VANTREL_ENUM(Torvane::Ui::UiPrefabEvent, Onscreen, Offscreen)

namespace Torvane::Ui {

void UiDataStorageNodePrefab::Describe(Engine::TypeBuilder<UiDataStorageNodePrefab>& type) {
    type.Field("prefab", &UiDataStorageNodePrefab::prefab)
        .Field("parent", &UiDataStorageNodePrefab::parent)
        .Field("substitutionList", &UiDataStorageNodePrefab::substitutionList)
        .Field("progressList", &UiDataStorageNodePrefab::progressList)
        .Field("indexList", &UiDataStorageNodePrefab::indexList)
        .Field("countList", &UiDataStorageNodePrefab::countList)
        .Field("buttonList", &UiDataStorageNodePrefab::buttonList)
        .Field("enableList", &UiDataStorageNodePrefab::enableList)
        .Field("textList", &UiDataStorageNodePrefab::textList)
        .Field("imageList", &UiDataStorageNodePrefab::imageList);
}

void UiDataStorageNodePrefab::OnInitialise(UiDataStorageNode* original) {
    UiDataStorageNode::OnInitialise(original);
    substitutionHashMap.clear();
}

std::string UiDataStorageNodePrefab::Format(const std::string& text) {
    ILocalisationConverter* converter = LocalisationConverter();
    return ProcessSubstitutions(converter && !text.empty() ? converter->ConvertLocalisationText(text) : text);
}

std::string UiDataStorageNodePrefab::ProcessSubstitutions(const std::string& text) {
    if (text.empty())
        return text;
    auto cached = std::find_if(substitutionHashMap.begin(), substitutionHashMap.end(),
                               [&](const auto& entry) { return entry.first == text; });
    if (cached != substitutionHashMap.end()) {
        // Each source is compared by the text it gives, so swapped or equal texts still tell.
        const bool current =
            std::all_of(cached->second.sources.begin(), cached->second.sources.end(), [](const auto& source) {
                const auto* live = dynamic_cast<const IUiDataStorageTextSubstitution*>(source.first.Get());
                return live && live->Assigned() && live->AssignedText() == source.second;
            });
        if (current)
            return cached->second.result;
    }
    CachedText made;
    bool complete = true;
    try {
        for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
            const std::size_t close = text.find('}', open + 1);
            if (close == std::string::npos)
                break;
            const std::string_view identifier = std::string_view(text).substr(open + 1, close - open - 1);
            const IUiDataStorageTextSubstitution* source =
                UiDataStorageNodeTextCommon::FindSubstitution(substitutionList, identifier);
            if (!source)
                continue;
            const auto* node = dynamic_cast<const UiDataStorageNode*>(source);
            if (!source->Assigned())
                complete = false;
            else if (std::none_of(made.sources.begin(), made.sources.end(),
                                  [&](const auto& each) { return each.first == node; }))
                made.sources.emplace_back(
                    Engine::Ref<UiDataStorageNode>(const_cast<UiDataStorageNode*>(node)),
                    source->AssignedText());
            open = close;
        }
        UiDataStorageNodeTextCommon::Substitute(substitutionList, text, made.result);
    } catch (const std::exception&) {
        // A source that fails leaves the text as far as it was filled in.
        complete = false;
        if (made.result.empty())
            made.result = text;
    }
    if (!complete)
        return made.result;
    if (cached != substitutionHashMap.end())
        cached->second = made;
    else
        substitutionHashMap.emplace_back(text, made);
    return made.result;
}

void UiDataStorageNodePrefab::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (!AnimationEventHasTriggered.Empty())
        AnimationEventHasTriggered.Invoke(event);
}

void UiDataStorageNodePrefab::OnEvent(UiPrefabEvent event) {
    if (!EventHasTriggered.Empty())
        EventHasTriggered.Invoke(event);
}

void UiDataStorageNodePrefab::OnInstanceAdded(UiPrefabInstance* instance) {
    if (!InstanceWasAdded.Empty())
        InstanceWasAdded.Invoke(instance);
}

void UiDataStorageNodePrefab::OnInstanceRemoved(UiPrefabInstance* instance) {
    if (!InstanceWasRemoved.Empty())
        InstanceWasRemoved.Invoke(instance);
}

void UiDataStorageNodePrefab::OnPrefabChanged(const std::string& id) {
    if (!PrefabHasChanged.Empty())
        PrefabHasChanged.Invoke(id);
}

void UiDataStorageNodeParticlePrefab::Describe(Engine::TypeBuilder<UiDataStorageNodeParticlePrefab>& type) {
    type.Field("active", &UiDataStorageNodeParticlePrefab::active);
}

void UiDataStorageNodeParticlePrefab::Trigger() {
    active.SetValue(true);
    if (UiManager* manager = Manager())
        manager->AtEndOfNextFrame([node = Engine::Ref<UiDataStorageNodeParticlePrefab>(this)] {
            if (UiDataStorageNodeParticlePrefab* live = node.Get())
                live->active.Unset();
        });
}

} // namespace Torvane::Ui
