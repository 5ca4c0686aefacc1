#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "core/execution/CallbackList.h"
#include "core/logging/Profiling.h"
#include "core/managers/ManagedObject.h"
#include "core/managers/Manager.h"
#include "core/notifications/Notification.h"
#include "core/reflection/TypeName.h"
#include "services/networking/RestManager.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Torvane::Networking {

/// A message a session sends.
class ISessionMessage {
public:
    virtual ~ISessionMessage() = default;
};
/// A decoded answer to a message.
class ISessionMessageResponse {
public:
    virtual ~ISessionMessageResponse() = default;
};

/// Callbacks for the answer to one message, with a timing from `Begin` to the end.
template <typename TMessage, typename TResponse, typename TTransportResponse>
class SessionResponseOperationOf {
public:
    using ErrorHandler = std::function<bool(const TMessage&, const TTransportResponse&)>;

    void Begin(const TMessage& message) {
        performanceCounterHandle =
            PerformanceCounterHelper::BeginTiming("SessionCommand(" + TypeName::Short(typeid(message)) + ")");
    }
    /// The response callbacks, then `OnComplete`.
    void OnResponse(const TMessage& message, const TTransportResponse& transport, const TResponse& response) {
        responseAction.Invoke(message, transport, response);
        OnComplete(message, transport);
    }
    void OnComplete(const TMessage& message, const TTransportResponse& transport) {
        completeAction.Invoke(message, transport);
        EndTiming();
    }
    /// True when the error handler dealt with the error; false without one.
    bool OnError(const TMessage& message, const TTransportResponse& transport) {
        EndTiming();
        return errorHandler ? errorHandler(message, transport) : false;
    }

    CallbackList<const TMessage&, const TTransportResponse&> completeAction;
    CallbackList<const TMessage&, const TTransportResponse&, const TResponse&> responseAction;
    ErrorHandler errorHandler;

private:
    void EndTiming() { PerformanceCounterHelper::EndTiming(std::move(performanceCounterHandle)); }

    std::unique_ptr<IPerformanceCounterHandle> performanceCounterHandle;
};
using SessionResponseOperation =
    SessionResponseOperationOf<ISessionMessage, ISessionMessageResponse, ITransportResponse>;

/// Carries a session's messages to the outside world; a game supplies it.
class ISessionSender {
public:
    virtual ~ISessionSender() = default;
    virtual void SendMessage(ISessionMessage& message) = 0;
    virtual void SendMessage(ISessionMessage& message, SessionResponseOperation& operation) = 0;
    virtual void SendMessageReceiveResponse(ISessionMessage& message,
                                            SessionResponseOperation& operation) = 0;
};

class ISession {
public:
    virtual ~ISession() = default;
    virtual void Close() = 0;
    virtual void SendMessage(ISessionMessage& message) = 0;
    virtual void SendMessage(ISessionMessage& message, SessionResponseOperation& operation) = 0;
    virtual void SendMessageReceiveResponse(ISessionMessage& message,
                                            SessionResponseOperation& operation) = 0;
};

class CommandSession;

/// The application's view of a session: it makes commands.
class IApplicationCommandSession {
public:
    virtual ~IApplicationCommandSession() = default;
    template <typename TCommand>
    std::shared_ptr<TCommand> CreateCommand();

protected:
    [[nodiscard]] virtual CommandSession& OwningSession() = 0;
};
/// The game's view of a session.
class ISessionAccessor {
public:
    virtual ~ISessionAccessor() = default;
};

class CommandSessionManager;

/// A session registered by its class with the session manager: it processes the commands it
/// sends before its sender carries them away.
class CommandSession : public ManagedObject<CommandSessionManager>,
                       public IApplicationCommandSession,
                       public ISessionAccessor {
public:
    /// A message the session itself acts on when it is sent.
    class Command : public ISessionMessage {
    public:
        virtual void Process() = 0;
        [[nodiscard]] CommandSession* Session() const { return session; }

    private:
        friend class CommandSession;
        CommandSession* session = nullptr;
    };
    /// A command that describes one REST call.
    class RestCommand : public Command {
    public:
        [[nodiscard]] virtual std::string Resource() const = 0;
        [[nodiscard]] virtual std::map<std::string, std::string> Headers() const = 0;
        [[nodiscard]] virtual std::vector<std::pair<std::string, std::string>> QueryParameters() const = 0;
        [[nodiscard]] virtual RestManager::RequestMethod Method() const = 0;
    };
    /// Raised before and after an action run through `InvokeAction`.
    class ActionNotification : public BaseNotification {
    public:
        enum class Mode { Invalid = 0, Before = 1, After = 2 };
        Mode mode = Mode::Invalid;
    };

    template <typename TCommand>
    std::shared_ptr<TCommand> CreateCommand() {
        auto command = std::make_shared<TCommand>();
        command->session = this;
        return command;
    }

    virtual void SendMessage(ISessionMessage& message);
    virtual void SendMessage(ISessionMessage& message, SessionResponseOperation& operation);
    virtual void SendMessageReceiveResponse(ISessionMessage& message, SessionResponseOperation& operation);

    /// Raises the notification with `Before`, runs the action, raises it with `After`, and leaves
    /// it at `Invalid`.
    template <typename TNotification>
    void InvokeAction(TNotification& notification, const std::function<void()>& action) {
        notification.mode = ActionNotification::Mode::Before;
        Trigger(notification);
        if (action)
            action();
        notification.mode = ActionNotification::Mode::After;
        Trigger(notification);
        notification.mode = ActionNotification::Mode::Invalid;
    }

    std::shared_ptr<ISessionSender> Sender;
    [[nodiscard]] std::string ToString() const override { return TypeName::Full(typeid(*this)); }

protected:
    [[nodiscard]] CommandSession& OwningSession() override { return *this; }

private:
    static void ProcessLocally(ISessionMessage& message);
    [[nodiscard]] ISessionSender& RequireSender() const;
};

