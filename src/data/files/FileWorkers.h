#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Torvane {

/// A few threads that run short work items in arrival order. `Stop` (and the destructor) lets the
/// queued items finish and joins every thread.
class FileWorkers {
public:
    explicit FileWorkers(int threadCount = 2);
    ~FileWorkers();
    FileWorkers(const FileWorkers&) = delete;
    FileWorkers& operator=(const FileWorkers&) = delete;

    /// Throws Engine::InvalidOperationError once stopped.
    void Queue(std::function<void()> work);
    void Stop();

private:
    void Run();

    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::function<void()>> pending;
    bool stopping = false;
    std::vector<std::thread> threads;
};

} // namespace Torvane
