/*
 * Turns a selector's state name into what is seen: one populator switches lists of objects, the
 * other slides panels in and out over time. Both read the name in `Refresh` and compare it with
 * what they showed last, so an unchanged state costs little. The sliding one needs `Setup` first,
 * since that builds the `panels` its `previous` and `current` point into. It tells the selector
 * when a slide starts and, after the panels are at rest, when it is complete.
 */
#include "ui/binding/selectors/UiSelectorPopulator.h"

#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "ui/binding/manager/UiManager.h"

#include <algorithm>
#include <string_view>

VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulator)
VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorEnable)
VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorSlide)

namespace Torvane::Ui {

namespace {

/// Whether the comma-separated `names` holds `name`.
bool Names(std::string_view names, std::string_view name) {
    // For "Open,Locked" the first pass compares "Open" and cuts it off with its comma, and the
    // second compares "Locked". The last name has no comma after it, and `substr` with `npos`
    // takes all that is left. Empty `names` still compares once, so it matches an empty `name`.
    while (true) {
        const auto comma = names.find(',');
        if (names.substr(0, comma) == name)
            return true;
        if (comma == std::string_view::npos)
            return false;
        names.remove_prefix(comma + 1);
    }
}

} // namespace

void UiSelectorPopulator::Describe(Engine::TypeBuilder<UiSelectorPopulator>& type) {
    type.Field("selectorData", &UiSelectorPopulator::selectorData);
}

const std::string& UiSelectorPopulator::StateString() const {
    // The result is a reference, so the empty fallback must outlive the call.
    static const std::string none;
    const UiDataStorageNodeSelector* selector = selectorData.Get();
    return selector ? selector->CurrentStateString() : none;
}

std::vector<std::string> UiSelectorPopulator::UnknownStates() const {
    const UiDataStorageNodeSelector* selector = selectorData.Get();
    if (!selector)
        return {};
    const std::vector<std::string> states = selector->StateStringList();
    std::vector<std::string> unknown;
    if (states.empty())
        return unknown;
    // An entry is unknown when it fits none of the selector's states; a name authored twice is
    // listed twice.
    for (const std::string& entry : EntryStates())
        if (std::none_of(states.begin(), states.end(),
                         [&](const std::string& state) { return NamesState(entry, state); }))
            unknown.push_back(entry);
    return unknown;
}

void UiSelectorPopulator::SplitFlags(const std::string& names, std::vector<std::string>& into) {
    if (names.empty())
        return; // the state of a flag selector with no flag set
    std::string_view rest = names;
    while (true) {
        const auto comma = rest.find(',');
        // Names are appended to what `into` already holds, so `StatesOf` can gather several
        // entries in one list. "Open,,Locked" gives three names, the middle one empty.
        into.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos)
            return;
        rest.remove_prefix(comma + 1);
    }
}

void UiSelectorPopulatorEnable::Entry::Describe(Engine::RecordBuilder<Entry>& record) {
    record.Field("state", &Entry::state).Field("enableList", &Entry::enableList);
}

void UiSelectorPopulatorEnable::Describe(Engine::TypeBuilder<UiSelectorPopulatorEnable>& type) {
    type.Field("stateList", &UiSelectorPopulatorEnable::stateList)
        .Field("invert", &UiSelectorPopulatorEnable::invert);
}

// Looks through all entries that `state` names, as the object may be listed under more than one,
// and compares objects by address.
bool UiSelectorPopulatorEnable::Chosen(const Engine::SceneObject& object, const std::string& state) const {
    for (const Entry& entry : stateList)
        if (Names(state, entry.state))
            for (const Engine::Ref<Engine::SceneObject>& each : entry.enableList)
                if (each.Get() == &object)
                    return true;
    return false;
}

void UiSelectorPopulatorEnable::Refresh() {
    const std::string& state = StateString();
    // `previousState` is unset until the first refresh, so even an empty state is applied once.
    if (previousState && *previousState == state)
        return;
    // `Chosen` judges an object by all entries, not just the one being walked. An object under
    // both "Open" and "Locked" therefore stays active in "Open", although the walk meets it again
    // under "Locked".
    for (const Entry& entry : stateList)
        for (const Engine::Ref<Engine::SceneObject>& each : entry.enableList)
            if (Engine::SceneObject* object = each.Get())
                object->SetActive(Chosen(*object, state) != invert);
    previousState = state;
}

void UiSelectorPopulatorSlide::Entry::Describe(Engine::RecordBuilder<Entry>& record) {
    record.Field("state", &Entry::state).Field("transform", &Entry::transform);
}

void UiSelectorPopulatorSlide::Describe(Engine::TypeBuilder<UiSelectorPopulatorSlide>& type) {
    type.Field("stateList", &UiSelectorPopulatorSlide::stateList)
        .Field("offset", &UiSelectorPopulatorSlide::offset)
        .Field("duration", &UiSelectorPopulatorSlide::duration)
        .Field("reverse", &UiSelectorPopulatorSlide::reverse);
}