template <typename TCommand>
std::shared_ptr<TCommand> IApplicationCommandSession::CreateCommand() {
    return OwningSession().template CreateCommand<TCommand>();
}

/// Keeps one session of each class.
class CommandSessionManager : public Manager {
    VANTREL_TYPE(CommandSessionManager, Manager)
public:
    struct StoredSession {
        explicit StoredSession(CommandSession* command)
            : session(command), gameSession(command), commandSession(command) {}
        StoredSession(IApplicationCommandSession* application, ISessionAccessor* game)
            : session(application), gameSession(game) {}
        IApplicationCommandSession* session = nullptr;
        ISessionAccessor* gameSession = nullptr;
        CommandSession* commandSession = nullptr;
    };

    /// The registered session of the class, or a new persistent one with this sender. Null when the
    /// class was registered through the form with two views.
    template <typename TSession>
    TSession* AcquireSession(std::shared_ptr<ISessionSender> sessionSender) {
        if (const auto found = sessionMap.find(typeid(TSession)); found != sessionMap.end())
            return static_cast<TSession*>(found->second.commandSession);
        auto session = Create<TSession>();
        sessionMap.emplace(typeid(TSession), StoredSession(session.get()));
        PersistManagedObject(*session);
        session->Sender = std::move(sessionSender);
        return session.get();
    }
    /// The same, answering the session's two views. A null sender is refused.
    template <typename TSession>
    void AcquireSession(std::shared_ptr<ISessionSender> sessionSender,
                        IApplicationCommandSession*& sessionInterface,
                        ISessionAccessor*& gameSessionInterface) {
        if (!sessionSender)
            throw Engine::NullReferenceError(
                "Session sender cannot be null, otherwise the session will not be "
                "able to talk to the outside world.");
        if (const auto found = sessionMap.find(typeid(TSession)); found != sessionMap.end()) {
            sessionInterface = found->second.session;
            gameSessionInterface = found->second.gameSession;
            return;
        }
        auto session = Create<TSession>();
        sessionMap.emplace(typeid(TSession),
                           StoredSession(static_cast<IApplicationCommandSession*>(session.get()),
                                         static_cast<ISessionAccessor*>(session.get())));
        PersistManagedObject(*session);
        session->Sender = std::move(sessionSender);
        sessionInterface = session.get();
        gameSessionInterface = session.get();
    }
    void UnregisterSession(IApplicationCommandSession& session);
    void UnregisterSession(ISessionAccessor& session);
    [[nodiscard]] std::size_t SessionCount() const { return sessionMap.size(); }

protected:
    void OnInitialise() override;

private:
    template <typename TSession>
    std::shared_ptr<TSession> Create() {
        if (sessionMap.contains(typeid(TSession)))
            throw Engine::InvalidOperationError("Session of type " + TypeName::Full(typeid(TSession)) +
                                                " already exists");
        return CreateManagedObject<TSession>();
    }
    void Unregister(std::type_index type);

    std::map<std::type_index, StoredSession> sessionMap;
};

/// Callbacks for the ends of a network operation.
class INetworkOperationCommon {
public:
    virtual ~INetworkOperationCommon() = default;
    virtual void OnTimeout() = 0;
    virtual void OnFailed(const IError& error) = 0;
    virtual void OnException(std::exception_ptr exception) = 0;
    virtual void OnCancel() = 0;
};
template <typename TStatus, typename... TData>
class INetworkOperation : public INetworkOperationCommon {
public:
    virtual void OnComplete(TStatus status, TData... data) = 0;
    virtual void OnIncomplete(TStatus status) = 0;
};

/// Six callback lists; each end calls its list, and nothing when it has none.
template <typename TStatus, typename... TData>
class DefaultNetworkOperation final : public INetworkOperation<TStatus, TData...> {
public:
    void OnComplete(TStatus status, TData... data) override { completeAction.Invoke(status, data...); }
    void OnIncomplete(TStatus status) override { incompleteAction.Invoke(status); }
    void OnTimeout() override { timeoutAction.Invoke(); }
    void OnFailed(const IError& error) override { failedAction.Invoke(error); }
    /// An exception thrown by these callbacks reaches the caller.
    void OnException(std::exception_ptr exception) override { exceptionAction.Invoke(exception); }
    void OnCancel() override { cancelAction.Invoke(); }

    CallbackList<TStatus, TData...> completeAction;
    CallbackList<TStatus> incompleteAction;
    CallbackList<> timeoutAction;
    CallbackList<const IError&> failedAction;
    CallbackList<std::exception_ptr> exceptionAction;
    CallbackList<> cancelAction;
};

} // namespace Torvane::Networking
