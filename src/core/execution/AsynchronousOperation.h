#pragma once

#include "core/collections/KeyText.h"
#include "core/execution/CallbackList.h"

#include <exception>
#include <string>

namespace Torvane {

/// A cancellable request. True when this call cancelled it.
class IHandle {
public:
    virtual ~IHandle() = default;
    virtual bool Cancel() = 0;
};

/// What failure callbacks are given.
class IError {
public:
    virtual ~IError() = default;
    virtual void Log() const = 0;
};

/// A failure described by a log category and a message.
class LogError final : public IError {
public:
    LogError(std::string category, std::string text)
        : logCategory(std::move(category)), message(std::move(text)) {}
    /// The category of `logObject`'s class: its full name.
    template <typename T>
    static LogError For(const T& logObject, std::string text) {
        return LogError(CategoryOf(typeid(logObject)), std::move(text));
    }
    /// The full class name; a class made from a template has no category of its own.
    static std::string CategoryOf(const std::type_info& type);
    /// Writes nothing: failures are the callbacks' business.
    void Log() const override {}

    std::string logCategory;
    std::string message;
};

/// A failure that is an exception.
class ExceptionError final : public IError {
public:
    explicit ExceptionError(std::exception_ptr error) : exception(std::move(error)) {}
    void Log() const override {}

    std::exception_ptr exception;
};

/// The log category reserved for asynchronous operations.
struct OperationLog {
    static constexpr const char* Category = "Torvane.AsynchronousOperation";
};

/// The three ways an asynchronous call can end without completing.
class IAsynchronousOperationFailure {
public:
    virtual ~IAsynchronousOperationFailure() = default;
    virtual void OnFailed(const IError& error) = 0;
    virtual void OnException(std::exception_ptr exception) = 0;
    virtual void OnCancel() = 0;
};

/// The receiver of an asynchronous call without a result.
class IAsynchronousOperation : public IAsynchronousOperationFailure {
public:
    virtual void OnComplete() = 0;
};

/// The receiver of an asynchronous call with a result of class TData.
template <typename TData>
class IAsynchronousOperationOf : public IAsynchronousOperationFailure {
public:
    virtual void OnComplete(TData data) = 0;
};

/// The failure lists shared by both receivers.
class AsynchronousFailureLists {
public:
    /// Calls every failed callback; with none, the error's `Log`.
    void RunFailed(const IError& error) const {
        if (failedAction.Empty())
            error.Log();
        else
            failedAction.Invoke(error);
    }
    /// Calls every exception callback; with none, the exception is dropped.
    void RunException(std::exception_ptr exception) const { exceptionAction.Invoke(exception); }
    void RunCancel() const { cancelAction.Invoke(); }

    CallbackList<const IError&> failedAction;
    CallbackList<std::exception_ptr> exceptionAction;
    CallbackList<> cancelAction;

protected:
    void ForwardFailuresTo(IAsynchronousOperationFailure& other) {
        failedAction.Add([&other](const IError& error) { other.OnFailed(error); });
        exceptionAction.Add([&other](std::exception_ptr exception) { other.OnException(exception); });
        cancelAction.Add([&other] { other.OnCancel(); });
    }
};

/// The ready-made receiver: four lists of callbacks, filled before the receiver is handed to a call.
/// It is a value and remembers no outcome: a copy carries the lists as they were when copied.
class DefaultAsynchronousOperation final : public IAsynchronousOperation, public AsynchronousFailureLists {
public:
    DefaultAsynchronousOperation() = default;
    explicit DefaultAsynchronousOperation(std::function<void()> completion) {
        completionAction.Add(std::move(completion));
    }
    /// Forwards every outcome to `other`, which must outlive this receiver's calls.
    explicit DefaultAsynchronousOperation(IAsynchronousOperation& other) {
        completionAction.Add([&other] { other.OnComplete(); });
        ForwardFailuresTo(other);
    }
    DefaultAsynchronousOperation(std::function<void()> completion, IAsynchronousOperationFailure& other) {
        completionAction.Add(std::move(completion));
        ForwardFailuresTo(other);
    }

    void OnComplete() override { completionAction.Invoke(); }
    void OnFailed(const IError& error) override { RunFailed(error); }
    void OnException(std::exception_ptr exception) override { RunException(exception); }
    void OnCancel() override { RunCancel(); }

    CallbackList<> completionAction;
};

/// The typed ready-made receiver: completion callbacks take the result.
template <typename TData>
class DefaultAsynchronousOperationOf final : public IAsynchronousOperationOf<TData>,
                                             public AsynchronousFailureLists {
public:
    DefaultAsynchronousOperationOf() = default;
    explicit DefaultAsynchronousOperationOf(std::function<void(TData)> completion) {
        completionAction.Add(std::move(completion));
    }
    explicit DefaultAsynchronousOperationOf(IAsynchronousOperationOf<TData>& other) {
        completionAction.Add([&other](TData data) { other.OnComplete(std::move(data)); });
        ForwardFailuresTo(other);
    }
    DefaultAsynchronousOperationOf(std::function<void(TData)> completion,
                                   IAsynchronousOperationFailure& other) {
        completionAction.Add(std::move(completion));
        ForwardFailuresTo(other);
    }

    void OnComplete(TData data) override { completionAction.Invoke(data); }
    void OnFailed(const IError& error) override { RunFailed(error); }
    void OnException(std::exception_ptr exception) override { RunException(exception); }
    void OnCancel() override { RunCancel(); }

    CallbackList<TData> completionAction;
};

} // namespace Torvane
