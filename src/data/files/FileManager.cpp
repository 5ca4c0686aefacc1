/*
 * Turns each read or write request into a shared operation that a worker thread carries out and
 * the execution queue later reports. The worker runs RunWrite or ReadInto, stores an outcome in
 * the operation and calls Finish, which enqueues it; Execute then calls the receiver and releases
 * the operation from its manager. The state decides whether a late result counts: the worker's
 * handlers drop theirs once it is Cancelled or Released. OnRegister has to run before the first
 * request, because starting an operation needs the execution manager.
 */
#include "data/files/FileManager.h"

#include "core/execution/ExecutionManager.h"
#include "core/managers/Initialiser.h"
#include "core/paths/Directory.h"
#include "data/files/File.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::FileManager)

namespace Torvane {

const char* ToString(FileManager::OperationState state) {
    // The names stand in the order of the enumerators, whose value is the index: Failed is 2. A
    // new state needs its name at the same position.
    static const char* const names[] = {"Active", "Complete",  "Failed",  "Exception",
                                        "Done",   "Cancelled", "Released"};
    return names[static_cast<int>(state)];
}

// ---- Operation

std::shared_ptr<FileManager::Operation> FileManager::Operation::Self() {
    return std::static_pointer_cast<Operation>(shared_from_this());
}

void FileManager::Operation::SetState(OperationState state) {
    const std::lock_guard guard(lock);
    if (!IsFinal(currentState))
        currentState = state;
}

void FileManager::Operation::HandleError(std::shared_ptr<const IError> failure) {
    const std::lock_guard guard(lock);
    if (IsFinal(currentState))
        return;
    error = std::move(failure);
    currentState = OperationState::Failed;
}

// Complete is not final, so an exception raised after HandleCompletion, for instance while
// RunWrite swaps the files, still replaces it and reaches the receiver as OnException.
void FileManager::Operation::HandleException(std::exception_ptr failure) {
    const std::lock_guard guard(lock);
    if (IsFinal(currentState))
        return;
    exception = std::move(failure);
    currentState = OperationState::Exception;
}

bool FileManager::Operation::HandleCompletion(const std::function<void()>& store) {
    const std::lock_guard guard(lock);
    if (IsFinal(currentState))
        return false;
    // Runs under the lock and before the state changes, so Complete is set only once the data is
    // in place. The mutex is not recursive: `store` must not call a method of this operation that
    // locks.
    store();
    currentState = OperationState::Complete;
    return true;
}

void FileManager::Operation::Finish() {
    if (IsFinal(currentState))
        return;
    try {
        executionManager->EnqueueExecution(Self());
    } catch (...) {
        // The queue has shut down with the scene: nobody is left to hear the outcome.
    }
}

bool FileManager::Operation::Cancel() {
    {
        const std::lock_guard guard(lock);
        const OperationState state = currentState;
        if (state == OperationState::Done || IsFinal(state))
            return false;
        currentState = OperationState::Cancelled;
    }
    // Outside the lock, so that the callback may use this operation again; the queued outcome is
    // withdrawn first, so that nothing follows the cancellation even when the callback throws.
    executionManager->RemoveExecution(Self());
    Receiver().OnCancel();
    return true;
}

void FileManager::Operation::Execute() {
    // Done goes in before the callback runs, so a Cancel called from inside it returns false and
    // reports no second outcome.
    const OperationState state = currentState.exchange(OperationState::Done);
    switch (state) {
    case OperationState::Exception:
        Receiver().OnException(exception);
        break;
    case OperationState::Failed:
        Receiver().OnFailed(*error);
        break;
    case OperationState::Complete:
        GiveCompletion();
        break;
    default:
        throw Engine::InvalidOperationError(std::string("Operation is in an unexpected state: ") +
                                            Torvane::ToString(state));
    }
    if (FileManager* owner = Manager())
        owner->ReleaseManagedObject(*this);
}

void FileManager::Operation::OnShutdown() {
    // Cancelling comes before Released, since Cancel refuses a released operation and the receiver
    // would then hear nothing.
    Cancel();
    {
        const std::lock_guard guard(lock);
        currentState = OperationState::Released;
    }
    ManagedObject<FileManager>::OnShutdown();
}

// ---- Manager

FileManager::~FileManager() { StopWorkers(); }

void FileManager::OnRegister() {
    Manager::OnRegister();
    executionManger = GetInitialiser()->AcquireManager<ExecutionManager>();
}

void FileManager::OnShutdown() {
    Manager::OnShutdown(); // cancels what is still pending
    StopWorkers();
}

void FileManager::OnDestroyed() {
    StopWorkers();
    Manager::OnDestroyed();
}

// May run several times, from shutdown, destruction and the destructor, because joined threads are
// no longer joinable. The stopped pool is kept, so Workers starts no new one and later requests
// throw.
void FileManager::StopWorkers() {
    if (workers)
        workers->Stop();
}

FileWorkers& FileManager::Workers() {
    if (!workers)
        workers = std::make_unique<FileWorkers>();
    return *workers;
}

ExecutionManager& FileManager::Queue() const {
    ExecutionManager* queue = executionManger.Get();
    if (!queue)
        throw Engine::InvalidOperationError(
            "FileManager has no ExecutionManager: it is used before registration");
    return *queue;
}

std::shared_ptr<IHandle> FileManager::WriteFile(const SystemPath& path, Bytes bytes,
                                                DefaultAsynchronousOperation receiver,
                                                bool persistDeactivate) {
    auto operation = Start<WriteOperation>(persistDeactivate, std::move(receiver));
    Workers().Queue(
        [operation, path, bytes = std::move(bytes)] { RunWrite(*operation, path, [&] { return bytes; }); });
    return operation;
}

std::shared_ptr<IHandle> FileManager::ReadFile(const SystemPath& path,
                                               DefaultAsynchronousOperationOf<Bytes> receiver,
                                               bool persistDeactivate) {
    auto operation = Start<ReadOperation<Bytes>>(persistDeactivate, std::move(receiver));
    Workers().Queue(
        [operation, path] { RunRead<Bytes>(*operation, path, [](const Bytes& bytes) { return bytes; }); });
    return operation;
}

void FileManager::RunWrite(Operation& operation, const SystemPath& path,
                           const std::function<Bytes()>& produce) {
    try {
        // Runs on the worker and inside the try, so JSON that cannot be serialised becomes the
        // exception outcome before a file is made.
        const Bytes bytes = produce();
        const SystemPath temporary = path.CreateTemporary();
        Directory::CreateDirectory(path.GetDirectory());
        File::WriteAllBytes(temporary, bytes);
        // Claims the completion before the target is touched: a write cancelled by now removes its
        // temporary file and leaves the old contents in place.
        if (!operation.HandleCompletion([] {})) {
            File::Delete(temporary);
            return;
        }
        if (File::Exists(path))
            File::Replace(temporary, path);
        else
            File::Move(temporary, path);
    } catch (...) {
        operation.HandleException(std::current_exception());
    }
    operation.Finish();
}

// `take` both converts the bytes and stores the result, so a conversion that throws ends as an
// exception outcome, just as a read error does.
void FileManager::ReadInto(Operation& operation, const SystemPath& path,
                           const std::function<void(const Bytes&)>& take) {
    try {
        take(File::ReadAllBytes(path));
    } catch (const FileNotFoundException&) {
        operation.HandleError(std::make_shared<ExceptionError>(std::current_exception()));
    } catch (...) {
        operation.HandleException(std::current_exception());
    }
    operation.Finish();
}

} // namespace Torvane
