/*
 * Splits the name of each child object into lower-case state names and switches the child on or
 * off by comparing them with the flags of the selector's current state. Refresh acts only when the
 * state string differs from the one last shown, then tells the selector that the state is
 * complete.
 */
#include "ui/binding/selectors/UiSelectorPopulatorChildren.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <cctype>
#include <vector>

VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorChildren)

namespace Torvane::Ui {

namespace {

// The added "|" ends the last name, so "Welcome|BasicWelcome" gives "welcome" and "basicwelcome".
// Empty pieces are dropped and spaces are kept.
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::string name;
    for (const char c : text + "|") {
        if (c != '|' && c != ',') {
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (!name.empty())
            names.push_back(name);
        name.clear();
    }
    return names;
}

} // namespace

bool UiSelectorPopulatorChildren::Shows(const std::string& lookName, const std::string& state) {
    if (lookName == "*")
        return true;
    const std::vector<std::string> flags = SplitNames(state);
    for (const std::string& look : SplitNames(lookName))
        if (std::find(flags.begin(), flags.end(), look) != flags.end())
            return true;
    return false;
}

std::vector<std::string> UiSelectorPopulatorChildren::EntryStates() const {
    std::vector<std::string> names;
    for (Engine::Transform* child : GetTransform().Children())
        for (std::string& name : SplitNames(child->GetSceneObject().Name()))
            if (name != "*")
                names.push_back(std::move(name));
    return names;
}

// An entry stands for a single flag: "Open" matches the entry "open", while "Open|Busy" splits
// into two names and matches neither.
bool UiSelectorPopulatorChildren::NamesState(const std::string& entry, const std::string& state) const {
    return SplitNames(state) == std::vector<std::string>{entry};
}

void UiSelectorPopulatorChildren::Refresh() {
    UiDataStorageNodeSelector* selector = selectorData.Get();
    if (!selector)
        return;
    const std::string state = selector->CurrentStateString();
    // Without `shown`, an empty first state would equal the empty `shownState` and the children
    // would never be set.
    if (shown && state == shownState)
        return;
    shown = true;
    shownState = state;
    for (Engine::Transform* child : GetTransform().Children())
        child->GetSceneObject().SetActive(Shows(child->GetSceneObject().Name(), state));
    selector->OnStateComplete(state);
}

} // namespace Torvane::Ui
