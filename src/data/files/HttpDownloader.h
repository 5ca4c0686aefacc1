#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "core/managers/Manager.h"
#include "data/files/Bytes.h"
#include "data/files/CacheManager.h"
#include "engine/object/Ref.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace Torvane {

class ExecutionManager;
class FileWorkers;

/// Fetches addresses over HTTP and HTTPS on worker threads; each outcome comes back on the main
/// thread, on a later frame, through the execution queue. Any reply the server gave completes, an
/// error status included: its status says what it was. Only a fetch that got no reply fails:
/// no connection, a certificate that does not verify, a scheme other than http or https, a timeout,
/// a reply cut off before its end or one longer than the limit.
class HttpDownloader final : public Manager, public CacheManager::IDownloader {
    VANTREL_TYPE(HttpDownloader, Manager)
public:
    ~HttpDownloader() override;

    /// A cancelled fetch reports its cancellation at once and nothing after.
    std::shared_ptr<IHandle> Download(const std::string& url,
                                      DefaultAsynchronousOperationOf<HttpResponse> receiver) override;
    /// Seconds a fetch may take in all before it fails; 0 means no limit.
    [[nodiscard]] double TimeoutSeconds() const { return timeoutSeconds; }
    void SetTimeoutSeconds(double seconds) { timeoutSeconds = seconds; }
    /// Bytes a reply body may hold; a longer one fails without being kept. 0 means no limit.
    [[nodiscard]] std::size_t MaximumBytes() const { return maximumBytes; }
    void SetMaximumBytes(std::size_t bytes) { maximumBytes = bytes; }

    void OnRegister() override;
    /// Cancels every fetch still running and waits for the workers.
    void OnShutdown() override;
    void OnDestroyed() override;

private:
    class Transfer;
    static void Run(const std::shared_ptr<Transfer>& transfer,
                    const std::shared_ptr<class ExecutionQueue>& queue);
    void StopWorkers();

    Engine::Ref<ExecutionManager> executionManager;
    std::unique_ptr<FileWorkers> workers;
    std::vector<std::weak_ptr<Transfer>> transfers;
    double timeoutSeconds = 60;
    std::size_t maximumBytes = 256u << 20;
};

} // namespace Torvane
