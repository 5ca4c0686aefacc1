#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "core/execution/ExecutionQueue.h"
#include "core/managers/ManagedObject.h"
#include "core/managers/Manager.h"
#include "core/paths/SystemPath.h"
#include "data/files/Bytes.h"
#include "data/files/FileWorkers.h"
#include "data/json/JsonDotNetHelper.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

namespace Torvane {

class ExecutionManager;

/// Reads and writes whole files on worker threads; outcomes come back on the main thread through
/// the execution manager's queue. A write goes to a temporary sibling first and then takes the
/// target's place, so the target is never half written. Each request gives exactly one outcome:
/// completion, failure, exception or cancellation.
class FileManager : public Manager {
    VANTREL_TYPE(FileManager, Manager)
public:
    enum class OperationState : std::int32_t {
        Active,
        Complete,
        Failed,
        Exception,
        Done,
        Cancelled,
        Released
    };

    /// One request. `Cancel` withdraws it while its outcome has not been given.
    class Operation : public ManagedObject<FileManager>, public IHandle, public IExecutable {
    public:
        explicit Operation(ExecutionManager& queue) : executionManager(&queue) {}

        [[nodiscard]] OperationState State() const { return currentState.load(); }
        bool Cancel() override;
        void Execute() override;
        void OnShutdown() override;

        // Worker side: each stores its outcome unless the operation was cancelled or released.
        void HandleError(std::shared_ptr<const IError> failure);
        void HandleException(std::exception_ptr failure);
        /// Under the lock: unless cancelled or released, runs `store` and marks the work complete.
        /// False when the outcome is no longer wanted.
        bool HandleCompletion(const std::function<void()>& store);
        /// Hands the outcome to the main thread unless it is no longer wanted.
        void Finish();

    protected:
        virtual IAsynchronousOperationFailure& Receiver() = 0;
        virtual void GiveCompletion() = 0;

    private:
        [[nodiscard]] static bool IsFinal(OperationState state) {
            return state == OperationState::Cancelled || state == OperationState::Released;
        }
        void SetState(OperationState state);
        [[nodiscard]] std::shared_ptr<Operation> Self();

        mutable std::mutex lock;
        std::atomic<OperationState> currentState = OperationState::Active;
        std::shared_ptr<const IError> error;
        std::exception_ptr exception;
        ExecutionManager* executionManager; // outlives the operation's work: the workers are joined first
    };

    /// A write, with its receiver.
    class WriteOperation final : public Operation {
    public:
        WriteOperation(ExecutionManager& queue, DefaultAsynchronousOperation receiver)
            : Operation(queue), asynchronousOperation(std::move(receiver)) {}

    protected:
        IAsynchronousOperationFailure& Receiver() override { return asynchronousOperation; }
        void GiveCompletion() override { asynchronousOperation.OnComplete(); }

    private:
        DefaultAsynchronousOperation asynchronousOperation;
    };

    /// A read, with the data it read and its receiver.
    template <typename T>
    class ReadOperation final : public Operation {
    public:
        ReadOperation(ExecutionManager& queue, DefaultAsynchronousOperationOf<T> receiver)
            : Operation(queue), asynchronousOperation(std::move(receiver)) {}
        /// Worker side.
        bool HandleCompletion(T value) {
            return Operation::HandleCompletion([&] { data = std::move(value); });
        }

    protected:
        IAsynchronousOperationFailure& Receiver() override { return asynchronousOperation; }
        void GiveCompletion() override { asynchronousOperation.OnComplete(std::move(data)); }

    private:
        DefaultAsynchronousOperationOf<T> asynchronousOperation;
        T data{};
    };

    ~FileManager() override;

    void OnRegister() override;
    void OnShutdown() override;
    void OnDestroyed() override;

    /// `persistDeactivate` keeps the request alive through the manager's deactivation at a scene
    /// change; otherwise that deactivation cancels it.
    std::shared_ptr<IHandle> WriteFile(const SystemPath& path, Bytes bytes,
                                       DefaultAsynchronousOperation receiver, bool persistDeactivate);
    /// A missing file or folder is a failure with an `ExceptionError`; other errors are exceptions.
    std::shared_ptr<IHandle> ReadFile(const SystemPath& path, DefaultAsynchronousOperationOf<Bytes> receiver,
                                      bool persistDeactivate);
    /// Writes the object's JSON (no private members, type names where classes differ); an object
    /// that cannot be written gives the exception callback. Survives deactivation.
    template <typename T>
    std::shared_ptr<IHandle> WriteJsonFile(const SystemPath& path, T object,
                                           DefaultAsynchronousOperation receiver) {
        auto operation = Start<WriteOperation>(true, std::move(receiver));
        Workers().Queue([operation, path, object = std::move(object)] {
            RunWrite(*operation, path, [&] {
                return ToBytes(JsonDotNetHelper::SerialiseObject(object, false, JsonTypeHandling::Auto));
            });
        });
        return operation;
    }
    /// Completes with none when the file holds text that does not read as T. Survives deactivation.
    template <typename T>
    std::shared_ptr<IHandle> ReadJsonFile(const SystemPath& path,
                                          DefaultAsynchronousOperationOf<std::optional<T>> receiver) {
        auto operation = Start<ReadOperation<std::optional<T>>>(true, std::move(receiver));
        Workers().Queue([operation, path] {
            RunRead(*operation, path, [&](const Bytes& bytes) {
                return JsonDotNetHelper::DeserialiseObject<T>(ToText(bytes), false, JsonTypeHandling::Auto);
            });
        });
        return operation;
    }

    /// The threads that do the file work.
    [[nodiscard]] FileWorkers& Workers();

private:
    template <typename TOperation, typename Receiver>
    std::shared_ptr<TOperation> Start(bool persistDeactivate, Receiver receiver) {
        auto operation = CreateManagedObject<TOperation>(Queue(), std::move(receiver));
        if (persistDeactivate)
            PersistManagedObject(*operation);
        return operation;
    }
    [[nodiscard]] ExecutionManager& Queue() const;
    void StopWorkers();

    static void RunWrite(Operation& operation, const SystemPath& path, const std::function<Bytes()>& produce);
    template <typename T>
    static void RunRead(ReadOperation<T>& operation, const SystemPath& path,
                        const std::type_identity_t<std::function<T(const Bytes&)>>& convert) {
        ReadInto(operation, path,
                 [&](const Bytes& bytes) { return operation.HandleCompletion(convert(bytes)); });
    }
    static void ReadInto(Operation& operation, const SystemPath& path,
                         const std::function<void(const Bytes&)>& take);

    Engine::Ref<ExecutionManager> executionManger;
    std::unique_ptr<FileWorkers> workers;
};

[[nodiscard]] const char* ToString(FileManager::OperationState state);

} // namespace Torvane