bool UiSelectorPopulatorSlide::Setup() {
    if (!UiSelectorPopulator::Setup() || stateList.empty())
        return false;
    panels.clear();
    for (const Entry& entry : stateList) {
        if (entry.state.empty() || !entry.transform)
            continue;
        // The authored position is recorded before the panel is hidden, so that it is never lost.
        Panel made{entry.state, entry.transform, entry.transform->LocalPosition()};
        // A later entry for the same state replaces the earlier panel, so `Find` has one record
        // per name.
        auto same = std::find_if(panels.begin(), panels.end(),
                                 [&](const Panel& p) { return p.state == entry.state; });
        if (same != panels.end())
            *same = made;
        else
            panels.push_back(made);
    }
    // Hiding waits until all positions are recorded. A transform replaced above by a later entry
    // of its state is not in `panels` and is left as it was.
    for (Panel& panel : panels)
        panel.transform->GetSceneObject().SetActive(false);
    return true;
}

UiSelectorPopulatorSlide::Panel* UiSelectorPopulatorSlide::Find(const std::string& state) {
    for (Panel& panel : panels)
        if (panel.state == state)
            return &panel;
    return nullptr;
}

// Two states that share a transform count as the same panel, so a change between them starts no
// slide. A panel and null differ: that is a slide with just one side, in or out.
bool UiSelectorPopulatorSlide::Same(const Panel* a, const Panel* b) {
    if (a == b)
        return true;
    return a && b && a->transform == b->transform;
}

void UiSelectorPopulatorSlide::SetPanelActive(Panel& panel, bool active) {
    Engine::RectTransform* transform = panel.transform.Get();
    // `Refresh` asks for the current panel to be active on each frame of a slide. Without this
    // return, `origin` would be read again from a panel already moved, and the panel would drift.
    if (!transform || transform->GetSceneObject().ActiveSelf() == active)
        return;
    // The resting position is read on showing and put back on hiding, so the next showing finds
    // the panel where it belongs.
    if (active)
        panel.origin = transform->LocalPosition();
    else
        transform->SetLocalPosition(panel.origin);
    transform->GetSceneObject().SetActive(active);
}

void UiSelectorPopulatorSlide::Place(Panel& panel, float fraction, float sign) {
    if (Engine::RectTransform* transform = panel.transform.Get())
        transform->SetLocalPosition(panel.origin + offset * (sign * std::clamp(fraction, 0.0f, 1.0f)));
}

void UiSelectorPopulatorSlide::Refresh() {
    UiDataStorageNodeSelector* selector = selectorData.Get();
    if (!selector)
        return;
    // The selector is asked for its state only between slides. While the two panels differ, a
    // slide is running and its target stays fixed.
    if (Same(current, previous)) {
        const std::string& state = selector->CurrentStateString();
        // A state without a panel gives null, and the previous panel then leaves with nothing
        // coming in.
        current = Find(state);
        timer = 0;
        if (!Same(current, previous)) {
            selector->OnStateStarted(state);
            selector->OnStateChangeStarted(state);
        }
    }
    if (Same(current, previous))
        return;
    if (current)
        SetPanelActive(*current, true);
    const UiManager* manager = selector->Manager();
    // Without a manager the timer stands still; a duration of 0 still ends the slide in this
    // refresh, as 0 >= 0.
    timer += manager ? manager->DeltaTime() : 0;
    if (timer >= duration) {
        if (current)
            Place(*current, 0, 1);
        if (previous)
            SetPanelActive(*previous, false);
        // The slide is closed before the selector is told, so the callbacks run with both panels
        // already at rest. The name is copied to stay the same for both calls.
        previous = current;
        const std::string state = selector->CurrentStateString();
        selector->OnStateComplete(state);
        selector->OnStateChangeEnded(state);
        return;
    }
    // With the default duration of 0.25 and a timer of 0.1 the share is 0.4: the previous panel
    // stands at y + 768, and the current one, with 0.6 of the offset still to go, at y - 1152.
    const float share = duration > 0 ? timer / duration : 1;
    if (previous)
        Place(*previous, share, reverse ? 1.0f : -1.0f);
    if (current)
        Place(*current, 1 - share, 1);
}

namespace {
template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
    // A null item is never found, so references that are already empty stay in their lists.
    return item && std::find(list.begin(), list.end(), item) != list.end();
}
} // namespace

void UiSelectorPopulatorEnable::Dereference(const std::vector<Engine::SceneObject*>& objects,
                                            const std::vector<Engine::Component*>& components) {
    (void)components;
    // Entries keep their state names even when their lists become empty.
    for (Entry& entry : stateList)
        std::erase_if(entry.enableList, [&](const Engine::Ref<Engine::SceneObject>& object) {
            return Contains(objects, object.Get());
        });
}

void UiSelectorPopulatorSlide::Dereference(const std::vector<Engine::SceneObject*>& objects,
                                           const std::vector<Engine::Component*>& components) {
    (void)objects;
    auto removed = [&](const Engine::Ref<Engine::RectTransform>& transform) {
        return Contains(components, static_cast<const Engine::Component*>(transform.Get()));
    };
    std::erase_if(stateList, [&](const Entry& entry) { return removed(entry.transform); });
    // Erasing shifts the records that `previous` and `current` point to. If no panel goes, both
    // stay valid and a running slide carries on.
    if (std::any_of(panels.begin(), panels.end(),
                    [&](const Panel& panel) { return removed(panel.transform); })) {
        std::erase_if(panels, [&](const Panel& panel) { return removed(panel.transform); });
        previous = current = nullptr; // the records moved; the next refresh places the current state anew
    }
}

} // namespace Torvane::Ui
