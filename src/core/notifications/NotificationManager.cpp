#include "core/notifications/NotificationManager.h"

#include "engine/types/Register.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::NotificationManager)

namespace Torvane {

namespace {

void RequireListener(const INotificationListener* listener) {
    if (!listener)
        throw Engine::ArgumentError("Specified notificationListener cannot be null");
}

} // namespace

void NotificationManager::TriggerMap::Add(INotificationListener* listener,
                                          const std::shared_ptr<INotificationTrigger>& trigger) {
    triggersByListener.Add(listener, trigger);
    sortedTriggers.Insert(trigger, &TriggerMap::InsertionPosition);
}

void NotificationManager::TriggerMap::Remove(INotificationListener* listener) {
    std::shared_ptr<INotificationTrigger> trigger;
    if (!triggersByListener.TryGetValue(listener, trigger))
        return;
    triggersByListener.Remove(listener);
    sortedTriggers.Remove(trigger);
}

void NotificationManager::TriggerMap::Deliver(const INotification& notification) {
    for (const std::shared_ptr<INotificationTrigger>& trigger : sortedTriggers.Enumerate())
        trigger->Invoke(notification);
}

std::string NotificationManager::TriggerMap::ToString() const {
    return "[TriggerMap: notificationType=" + ShortTypeName(notificationType) +
           ", numListeners=" + std::to_string(NumListeners()) + "]";
}

std::size_t NotificationManager::TriggerMap::InsertionPosition(
    const std::vector<std::shared_ptr<INotificationTrigger>>& list,
    const std::shared_ptr<INotificationTrigger>& trigger) {
    // A binary search by priority, highest first. An equal priority takes the probed place, so
    // triggers of one priority are not kept in registration order.
    int lo = 0;
    int hi = static_cast<int>(list.size()) - 1;
    const int priority = trigger->Priority();
    while (lo <= hi) {
        const int middle = lo + (hi - lo) / 2;
        const int probed = list[static_cast<std::size_t>(middle)]->Priority();
        if (priority == probed)
            return static_cast<std::size_t>(middle);
        if (priority > probed)
            hi = middle - 1;
        else
            lo = middle + 1;
    }
    return static_cast<std::size_t>(lo);
}

bool NotificationManager::ListenerMap::Holds(std::type_index type) const {
    return std::find(notificationTypes.begin(), notificationTypes.end(), type) != notificationTypes.end();
}

void NotificationManager::AddTrigger(std::type_index type, INotificationListener* listener,
                                     std::shared_ptr<INotificationTrigger> trigger) {
    RequireListener(listener);
    std::shared_ptr<TriggerMap> map;
    if (!triggerMapsByNotificationType.TryGetValue(type, map)) {
        map = std::make_shared<TriggerMap>(type);
        triggerMapsByNotificationType.Add(type, map);
    }
    map->Add(listener, trigger);
    std::shared_ptr<ListenerMap> listening;
    if (!listenerMapByListener.TryGetValue(listener, listening)) {
        listening = std::make_shared<ListenerMap>();
        listenerMapByListener.Add(listener, listening);
    }
    listening->notificationTypes.push_back(type);
}

bool NotificationManager::HasTrigger(std::type_index type, INotificationListener* listener) {
    RequireListener(listener);
    const auto listening = listenerMapByListener.TryGetValue(listener);
    return listening && (*listening)->Holds(type);
}

void NotificationManager::RemoveTrigger(std::type_index type, INotificationListener* listener) {
    RequireListener(listener);
    if (!HasTrigger(type, listener))
        return;
    RemoveFromTriggerMap(type, listener);
    const std::shared_ptr<ListenerMap> listening = listenerMapByListener.At(listener);
    std::erase(listening->notificationTypes, type);
    if (listening->notificationTypes.empty())
        listenerMapByListener.Remove(listener);
}

void NotificationManager::RemoveTriggers(INotificationListener* listener) {
    RequireListener(listener);
    std::shared_ptr<ListenerMap> listening;
    if (!listenerMapByListener.TryGetValue(listener, listening))
        return;
    for (std::type_index type : listening->notificationTypes)
        RemoveFromTriggerMap(type, listener);
    listenerMapByListener.Remove(listener);
}

void NotificationManager::RemoveFromTriggerMap(std::type_index type, INotificationListener* listener) {
    std::shared_ptr<TriggerMap> map;
    if (!triggerMapsByNotificationType.TryGetValue(type, map))
        return;
    map->Remove(listener);
    if (map->NumListeners() == 0)
        triggerMapsByNotificationType.Remove(type);
}

void NotificationManager::Deliver(const INotification& notification) {
    std::shared_ptr<TriggerMap> map;
    if (triggerMapsByNotificationType.TryGetValue(typeid(notification), map))
        map->Deliver(notification); // the map stays alive even if its last listener leaves meanwhile
}

} // namespace Torvane
