/*
 * Runs queued work items on a fixed set of threads, which sleep on a condition variable until an
 * item or the stop flag arrives. The lock covers the queue and the flag, but not the running of an
 * item.
 */
#include "data/files/FileWorkers.h"

#include "engine/base/Errors.h"

namespace Torvane {

FileWorkers::FileWorkers(int threadCount) {
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([this] { Run(); });
}

FileWorkers::~FileWorkers() { Stop(); }

void FileWorkers::Queue(std::function<void()> work) {
    {
        const std::lock_guard guard(lock);
        if (stopping)
            throw Engine::InvalidOperationError("The file workers have stopped");
        pending.push_back(std::move(work));
    }
    wake.notify_one();
}

void FileWorkers::Stop() {
    {
        const std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_all();
    // A work item may itself call Stop; its own thread is skipped, since a thread cannot join
    // itself.
    for (std::thread& thread : threads)
        if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
            thread.join();
}

void FileWorkers::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock guard(lock);
            wake.wait(guard, [this] { return stopping || !pending.empty(); });
            // An empty queue here means that `stopping` is set, so items queued before Stop still
            // run first.
            if (pending.empty())
                return;
            work = std::move(pending.front());
            pending.pop_front();
        }
        try {
            work();
        } catch (...) {
            // Work items report their own errors; nothing may end a worker thread.
        }
    }
}

} // namespace Torvane
