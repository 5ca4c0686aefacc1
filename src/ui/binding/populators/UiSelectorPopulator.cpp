/*
 * Switches the child objects on and off to match a selector's state. Refresh polls the selector,
 * and when its version or state text differs from what was last shown, it tests each child's name
 * with Shows and then reports the state complete. Names and states go through the same splitting,
 * so both may list several parts.
 */
#include "ui/binding/populators/UiSelectorPopulator.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <cctype>
#include <vector>

VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulator)

namespace Torvane::Ui {

namespace {

std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further separator the end is the text's size; using npos itself would wrap end
        // + 1 to zero and loop forever.
        const std::size_t end = std::min(text.find('|', start), text.size());
        std::string name = text.substr(start, end - start);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Empty parts are dropped, so "A||b" gives "a" and "b", and an empty text gives no names.
        if (!name.empty())
            names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

} // namespace

void UiSelectorPopulator::Describe(Engine::TypeBuilder<UiSelectorPopulator>& type) {
    type.Field("selectorData", &UiSelectorPopulator::selectorData);
}

bool UiSelectorPopulator::Shows(const std::string& lookName, const std::string& state) {
    // Only the whole name "*" counts as the wildcard; within a list it is compared like other
    // parts.
    if (lookName == "*")
        return true;
    const std::vector<std::string> flags = SplitNames(state);
    for (const std::string& look : SplitNames(lookName))
        if (std::find(flags.begin(), flags.end(), look) != flags.end())
            return true;
    return false;
}

void UiSelectorPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(selectorData, node);
    // Forgetting the version lets a new selector with a nonzero version apply even when its state
    // text equals the old one.
    shownVersion = 0;
}

bool UiSelectorPopulator::Setup() { return static_cast<bool>(selectorData); }

void UiSelectorPopulator::Refresh() {
    UiDataStorageNodeSelector* selector = selectorData.Get();
    if (!selector)
        return;
    // Read every frame: some selectors work their state out when it is read.
    std::string state = selector->CurrentStateString();
    if (selector->StateVersion() == shownVersion && state == shownState)
        return;
    shownVersion = selector->StateVersion();
    shownState = state;
    for (Engine::Transform* child : GetTransform().Children())
        child->GetSceneObject().SetActive(Shows(child->GetSceneObject().Name(), state));
    selector->ReportStateComplete();
}

} // namespace Torvane::Ui
