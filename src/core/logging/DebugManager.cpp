/*
 * Holds named debug switches and runs them by name with a text value. Owners add switches through
 * a set that remembers the manager and the names it added, so clearing or destroying the set
 * removes them together. Adding and removing compare whole names, while lookup also accepts the
 * last part of a path.
 */
#include "core/logging/DebugManager.h"

#include "core/scenes/SceneInitialiser.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <cctype>

VANTREL_REGISTER(Torvane::DebugManager)

namespace Torvane {

namespace {

bool NameMatches(const std::string& path, const std::string& name) {
    if (path == name)
        return true;
    // "Game/Skip Tutorial" matches "Skip Tutorial" but not "Game", as only the text after the last
    // slash is compared.
    const auto slash = path.rfind('/');
    return slash != std::string::npos && path.compare(slash + 1, std::string::npos, name) == 0;
}

} // namespace

Hierarchy::SceneInitialiser* DebugManager::GetSceneInitialiser() const {
    return dynamic_cast<Hierarchy::SceneInitialiser*>(GetInitialiser());
}

BaseManager* DebugManager::GetSaveGameManager() const {
    const Hierarchy::SceneInitialiser* initialiser = GetSceneInitialiser();
    return initialiser ? initialiser->GetSaveGameManager() : nullptr;
}

void DebugManager::RegisterObject(Engine::Object&, const std::string&) {}

void DebugManager::UnregisterObject(Engine::Object&) {}

void DebugManager::CompleteReset(bool) {}

void DebugManager::Quit() {}

void DebugManager::AddOption(Option option) {
    RemoveOption(option.attribute.Name);
    options.push_back(std::move(option));
}

void DebugManager::RemoveOption(const std::string& name) {
    std::erase_if(options, [&](const Option& each) { return each.attribute.Name == name; });
}

// The first match in registration order wins. The pointer is into the vector, so adding or
// removing an option can invalidate it.
const DebugManager::Option* DebugManager::FindOption(const std::string& name) const {
    const auto found = std::find_if(options.begin(), options.end(), [&](const Option& each) {
        return NameMatches(each.attribute.Name, name);
    });
    return found == options.end() ? nullptr : &*found;
}

bool DebugManager::SetOption(const std::string& name, const std::string& value) {
    const Option* option = FindOption(name);
    if (!option || !option->set)
        return false;
    // Copied, because the action may register or remove options.
    const auto set = option->set;
    set(value);
    return true;
}

void DebugOptionSet::Add(DebugManager* target, DebugManager::Option option) {
    if (!target)
        return;
    // The names in the set belong to one manager, so moving to another first removes the switches
    // from the old one.
    if (manager.Get() != target)
        Clear();
    manager = Engine::Ref<DebugManager>(*target);
    names.push_back(option.attribute.Name);
    target->AddOption(std::move(option));
}

void DebugOptionSet::Clear() {
    if (DebugManager* live = manager.Get())
        for (const std::string& name : names)
            live->RemoveOption(name);
    names.clear();
    manager = nullptr;
}

bool DebugOptionSet::Flag(const std::string& value) {
    std::string lower;
    // The cast matters because tolower is undefined for negative char values.
    for (const char c : value)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower.empty() || lower == "1" || lower == "true" || lower == "on" || lower == "yes";
}

} // namespace Torvane
