/*
 * Feeds a template's copy with finished texts and relays its events to subscribers. `Format` looks
 * a text up in a cache, asks `Current` whether the kept result still holds, and has `Make`
 * translate and fill it anew when it does not. `Make` also records the converter, the language
 * count and what each source gave, which is what `Current` compares later. The language count
 * comes from a subscription held between `OnInitialise` and `OnShutdown`. The particle node adds a
 * short pulse of a boolean.
 */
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
#include <utility>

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
    // The cache must go together with the count: kept entries carry counts from before, and one
    // made at 0 would seem to match the restarted count.
    substitutionCache.clear();
    languageGeneration = 0;
    if (UiManager* manager = Manager()) {
        languageSource = Engine::Ref<UiManager>(manager);
        languageSubscription = manager->LanguageHasChanged.Subscribe([this] { ++languageGeneration; });
    }
}

void UiDataStorageNodePrefab::OnShutdown() {
    // The callback holds a bare `this`, so it is removed from the manager kept at initialisation
    // before the node shuts down.
    if (UiManager* manager = languageSource.Get())
        manager->LanguageHasChanged.Unsubscribe(std::exchange(languageSubscription, 0));
    languageSource = {};
    UiDataStorageNode::OnShutdown();
}

std::string UiDataStorageNodePrefab::Format(const std::string& text) {
    std::string output;
    Format(text, output);
    return output;
}

void UiDataStorageNodePrefab::Format(const std::string& text, std::string& output) {
    if (text.empty()) {
        output.clear();
        return;
    }
    // Entries are found by the text as asked for, before translation. Each distinct text adds one,
    // and they stay until the next `OnInitialise`.
    auto cached = std::find_if(substitutionCache.begin(), substitutionCache.end(),
                               [&](const CachedText& entry) { return entry.text == text; });
    if (cached == substitutionCache.end()) {
        cached = substitutionCache.emplace(substitutionCache.end());
        cached->text = text;
    } else if (Current(*cached)) {
        output.assign(cached->result);
        return;
    }
    Make(*cached);
    output.assign(cached->result);
}

// The cheap comparisons come first; the sources are asked only when converter and language still
// match. A source that is gone or has lost its value makes the result stale just as a changed text
// does.
bool UiDataStorageNodePrefab::Current(CachedText& cached) const {
    if (!cached.complete || cached.converter != LocalisationConverter() ||
        cached.language != languageGeneration)
        return false;
    // Each source is compared by the text it gives, so swapped or equal texts still tell.
    bool current = true;
    for (auto& [node, seen] : cached.sources) {
        const auto* live = dynamic_cast<const IUiDataStorageTextSubstitution*>(node.Get());
        if (!live || !live->Assigned() || live->TextChanged(seen))
            current = false;
    }
    return current;
}

void UiDataStorageNodePrefab::Make(CachedText& made) {
    ILocalisationConverter* converter = LocalisationConverter();
    made.converter = converter;
    made.language = languageGeneration;
    made.sources.clear();
    made.result.clear();
    made.complete = true;
    if (converter)
        translated = converter->ConvertLocalisationText(made.text);
    else
        translated.assign(made.text);
    try {
        // This pass only finds out which sources the text uses; the filling is done by
        // `Substitute` below. In "Hi {name}" the braces are at 3 and 8, so the identifier is the 4
        // characters from 4 on, "name".
        for (std::size_t open = translated.find('{'); open != std::string::npos;
             open = translated.find('{', open + 1)) {
            const std::size_t close = translated.find('}', open + 1);
            if (close == std::string::npos)
                break;
            const std::string_view identifier =
                std::string_view(translated).substr(open + 1, close - open - 1);
            const IUiDataStorageTextSubstitution* source =
                UiDataStorageNodeTextCommon::FindSubstitution(substitutionList, identifier);
            // An unknown identifier moves the search on by one character only, not past its
            // closing brace. In "{a {b}" the first try is "a {b", and the search then still finds
            // "b".
            if (!source)
                continue;
            const auto* node = dynamic_cast<const UiDataStorageNode*>(source);
            // A source without a value is not recorded. Marking the result incomplete makes
            // `Current` refuse it, so the text is made again at the next request and picks up a
            // value set by then.
            if (!source->Assigned()) {
                made.complete = false;
            } else if (std::none_of(made.sources.begin(), made.sources.end(),
                                    [&](const auto& each) { return each.first == node; })) {
                // `TextChanged` is called for its side effect of filling `seen` with what the
                // source gives now; without it the first comparison in `Current` would have
                // nothing to go by. A source used twice, as in "{a} {a}", is recorded once.
                SeenText seen;
                (void)source->TextChanged(seen);
                made.sources.emplace_back(
                    Engine::Ref<UiDataStorageNode>(const_cast<UiDataStorageNode*>(node)), std::move(seen));
            }
            open = close;
        }
        UiDataStorageNodeTextCommon::Substitute(substitutionList, translated, made.result);
    } catch (const std::exception&) {
        // A source that fails leaves the text as far as it was filled in.
        made.complete = false;
        // When nothing was filled in before the failure, the translated text is shown with its
        // placeholders still in it rather than an empty one.
        if (made.result.empty())
            made.result = translated;
    }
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
            // The node may be gone by the time this runs, so the callback holds a reference and
            // looks it up instead of keeping `this`.
            if (UiDataStorageNodeParticlePrefab* live = node.Get())
                live->active.Unset();
        });
}

} // namespace Torvane::Ui
