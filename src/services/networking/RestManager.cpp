/*
 * Makes REST clients and request queues, and owns the worker pool their exchanges run on. A queue
 * entry stays in the list from Enqueue until its response or cancel action has run; SendHead
 * starts the front entry, and its completion removes it and starts the next. Cancelling or
 * shutting down takes waiting entries out without sending them.
 */
#include "services/networking/RestManager.h"

#include "core/execution/ExecutionManager.h"
#include "core/managers/Initialiser.h"
#include "data/files/FileWorkers.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "services/networking/RestHttpClient.h"

VANTREL_REGISTER(Torvane::Networking::RestManager)

namespace Torvane::Networking {

RestManager::~RestManager() {
    if (workers)
        workers->Stop();
}

void RestManager::OnRegister() {
    Manager::OnRegister();
    executionManager = GetInitialiser()->AcquireManager<ExecutionManager>();
}

// The order matters: the exchanges are aborted first, so that stopping the workers does not have
// to sit out full requests. The pool is kept after Stop, so OnDestroyed and the destructor may
// stop the same one again.
void RestManager::OnShutdown() {
    Manager::OnShutdown(); // disposes the clients, which abort their exchanges
    if (workers)
        workers->Stop();
}

void RestManager::OnDestroyed() {
    if (workers)
        workers->Stop();
    Manager::OnDestroyed();
}

ExecutionManager* RestManager::Execution() const { return executionManager.Get(); }

// The pool is made on the first call, so a manager that never sent anything has none; that is why
// the teardown methods test the pointer.
void RestManager::RunOnWorker(std::function<void()> work) {
    if (!workers)
        workers = std::make_unique<FileWorkers>(2);
    workers->Queue(std::move(work));
}

std::shared_ptr<RestManager::IClient> RestManager::CreateClient(const std::string& url, SubSystem subSystem,
                                                                bool persistDeactivate) {
    if (subSystem != SubSystem::HttpClient)
        throw Engine::NotSupportedError("Rest SubSystem " + std::to_string(static_cast<int>(subSystem)) +
                                        " is not implemented");
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        throw Engine::ArgumentError("A REST client speaks only http and https");
    auto client = CreateManagedObject<RestHttpClient>(url);
    if (persistDeactivate)
        PersistManagedObject(*client);
    return client;
}

std::shared_ptr<RestManager::RequestQueue> RestManager::CreateQueue() {
    return CreateManagedObject<RequestQueue>();
}

// The queue.

std::shared_ptr<IHandle> RestManager::RequestQueue::QueueRequest(std::shared_ptr<IRequest> request,
                                                                 ResponseAction responseAction,
                                                                 std::function<void()> cancelAction) {
    if (!responseAction)
        throw Engine::ArgumentError("A queued request needs a response action");
    return Enqueue(
        std::make_shared<Request>(std::move(request), std::move(responseAction), std::move(cancelAction)));
}

std::shared_ptr<IHandle> RestManager::RequestQueue::Enqueue(std::shared_ptr<Request> entry) {
    entry->queue = std::static_pointer_cast<RequestQueue>(shared_from_this());
    entry->queueNode = queue.insert(queue.end(), entry);
    entry->queued = true;
    // The entry is at the front only if the list was empty before. Otherwise an earlier entry is
    // in flight, and its completion will reach this one. The queue fields are set first because
    // that completion tests them.
    if (queue.front() == entry)
        SendHead();
    return entry;
}

void RestManager::RequestQueue::SendHead() {
    if (queue.empty())
        return;
    const std::shared_ptr<Request> head = queue.front();
    std::weak_ptr<RequestQueue> weakQueue = std::static_pointer_cast<RequestQueue>(shared_from_this());
    // The callback holds weak references, so a pending exchange keeps neither the queue nor the
    // entry alive. An entry already removed does nothing here, so the next one is not started
    // twice.
    head->Send([weakQueue, weakHead = std::weak_ptr<Request>(head)] {
        const auto owner = weakQueue.lock();
        const auto entry = weakHead.lock();
        if (owner && entry && entry->queued) {
            owner->Remove(*entry);
            owner->SendHead();
        }
    });
}

void RestManager::RequestQueue::Remove(Request& entry) {
    // The iterator is valid only while the entry is queued; this test keeps a second removal from
    // erasing it again.
    if (!entry.queued)
        return;
    entry.queued = false;
    const auto keep = *entry.queueNode; // the list may hold the last reference
    queue.erase(entry.queueNode);
    entry.queue.reset();
}

void RestManager::RequestQueue::Request::Send(std::function<void()> completedAction) {
    sendHandle = SendRequest->Send(
        [this, completedAction](IResponse& response) {
            ResponseAction(response);
            completedAction();
        },
        [this, completedAction] {
            if (CancelAction)
                CancelAction();
            completedAction();
        });
}

bool RestManager::RequestQueue::Request::Cancel() {
    if (!queued)
        return false;
    // A sent entry stays listed here; its cancel callback from Send runs the cancel action and
    // then frees the place for the next one.
    if (sendHandle)
        return sendHandle->Cancel();
    const auto owner = queue.lock();
    auto keep = shared_from_this();
    // Removed before its cancel action runs, so code in that action already sees a queue without
    // it.
    if (owner)
        owner->Remove(*this);
    if (CancelAction)
        CancelAction();
    return true;
}

void RestManager::RequestQueue::OnShutdown() {
    // Requests still waiting are dropped with their cancel actions; the one in flight ends with
    // its client.
    while (queue.size() > 1)
        queue.back()->Cancel();
    ManagedObject<RestManager>::OnShutdown();
}

} // namespace Torvane::Networking
