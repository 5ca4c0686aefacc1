/*
 * Turns the keys of the remote configuration into calls that set or clear experiment variants. Two
 * things must have happened before the subclass hears of any, in either order: a configuration has
 * arrived, which fills `keySet`, and the game has called `Initialise`. Whichever comes second runs
 * `SetupExperiments`; configurations after that go through `RefreshExperiments` with the keys that
 * vanished.
 */
#include "services/experiments/ExperimentManager.h"

#include "data/json/JsonText.h"
#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "platform/analytics/GameplayAnalyticsService.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Experiments::ExperimentManager)

namespace Torvane::Experiments {

Platform::IGameplayAnalyticsService* ExperimentManager::Service() {
    return Engine::Application::Current().GetServices().Find<Platform::IGameplayAnalyticsService>();
}

void ExperimentManager::OnInitialise() {
    Manager::OnInitialise();
    Platform::IGameplayAnalyticsService* service = Service();
    if (!service)
        return;
    subscription =
        service->RemoteConfigsUpdated.Subscribe(Token(), [this] { OnRemoteConfigsUpdatedEvent(); });
    // A configuration that was ready before the subscription is picked up here, as its event may
    // already have passed.
    if (service->IsRemoteConfigsReady())
        OnRemoteConfigsUpdatedEvent();
}

void ExperimentManager::OnShutdown() {
    if (Platform::IGameplayAnalyticsService* service = Service())
        service->RemoteConfigsUpdated.Unsubscribe(std::exchange(subscription, 0));
    Manager::OnShutdown();
}

// Text that doesn't parse, or isn't an object, counts as a configuration without keys. A repeated
// name is kept once, at its first place.
std::vector<std::string> ExperimentManager::KeySet() const {
    std::vector<std::string> keys;
    const JsonText::ParseResult parsed = JsonText::Parse(Service()->RemoteConfigsContent());
    if (!parsed.Ok() || !parsed.value.IsObject())
        return keys;
    for (const auto& [name, value] : parsed.value.AsObject())
        if (std::find(keys.begin(), keys.end(), name) == keys.end())
            keys.push_back(name);
    return keys;
}

std::string ExperimentManager::GetRemoteConfigValue(const std::string& key) const {
    return Service()->RemoteConfigValue(key);
}

void ExperimentManager::OnRemoteConfigsUpdatedEvent() {
    Platform::IGameplayAnalyticsService* service = Service();
    if (!service || !service->IsRemoteConfigsReady())
        return;
    // Stored even before `Initialise`, which later reads from it that a configuration has arrived.
    std::optional<std::vector<std::string>> old = std::exchange(keySet, KeySet());
    if (!initialised)
        return;
    if (!old) {
        SetupExperiments();
        return;
    }
    // Leaves in `old` just the keys that are gone: from a, b to b, c it keeps a, so b and c are
    // set and a is cleared.
    std::erase_if(*old, [&](const std::string& key) {
        return std::find(keySet->begin(), keySet->end(), key) != keySet->end();
    });
    RefreshExperiments(*old);
}

void ExperimentManager::Initialise() {
    initialised = true;
    if (keySet)
        SetupExperiments();
}

void ExperimentManager::SetupExperiments() {
    // Clears the known experiments first, so those the configuration doesn't name end at their
    // default.
    for (const std::string& id : ExperimentSet())
        ClearExperimentVariant(id);
    for (const std::string& key : *keySet)
        SetExperimentVariant(key, GetRemoteConfigValue(key));
}

void ExperimentManager::RefreshExperiments(const std::vector<std::string>& removedSet) {
    for (const std::string& key : *keySet)
        SetExperimentVariant(key, GetRemoteConfigValue(key));
    for (const std::string& key : removedSet)
        ClearExperimentVariant(key);
}

} // namespace Torvane::Experiments
