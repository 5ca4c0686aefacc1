#pragma once

#include "engine/base/Errors.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Torvane {

/// Every notification. Its run-time class is its identity: it reaches only the listeners of exactly
/// that class, never those of a base class.
class INotification {
public:
    virtual ~INotification() = default;
};

/// The base of the framework's notifications; they carry their data in fields.
class BaseNotification : public INotification {
public:
    /// The class name in square brackets.
    [[nodiscard]] virtual std::string ToString() const;
};

/// Something that listens; listeners are told apart by identity. A class that is also a framework
/// object overrides `ToString` with the object's own text.
class INotificationListener {
public:
    virtual ~INotificationListener() = default;
    [[nodiscard]] virtual std::string ToString() const;
};

/// A callable with a priority: higher priorities are called first.
class INotificationTrigger {
public:
    virtual ~INotificationTrigger() = default;
    [[nodiscard]] virtual int Priority() const = 0;
    virtual void Invoke(const INotification& notification) = 0;
};

/// A trigger for notifications of class T.
template <typename T>
class INotificationTriggerOf : public INotificationTrigger {};

template <typename T>
class BaseNotificationTrigger : public INotificationTriggerOf<T> {
public:
    [[nodiscard]] int Priority() const override { return priority; }

protected:
    explicit BaseNotificationTrigger(int value) : priority(value) {}
    void SetPriority(int value) { priority = value; }

private:
    int priority;
};

/// Views a notification as the class a trigger was made for.
template <typename T>
const T& NotificationAs(const INotification& notification) {
    if (const auto* typed = dynamic_cast<const T*>(&notification))
        return *typed;
    throw Engine::ArgumentError("The notification is not of the class this trigger takes");
}

/// Calls an action with the notification.
template <typename TAction>
class NotificationTriggerAction : public BaseNotificationTrigger<TAction> {
public:
    using Action = std::function<void(const TAction&)>;
    NotificationTriggerAction(Action call, int priority)
        : BaseNotificationTrigger<TAction>(priority), action(std::move(call)) {}
    void Invoke(const INotification& notification) override { action(NotificationAs<TAction>(notification)); }

private:
    Action action;
};

/// Calls the action only when the predicate, which sees the notification as a TPredicate (the
/// action's class or a base of it), answers true.
template <typename TAction, typename TPredicate>
class NotificationTriggerPredicate : public NotificationTriggerAction<TAction> {
    static_assert(std::is_base_of_v<TPredicate, TAction>);

public:
    using Predicate = std::function<bool(const TPredicate&)>;
    NotificationTriggerPredicate(typename NotificationTriggerAction<TAction>::Action action, Predicate test,
                                 int priority)
        : NotificationTriggerAction<TAction>(std::move(action), priority), predicate(std::move(test)) {}
    void Invoke(const INotification& notification) override {
        if (predicate(NotificationAs<TPredicate>(notification)))
            NotificationTriggerAction<TAction>::Invoke(notification);
    }

private:
    Predicate predicate;
};

/// Listening and raising notifications: a thin typed surface over type-keyed operations.
class IListenAndNotify {
public:
    virtual ~IListenAndNotify() = default;

