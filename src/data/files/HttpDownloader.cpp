/*
 * Performs HTTP fetches with libcurl on two worker threads and delivers results through the
 * execution queue. Download wraps the request in a Transfer shared by the caller, the worker's
 * closure and the queued outcome; Run does the blocking fetch and enqueues Complete or Fail.
 * Cancellation tells the receiver at once and raises an atomic flag that the worker and curl's
 * progress callback look at. Whichever call sets `reported` first is the one that reaches the
 * receiver. OnRegister must come before Download, which throws without an execution manager.
 */
#include "data/files/HttpDownloader.h"

#include "core/execution/ExecutionManager.h"
#include "core/managers/Initialiser.h"
#include "data/files/FileWorkers.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <curl/curl.h>
#include <mutex>

VANTREL_REGISTER(Torvane::HttpDownloader)

namespace Torvane {

namespace {

constexpr const char* LogCategory = "Torvane.HttpDownloader";

/// The body as it comes, up to its limit.
struct Reception {
    Bytes& body;
    std::size_t maximumBytes;
    bool oversized = false;
};

std::size_t TakeBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto& reception = *static_cast<Reception*>(target);
    const std::size_t bytes = size * count;
    // Checked before the chunk is added, so the body never grows past the limit: with a limit of
    // 10 and 8 bytes held, 2 more fit, while 4 more would make 12 and stop the transfer.
    if (reception.maximumBytes > 0 && reception.body.size() + bytes > reception.maximumBytes) {
        reception.oversized = true;
        return 0; // ends the transfer as a write error
    }
    reception.body.insert(reception.body.end(), data, data + bytes);
    return bytes;
}

// A non-zero return makes curl abort the transfer, so a cancelled fetch can free its worker before
// the timeout.
int WatchCancel(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

// Both workers may arrive here at once with their first fetch; call_once makes the second wait
// until the global set-up is finished.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

/// One fetch: the worker reads only `url`, `timeoutSeconds`, `maximumBytes` and `cancelled`; the receiver and
/// `reported` belong to the main thread.
class HttpDownloader::Transfer final : public IHandle {
public:
    Transfer(std::string address, double timeout, std::size_t maximum,
             DefaultAsynchronousOperationOf<HttpResponse> receiver)
        : url(std::move(address)), timeoutSeconds(timeout), maximumBytes(maximum),
          receiver(std::move(receiver)) {}

    bool Cancel() override {
        if (reported)
            return false;
        // Set before the callback, so that a receiver that calls Cancel again gets false. The
        // worker looks at `cancelled` instead, which is atomic.
        reported = true;
        cancelled = true;
        std::exchange(receiver, {}).OnCancel();
        return true;
    }
    // The receiver is let go as it is told, so that what it holds dies on the main thread.
    void Complete(HttpResponse response) {
        if (!std::exchange(reported, true))
            std::exchange(receiver, {}).OnComplete(std::move(response));
    }
    void Fail(const std::string& message) {
        if (!std::exchange(reported, true))
            std::exchange(receiver, {}).OnFailed(LogError(LogCategory, message));
    }

    const std::string url;
    const double timeoutSeconds;
    const std::size_t maximumBytes;
    std::atomic<bool> cancelled = false;

private:
    DefaultAsynchronousOperationOf<HttpResponse> receiver;
    bool reported = false;
};

HttpDownloader::~HttpDownloader() { StopWorkers(); }

void HttpDownloader::OnRegister() {
    Manager::OnRegister();
    executionManager = GetInitialiser()->AcquireManager<ExecutionManager>();
}

void HttpDownloader::OnShutdown() {
    // The list is swapped out first, so a receiver that starts a download from OnCancel does not
    // disturb the loop. Raising the flags before StopWorkers lets running fetches abort instead of
    // holding up the join until their timeout.
    for (const std::weak_ptr<Transfer>& each : std::exchange(transfers, {}))
        if (const std::shared_ptr<Transfer> transfer = each.lock())
            transfer->Cancel();
    StopWorkers();
    Manager::OnShutdown();
}

void HttpDownloader::OnDestroyed() {
    StopWorkers();
    Manager::OnDestroyed();
}

void HttpDownloader::StopWorkers() {
    if (workers)
        workers->Stop();
}

std::shared_ptr<IHandle> HttpDownloader::Download(const std::string& url,
                                                  DefaultAsynchronousOperationOf<HttpResponse> receiver) {
    ExecutionManager* queue = executionManager.Get();
    if (!queue)
        throw Engine::InvalidOperationError(
            "HttpDownloader has no ExecutionManager: it is used before registration");
    // The timeout and limit are copied into the transfer, so later setter calls affect only later
    // fetches and the worker never reads the manager's fields.
    auto transfer = std::make_shared<Transfer>(url, timeoutSeconds, maximumBytes, std::move(receiver));
    // The weak pointers of finished transfers stay in the list; clearing them here keeps it from
    // growing with each download.
    std::erase_if(transfers, [](const std::weak_ptr<Transfer>& each) { return each.expired(); });
    transfers.push_back(transfer);
    if (!workers)
        workers = std::make_unique<FileWorkers>(2);
    workers->Queue([transfer, shared = queue->SharedQueue()] { Run(transfer, shared); });
    return transfer;
}

void HttpDownloader::Run(const std::shared_ptr<Transfer>& transfer,
                         const std::shared_ptr<ExecutionQueue>& queue) {
    InitialiseCurlOnce();
    HttpResponse response;
    Reception reception{response.body, transfer->maximumBytes};
    // Stands when curl gives no handle, so that the fetch then ends in Fail.
    CURLcode result = CURLE_FAILED_INIT;
    if (!transfer->cancelled)
        if (CURL* curl = curl_easy_init()) {
            curl_easy_setopt(curl, CURLOPT_URL, transfer->url.c_str());
            // Only the web: an address must not reach files or other services of this device.
            curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
            curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
            // 2.5 seconds become 2500 milliseconds; 0 stays 0, which curl takes as no limit.
            curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer->timeoutSeconds * 1000));
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &TakeBody);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reception);
            // curl calls the progress function, and so WatchCancel, only while this option is 0.
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &WatchCancel);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer->cancelled);
            result = curl_easy_perform(curl);
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
            curl_easy_cleanup(curl);
        }
    if (transfer->cancelled)
        return; // told at the cancellation
    // A status such as 404 still gives CURLE_OK, as CURLOPT_FAILONERROR is not set, and so
    // completes. A cancellation that arrives after the check above is caught by `reported` in
    // Complete and Fail.
    if (result == CURLE_OK)
        queue->Enqueue(std::make_shared<ExecutionManager::ExecutableAction>(
            [transfer, response = std::move(response)]() mutable {
                transfer->Complete(std::move(response));
            }));
    else
        queue->Enqueue(std::make_shared<ExecutionManager::ExecutableAction>(
            [transfer, message = reception.oversized ? "the reply is longer than " +
                                                           std::to_string(transfer->maximumBytes) + " bytes"
                                                     : std::string(curl_easy_strerror(result))] {
                transfer->Fail("Could not fetch " + transfer->url + ": " + message);
            }));
}

} // namespace Torvane
