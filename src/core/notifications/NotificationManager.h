#pragma once

#include "core/collections/DeferredDictionary.h"
#include "core/collections/DeferredList.h"
#include "core/managers/BaseManager.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Torvane {

/// The typed in-process bus. A listener holds at most one trigger per notification class; a
/// notification reaches the triggers of its exact class, highest priority first. Listening and
/// stopping during a delivery take effect after it.
class NotificationManager final : public BaseManager, public IListenAndNotify {
    VANTREL_TYPE(NotificationManager, BaseManager)
public:
    static constexpr const char* logCategory = "Torvane.NotificationManager";

    /// The triggers of one notification class, in priority order.
    class TriggerMap {
    public:
        explicit TriggerMap(std::type_index type) : notificationType(type) {}
        /// Fails with the duplicate-key error when the listener already has a trigger here.
        void Add(INotificationListener* listener, const std::shared_ptr<INotificationTrigger>& trigger);
        void Remove(INotificationListener* listener);
        [[nodiscard]] int NumListeners() const { return triggersByListener.Count(); }
        void Deliver(const INotification& notification);
        [[nodiscard]] std::string ToString() const;

    private:
        static std::size_t InsertionPosition(const std::vector<std::shared_ptr<INotificationTrigger>>& list,
                                             const std::shared_ptr<INotificationTrigger>& trigger);

        DeferredDictionary<INotificationListener*, std::shared_ptr<INotificationTrigger>> triggersByListener;
        DeferredList<std::shared_ptr<INotificationTrigger>> sortedTriggers;
        std::type_index notificationType;
    };

    /// The notification classes one listener has triggers for.
    struct ListenerMap {
        std::vector<std::type_index> notificationTypes;
        [[nodiscard]] bool Holds(std::type_index type) const;
    };

    [[nodiscard]] std::string ToString() const override { return BaseManager::ToString(); }

protected:
    void AddTrigger(std::type_index type, INotificationListener* listener,
                    std::shared_ptr<INotificationTrigger> trigger) override;
    bool HasTrigger(std::type_index type, INotificationListener* listener) override;
    void RemoveTrigger(std::type_index type, INotificationListener* listener) override;
    void RemoveTriggers(INotificationListener* listener) override;
    void Deliver(const INotification& notification) override;

private:
    void RemoveFromTriggerMap(std::type_index type, INotificationListener* listener);

    DeferredDictionary<std::type_index, std::shared_ptr<TriggerMap>> triggerMapsByNotificationType;
    DeferredDictionary<INotificationListener*, std::shared_ptr<ListenerMap>> listenerMapByListener;
};

} // namespace Torvane