    template <typename T>
    void Listen(INotificationListener* listener, std::shared_ptr<INotificationTriggerOf<T>> trigger) {
        RequireCallable(trigger != nullptr);
        AddTrigger(typeid(T), listener, std::move(trigger));
    }
    template <typename T>
    void Listen(INotificationListener* listener, std::function<void(const T&)> action) {
        RequireCallable(static_cast<bool>(action));
        AddTrigger(typeid(T), listener, std::make_shared<NotificationTriggerAction<T>>(std::move(action), 0));
    }
    template <typename T>
    void Listen(INotificationListener* listener, std::function<void(const T&)> action,
                std::function<bool(const T&)> predicate) {
        Listen<T, T>(listener, std::move(action), std::move(predicate));
    }
    /// Registers under TAction; the predicate sees the notification as a TPredicate.
    template <typename TAction, typename TPredicate>
    void Listen(INotificationListener* listener, std::function<void(const TAction&)> action,
                std::function<bool(const TPredicate&)> predicate) {
        RequireCallable(action && predicate);
        AddTrigger(typeid(TAction), listener,
                   std::make_shared<NotificationTriggerPredicate<TAction, TPredicate>>(
                       std::move(action), std::move(predicate), 0));
    }
    template <typename T>
    [[nodiscard]] bool IsListening(INotificationListener* listener) {
        return HasTrigger(typeid(T), listener);
    }
    /// Removes the listener's trigger for T; nothing when it has none.
    template <typename T>
    void StopListener(INotificationListener* listener) {
        RemoveTrigger(typeid(T), listener);
    }
    /// Removes the listener's triggers for every class.
    void StopListener(INotificationListener* listener) { RemoveTriggers(listener); }
    /// Calls the triggers registered for the notification's exact class, highest priority first.
    void Trigger(const INotification& notification) { Deliver(notification); }

protected:
    virtual void AddTrigger(std::type_index type, INotificationListener* listener,
                            std::shared_ptr<INotificationTrigger> trigger) = 0;
    virtual bool HasTrigger(std::type_index type, INotificationListener* listener) = 0;
    virtual void RemoveTrigger(std::type_index type, INotificationListener* listener) = 0;
    virtual void RemoveTriggers(INotificationListener* listener) = 0;
    virtual void Deliver(const INotification& notification) = 0;

    /// Lets a forwarder reach the protected operations of the bus it forwards to.
    static void AddTriggerOn(IListenAndNotify& bus, std::type_index type, INotificationListener* listener,
                             std::shared_ptr<INotificationTrigger> trigger) {
        bus.AddTrigger(type, listener, std::move(trigger));
    }
    static bool HasTriggerOn(IListenAndNotify& bus, std::type_index type, INotificationListener* listener) {
        return bus.HasTrigger(type, listener);
    }
    static void RemoveTriggerOn(IListenAndNotify& bus, std::type_index type,
                                INotificationListener* listener) {
        bus.RemoveTrigger(type, listener);
    }

private:
    static void RequireCallable(bool present) {
        if (!present)
            throw Engine::ArgumentError("A notification trigger needs an action");
    }
};

/// Listens and triggers on another bus, found at each call: managers, managed objects and
/// notification objects reach the initialiser's bus this way.
class NotificationForwarder : public IListenAndNotify {
protected:
    /// The bus to use now; fails when there is none.
    [[nodiscard]] virtual IListenAndNotify& NotificationBus() = 0;

    void AddTrigger(std::type_index type, INotificationListener* listener,
                    std::shared_ptr<INotificationTrigger> trigger) override {
        AddTriggerOn(NotificationBus(), type, listener, std::move(trigger));
    }
    bool HasTrigger(std::type_index type, INotificationListener* listener) override {
        return HasTriggerOn(NotificationBus(), type, listener);
    }
    void RemoveTrigger(std::type_index type, INotificationListener* listener) override {
        RemoveTriggerOn(NotificationBus(), type, listener);
    }
    void RemoveTriggers(INotificationListener* listener) override {
        NotificationBus().StopListener(listener);
    }
    void Deliver(const INotification& notification) override { NotificationBus().Trigger(notification); }
};

/// Raised by nothing in the framework; carries a local notification's title.
class NotificationLocalNotificationScheduled final : public BaseNotification {
public:
    explicit NotificationLocalNotificationScheduled(std::string value) : title(std::move(value)) {}
    std::string title;
};

class NotificationLocalNotificationOpened final : public BaseNotification {
public:
    explicit NotificationLocalNotificationOpened(std::string value) : title(std::move(value)) {}
    std::string title;
};

} // namespace Torvane
